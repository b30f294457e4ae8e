/*
 * Assembles the generator settings window from three page widgets in tabs and a row of Save, Run
 * and Ok. Every page action, tab change, Save and Run ends in Sync. Sync pulls the Function, Sweep
 * and Sampling states and the Run caption from the dialog and pushes them onto the pages, so one
 * action on any page refreshes all of them.
 */
#include "app/generator_dialog_widget.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "app/function_page_widget.h"
#include "app/sampling_page_widget.h"
#include "app/sweep_page_widget.h"

namespace quillon::app {

GeneratorDialogWidget::GeneratorDialogWidget(generator::GeneratorDialog& dialog, QWidget* parent)
    : QDialog(parent), dialog_(dialog) {
  setWindowTitle(QStringLiteral("Signal Generator Setting"));
  setObjectName(QStringLiteral("generatorDialog"));
  // All three pages get this same callback, so a change made on one page redraws the other two as
  // well.
  const auto sync = [this] { Sync(); };
  tabs_ = new QTabWidget(this);
  tabs_->setObjectName(QStringLiteral("Tab1"));
  function_ = new FunctionPageWidget(dialog_, sync, tabs_);
  sweep_ = new SweepPageWidget(dialog_, sync, tabs_);
  sampling_ = new SamplingPageWidget(dialog_, sync, tabs_);
  tabs_->addTab(function_, QStringLiteral("Function"));
  tabs_->addTab(sweep_, QStringLiteral("Sweep"));
  tabs_->addTab(sampling_, QStringLiteral("Sampling"));
  // currentChanged is connected after the pages are added, so the first addTab's change of the
  // current index does not call ChangeTab.
  connect(tabs_, &QTabWidget::currentChanged, this, [this] {
    dialog_.ChangeTab();
    Sync();
  });

  save_ = new QPushButton(QStringLiteral("Save"), this);
  run_ = new QPushButton(QStringLiteral("Run"), this);
  run_->setObjectName(QStringLiteral("run"));
  auto* ok = new QPushButton(QStringLiteral("Ok"), this);
  // As the default button, Ok is pressed by Return when the focus is not on another button.
  ok->setDefault(true);
  connect(save_, &QPushButton::clicked, this, [this] {
    dialog_.Save();
    Sync();
  });
  connect(run_, &QPushButton::clicked, this, [this] {
    dialog_.Run();
    Sync();
  });
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(save_);
  buttons->addWidget(run_);
  buttons->addWidget(ok);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(tabs_);
  layout->addLayout(buttons);
}

void GeneratorDialogWidget::Sync() {
  function_->Show(dialog_.Function());
  sweep_->Show(dialog_.Sweep());
  sampling_->Show(dialog_.Sampling());
  // The Run button's caption comes from the dialog, so it follows the generator's state after
  // every action.
  run_->setText(QString::fromStdString(dialog_.RunCaption()));
}

}  // namespace quillon::app
