/*
 * Joins the generator dialog's logic to its Qt window: each call here changes the logic first,
 * then has the widget Sync so the window shows the new state. Exec brackets the modal loop between
 * the logic's Open and Close. The Run/Stop click that ends a sweep is posted to the scheduler and
 * is skipped if the dialog has closed by then.
 */
#include "app/generator_window.h"

#include <QPushButton>

#include "app/duration_dialog.h"
#include "app/generator_dialog_widget.h"
#include "app/multitone_editor_dialog.h"
#include "generator/multitone_editor.h"

namespace quillon::app {

// dialog_ is declared before widget_, so it exists when the widget is built from it; the window
// passes itself to the logic as its host.
GeneratorWindow::GeneratorWindow(instrument::Instrument& instrument,
                                 generator::PlaybackEngine& playback, platform::Ui& ui,
                                 platform::Scheduler& scheduler, QWidget* parent)
    : instrument_(instrument),
      playback_(playback),
      ui_(ui),
      scheduler_(scheduler),
      parent_(parent),
      dialog_(instrument.generator, instrument.tones, instrument.library, instrument.calibration,
              ui, *this),
      widget_(std::make_unique<GeneratorDialogWidget>(dialog_, parent)) {}

GeneratorWindow::~GeneratorWindow() = default;

void GeneratorWindow::Exec() {
  dialog_.Open();
  widget_->Sync();
  widget_->exec();
  dialog_.Close();
}

void GeneratorWindow::ShowSettings() {
  dialog_.ShowSettings();
  widget_->Sync();
}

void GeneratorWindow::Refresh() {
  dialog_.RefreshEnabling();
  widget_->Sync();
}

void GeneratorWindow::Focus() { widget_->activateWindow(); }

void GeneratorWindow::PostRunStopClick() {
  scheduler_.Post([this] {
    if (dialog_.IsOpen()) widget_->RunButton()->click();
  });
}

void GeneratorWindow::EditTones() {
  generator::MultitoneEditor editor(instrument_.tones, instrument_.generator, ui_);
  editor.Open();
  MultitoneEditorDialog window(editor, widget_.get());
  window.exec();
}

std::optional<std::uint32_t> GeneratorWindow::AskDuration() {
  return app::AskDuration(ui_, widget_.get());
}

}  // namespace quillon::app
