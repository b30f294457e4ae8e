#pragma once
// CAboutDlg: the program's title and version.
#include <QDialog>

namespace quillon::app {

class CAboutDlg : public QDialog {
  Q_OBJECT
 public:
  explicit CAboutDlg(QWidget* parent = nullptr);
};

}  // namespace quillon::app
