/*
 * Builds the display settings window from five colour swatches, a two-button draw-mode group, four
 * check boxes, and a column of Default, Save, OK and Cancel. A swatch click changes that colour on
 * the DisplayDialog at once. The options reach the dialog only as a DisplayOptions, which Options
 * builds when Save or OK is pressed. ShowColours and ShowOptions copy the dialog's state back onto
 * the controls after Open and after Default.
 */
#include "app/display_dialog_widget.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>

#include "app/settings_dialog_parts.h"
#include "platform/qt/qimage_canvas.h"

namespace quillon::app {

using settings::DrawMode;
using settings::Swatch;

namespace {

struct SwatchRow {
  const char* label;
  const char* name;
};
// The array is indexed by Swatch, so its rows must follow that enum's order. The label is shown
// beside the swatch, and the name becomes the button's object name.
constexpr std::array<SwatchRow, settings::kSwatchCount> kSwatchRows = {{
    {"Background Color", "swatchBackground"},
    {"Channel A Color", "swatchChannelA"},
    {"Channel B Color", "swatchChannelB"},
    {"Grid Color", "swatchGrid"},
    {"Other Text Color", "swatchText"},
}};

}  // namespace

DisplayDialogWidget::DisplayDialogWidget(settings::DisplayDialog& dialog, QWidget* parent)
    : QDialog(parent), dialog_(dialog) {
  setWindowTitle(QStringLiteral("Display Setting"));
  setObjectName(QStringLiteral("displayDialog"));

  auto* controls = new QVBoxLayout;
  AddHeading(this, controls, "Display Setting");

  auto* colours = new QGridLayout;
  for (std::size_t i = 0; i < settings::kSwatchCount; ++i) {
    auto* swatch = new QPushButton(this);
    swatch->setObjectName(QString::fromLatin1(kSwatchRows[i].name));
    swatch->setFixedSize(48, 18);
    // i is captured by value, so each button's slot turns its own row index back into the Swatch
    // it stands for, then repaints all swatches.
    connect(swatch, &QPushButton::clicked, this, [this, i] {
      dialog_.ChooseColour(static_cast<Swatch>(i));
      ShowColours();
    });
    swatches_[i] = swatch;
    colours->addWidget(new QLabel(QString::fromLatin1(kSwatchRows[i].label), this),
                       static_cast<int>(i), 0);
    colours->addWidget(swatch, static_cast<int>(i), 1, Qt::AlignLeft);
  }
  // The empty column 2 takes the spare width, keeping the labels and swatches packed to the left.
  colours->setColumnStretch(2, 1);
  controls->addLayout(colours);

  drawMode_ = new QButtonGroup(this);
  for (const auto& [mode, text] : {std::pair{DrawMode::AllPoints, "Display all data points"},
                                   std::pair{DrawMode::OnePointPerColumn,
                                             "Display one data point per vertical raster line"}}) {
    auto* button = new QRadioButton(QString::fromLatin1(text), this);
    // Each button's id is its DrawMode value, so Options reads the mode from checkedId and
    // ShowOptions finds the button from the mode.
    drawMode_->addButton(button, static_cast<int>(mode));
    controls->addWidget(button);
  }
  const auto check = [&](const char* text, const char* name) {
    auto* box = new QCheckBox(QString::fromLatin1(text), this);
    box->setObjectName(QString::fromLatin1(name));
    controls->addWidget(box);
    return box;
  };
  invert_ = check("Invert input signal before performing any processing", "invertInput");
  autoRun_ = check("Auto-run oscilloscope at startup", "autoRun");
  removeDc_ = check("Remove DC component in spectrum", "removeDc");
  recordLength_ = check("Enable Record Length change via \"Point\" in Sampling Parameter Toolbar",
                        "recordLengthViaPoint");
  controls->addStretch(1);

  auto* buttons = new QVBoxLayout;
  const auto [defaults, save, ok, cancel] = AddSettingsButtons(this, buttons);
  buttons->addStretch(1);
  connect(defaults, &QPushButton::clicked, this, [this] {
    dialog_.Default();
    ShowColours();
    ShowOptions(dialog_.State().options);
  });
  // Save hands over the options but leaves the window open. No option can be refused here, so OK
  // always goes on to accept.
  connect(save, &QPushButton::clicked, this, [this] { dialog_.Save(Options()); });
  connect(ok, &QPushButton::clicked, this, [this] {
    dialog_.Ok(Options());
    accept();
  });
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

  auto* layout = new QHBoxLayout(this);
  layout->addLayout(controls, 1);
  layout->addLayout(buttons);

  dialog_.Open();
  ShowColours();
  ShowOptions(dialog_.State().options);
}

settings::DisplayOptions DisplayDialogWidget::Options() const {
  settings::DisplayOptions o;
  // checkedId is -1 while no button is checked; clamping to 0 turns that into the mode whose value
  // is 0 before the cast.
  o.drawMode = static_cast<DrawMode>(std::max(drawMode_->checkedId(), 0));
  o.invertInput = invert_->isChecked();
  o.autoRunAtStartup = autoRun_->isChecked();
  o.removeDcInSpectrum = removeDc_->isChecked();
  o.recordLengthViaPoint = recordLength_->isChecked();
  return o;
}

void DisplayDialogWidget::ShowColours() {
  for (std::size_t i = 0; i < settings::kSwatchCount; ++i) {
    // A style sheet paints the whole face in the colour, whatever the style.
    const QString colour = platform::qt::ToQColor(dialog_.State().colours[i]).name();
    swatches_[i]->setStyleSheet(
        QStringLiteral("background-color: %1; border: 1px solid gray;").arg(colour));
  }
}

void DisplayDialogWidget::ShowOptions(const settings::DisplayOptions& o) {
  drawMode_->button(static_cast<int>(o.drawMode))->setChecked(true);
  invert_->setChecked(o.invertInput);
  autoRun_->setChecked(o.autoRunAtStartup);
  removeDc_->setChecked(o.removeDcInSpectrum);
  recordLength_->setChecked(o.recordLengthViaPoint);
}

}  // namespace quillon::app
