#pragma once
// Up-down buttons that step a number bound to an edit box, as the trigger
// level and delay controls use them: the edit shows the number, the buttons
// only step it.
#include <QWidget>

namespace quillon::app {

class UpDownButtons : public QWidget {
  Q_OBJECT
 public:
  UpDownButtons(int min, int max, QWidget* parent = nullptr);
  void SetPosition(int pos);
  int Position() const { return pos_; }

 signals:
  void Stepped(int pos);

 private:
  void Step(int delta);
  int min_;
  int max_;
  int pos_ = 0;
};

}  // namespace quillon::app
