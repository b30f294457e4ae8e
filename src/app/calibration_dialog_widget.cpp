/*
 * Builds the calibration window from four line edits. They are held in an array indexed by
 * CalibrationField, and the values themselves stay in the CalibrationDialog the widget borrows by
 * reference. Texts copies every edit's text out in field order, and ShowTexts copies the dialog's
 * texts back in. Default resets the dialog and redisplays it. Save and OK hand the texts to the
 * dialog, and a field the dialog refuses gets focus with its text selected; OK closes the window
 * only when nothing is refused.
 */
#include "app/calibration_dialog_widget.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/settings_dialog_parts.h"

namespace quillon::app {

using settings::CalibrationField;

namespace {

// The edit is owned by parent and named so that findChild can match it.
QLineEdit* Edit(QWidget* parent, const char* name) {
  auto* edit = new QLineEdit(parent);
  edit->setObjectName(QString::fromLatin1(name));
  return edit;
}

// A group with the column titles, the rows "8 Bit" and "16 Bit" and "mV"
// after each edit.
QGroupBox* Group(const char* title, QLineEdit* edit8, QLineEdit* edit16, QWidget* parent) {
  auto* group = new QGroupBox(QString::fromLatin1(title), parent);
  auto* grid = new QGridLayout(group);
  grid->addWidget(new QLabel(QStringLiteral("Sampling Resolution"), group), 0, 0);
  grid->addWidget(new QLabel(QStringLiteral("Maximum Voltage"), group), 0, 1);
  int row = 1;
  // Rows start at 1, under the title row: the 8-bit edit lands in row 1 and the 16-bit edit in row
  // 2, each with its "mV" unit in column 2.
  for (const auto& [label, edit] : {std::pair{"8 Bit", edit8}, std::pair{"16 Bit", edit16}}) {
    grid->addWidget(new QLabel(QString::fromLatin1(label), group), row, 0);
    grid->addWidget(edit, row, 1);
    grid->addWidget(new QLabel(QStringLiteral("mV"), group), row, 2);
    ++row;
  }
  return group;
}

}  // namespace

CalibrationDialogWidget::CalibrationDialogWidget(settings::CalibrationDialog& dialog,
                                                 QWidget* parent)
    : QDialog(parent), dialog_(dialog) {
  setWindowTitle(QStringLiteral("Calibration Setting"));
  setObjectName(QStringLiteral("calibrationDialog"));
  auto& e = edits_;
  // Each edit is stored at its field's enum value, so the array follows CalibrationField's order,
  // not the order of these lines.
  e[static_cast<std::size_t>(CalibrationField::Input16)] = Edit(this, "input16");
  e[static_cast<std::size_t>(CalibrationField::Input8)] = Edit(this, "input8");
  e[static_cast<std::size_t>(CalibrationField::Output16)] = Edit(this, "output16");
  e[static_cast<std::size_t>(CalibrationField::Output8)] = Edit(this, "output8");

  auto* layout = new QVBoxLayout(this);
  AddHeading(this, layout, "Calibration Setting");
  auto* groups = new QHBoxLayout;
  // The literal indices pass e[1] as the 8-bit row and e[0] as the 16-bit row, and likewise e[3]
  // and e[2] for the output. The enum must therefore order Input16, Input8, Output16, Output8 as 0
  // to 3.
  groups->addWidget(Group("Input calibration factor", e[1], e[0], this));
  groups->addWidget(Group("Output calibration factor", e[3], e[2], this));
  layout->addLayout(groups);

  auto* row = new QHBoxLayout;
  const auto [defaults, save, ok, cancel] = AddSettingsButtons(this, row);
  layout->addLayout(row);
  // Default changes only the dialog's values, so ShowTexts must follow to put them back on the
  // edits.
  connect(defaults, &QPushButton::clicked, this, [this] {
    dialog_.Default();
    ShowTexts();
  });
  // Save's result is an optional refused field; FocusRefused ignores an empty one, and the window
  // stays open either way.
  connect(save, &QPushButton::clicked, this, [this] { FocusRefused(dialog_.Save(Texts())); });
  connect(ok, &QPushButton::clicked, this, [this] {
    const auto refused = dialog_.Ok(Texts());
    // Only an empty result from Ok closes the window with accept; a refused field keeps it open
    // with that edit focused.
    if (refused) {
      FocusRefused(refused);
    } else {
      accept();
    }
  });
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

  // Open comes before the first ShowTexts, so the edits start from the dialog's texts.
  dialog_.Open();
  ShowTexts();
}

settings::CalibrationTexts CalibrationDialogWidget::Texts() const {
  settings::CalibrationTexts texts;
  // Index i is both the edit's and the text's field, so the two arrays stay in CalibrationField
  // order.
  for (std::size_t i = 0; i < edits_.size(); ++i) texts[i] = edits_[i]->text().toStdString();
  return texts;
}

void CalibrationDialogWidget::ShowTexts() {
  for (std::size_t i = 0; i < edits_.size(); ++i)
    edits_[i]->setText(QString::fromStdString(dialog_.Texts()[i]));
}

void CalibrationDialogWidget::FocusRefused(std::optional<CalibrationField> refused) {
  if (!refused) return;
  QLineEdit* edit = edits_[static_cast<std::size_t>(*refused)];
  edit->setFocus();
  // Selecting the whole text lets the next keystroke replace the refused value.
  edit->selectAll();
}

}  // namespace quillon::app
