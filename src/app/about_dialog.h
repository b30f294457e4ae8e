#pragma once
// CAboutDlg: the program's title and version, and the sound devices in use.
#include <QDialog>
#include <string>

namespace quillon::app {

class CAboutDlg : public QDialog {
  Q_OBJECT
 public:
  explicit CAboutDlg(const std::string& soundDevices, QWidget* parent = nullptr);
};

}  // namespace quillon::app
