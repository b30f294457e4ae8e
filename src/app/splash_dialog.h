#pragma once
// CSplashDlg: the borderless picture that stands in front of the hidden main
// window for the first five seconds. 111 × 42 dialog units, showing the
// program's name.
#include <QWidget>

namespace quillon::app {

class CSplashDlg : public QWidget {
  Q_OBJECT
 public:
  explicit CSplashDlg(QWidget* parent = nullptr);
  void CenterOnScreen();

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace quillon::app
