/*
 * Runs the spectrum analyzer's two axis-scale dialogs modally and writes the user's picks back
 * into the caller's choice only when OK is pressed. A local AxisDialog stacks controls in one
 * vertical layout. Each edit method adds its radio pair or check box first; Run then appends the
 * button box and blocks in exec, so the buttons always sit below the controls. Cancel leaves the
 * choice as it was and returns false.
 */
#include "app/spectrum_axis_dialogs.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QRadioButton>
#include <QVBoxLayout>

namespace quillon::app {
namespace {

// A dialog with a column of controls above "OK" and "Cancel".
class AxisDialog : public QDialog {
 public:
  AxisDialog(const char* caption, QWidget* parent)
      : QDialog(parent), layout_(new QVBoxLayout(this)) {
    setWindowTitle(QString::fromUtf8(caption));
  }

  // A radio pair whose buttons carry the values 0 and 1; value −1 checks none.
  QButtonGroup* AddRadioPair(const char* zero, const char* one, int value) {
    // The group and its buttons are children of the dialog, so they go when the stack-held dialog
    // goes out of scope; the returned pointer is only good until then.
    auto* group = new QButtonGroup(this);
    int id = 0;
    for (const char* text : {zero, one}) {
      auto* button = new QRadioButton(QString::fromUtf8(text), this);
      // Example: value 1 checks the second button ("Log" or "dB"); a value other than 0 or 1
      // checks neither.
      button->setChecked(id == value);
      group->addButton(button, id++);
      layout_->addWidget(button);
    }
    return group;
  }

  QCheckBox* AddCheckBox(const char* text, bool checked) {
    auto* box = new QCheckBox(QString::fromUtf8(text), this);
    box->setChecked(checked);
    layout_->addWidget(box);
    return box;
  }

  bool Run() {
    // Adding the button box here, not in the constructor, keeps it last in the layout, below
    // whatever the Add calls put there first.
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout_->addWidget(buttons);
    return exec() == QDialog::Accepted;
  }

 private:
  QVBoxLayout* layout_;
};

}  // namespace

bool QtSpectrumAxisDialogs::EditXAxisScale(settings::XAxisScaleChoice& choice) {
  AxisDialog dialog("Spectrum Analyzer X Axis Scale", parent_);
  QButtonGroup* scale = dialog.AddRadioPair("Linear", "Log", choice.xScale);
  if (!dialog.Run()) return false;
  // checkedId gives -1 when no button is checked, for example when xScale came in as -1 and OK was
  // pressed without a pick; that -1 is stored.
  choice.xScale = scale->checkedId();
  return true;
}

bool QtSpectrumAxisDialogs::EditYAxisScale(settings::YAxisScaleChoice& choice) {
  AxisDialog dialog("Spectrum Analyzer Y Axis Scale", parent_);
  QCheckBox* normalized = dialog.AddCheckBox("Normalized", choice.normalized != 0);
  QButtonGroup* scale = dialog.AddRadioPair("Volt", "dB", choice.yScale);
  if (!dialog.Run()) return false;
  choice.yScale = scale->checkedId();
  // Stored back as 1 or 0; on the way in, any nonzero value counted as checked.
  choice.normalized = normalized->isChecked() ? 1 : 0;
  return true;
}

}  // namespace quillon::app
