/*
 * Builds the averaging menu from a table of six choices held in one exclusive action group, each
 * calling ChooseSpectrumAveraging with its mode, plus a restart action. Refresh runs at
 * construction and before each showing. It enables the choices from AveragingAvailable and checks
 * the context's current mode.
 */
#include "app/spectrum_averaging_menu.h"

#include <QActionGroup>

#include "spectrum/spectrum_averaging_choice.h"

namespace quillon::app {
namespace {

using spectrum::SpectrumAveraging;

struct Choice {
  SpectrumAveraging mode;
  const char* label;
};

constexpr Choice kChoices[] = {
    {SpectrumAveraging::Off, "&No Averaging"},
    {SpectrumAveraging::Last4, "Average of &4 Records"},
    {SpectrumAveraging::Last16, "Average of &16 Records"},
    {SpectrumAveraging::Last64, "Average of &64 Records"},
    {SpectrumAveraging::Exponential, "&Exponential Average"},
    {SpectrumAveraging::PeakHold, "&Peak Hold"},
};

}  // namespace

SpectrumAveragingMenu::SpectrumAveragingMenu(spectrum::SpectrumContext& context, QWidget* parent)
    : QMenu(QStringLiteral("Spectrum A&veraging"), parent), context_(context) {
  setObjectName(QStringLiteral("spectrumAveragingMenu"));
  auto* group = new QActionGroup(this);
  for (const Choice& c : kChoices) {
    QAction* action = addAction(QString::fromUtf8(c.label));
    action->setCheckable(true);
    group->addAction(action);
    connect(action, &QAction::triggered, this,
            [this, mode = c.mode] { spectrum::ChooseSpectrumAveraging(context_, mode); });
    // choices_ is indexed by the mode's integer value, so ChoiceAction and Refresh find a mode's
    // action only when that value lies in 0 to 5 and the mode appears in kChoices.
    choices_[static_cast<int>(c.mode)] = action;
  }
  addSeparator();
  restart_ = addAction(QStringLiteral("&Restart Averaging"));
  connect(restart_, &QAction::triggered, this,
          [this] { spectrum::RestartSpectrumAveraging(context_); });
  connect(this, &QMenu::aboutToShow, this, &SpectrumAveragingMenu::Refresh);
  Refresh();
}

void SpectrumAveragingMenu::Refresh() {
  const bool available =
      spectrum::AveragingAvailable(context_.state.settings, context_.instrument.trigger.mode);
  for (QAction* action : choices_) action->setEnabled(available);
  ChoiceAction(context_.state.averaging)->setChecked(true);
  // Restart is offered only while averaging is available and a mode other than Off is chosen.
  restart_->setEnabled(available && context_.state.averaging != SpectrumAveraging::Off);
}

QAction* SpectrumAveragingMenu::ChoiceAction(SpectrumAveraging choice) const {
  return choices_[static_cast<int>(choice)];
}

}  // namespace quillon::app
