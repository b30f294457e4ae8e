#pragma once
// GeneratorWindow: the generator dialog as the main frame keeps it for its
// whole life. It holds the dialog's logic and its window, opens it modally
// for the "Signal Generator" command, and is the logic's host: the output is
// the frame's playback engine, the tone editor and the duration dialog are
// opened here. The frame passes on what the playback engine asks of the
// dialog (apply, show the settings, caption, enabling, the end of a sweep).
#include <memory>

#include "generator/generator_dialog.h"
#include "generator/generator_dialog_host.h"
#include "generator/playback_engine.h"
#include "instrument/instrument.h"
#include "platform/scheduler.h"
#include "platform/ui.h"

class QWidget;

namespace quillon::app {

class GeneratorDialogWidget;

class GeneratorWindow : public generator::GeneratorDialogHost {
 public:
  GeneratorWindow(instrument::Instrument& instrument, generator::PlaybackEngine& playback,
                  platform::Ui& ui, platform::Scheduler& scheduler, QWidget* parent);
  ~GeneratorWindow() override;

  // Opens the window modally; returns when it is closed.
  void Exec();
  bool IsOpen() const { return dialog_.IsOpen(); }
  generator::GeneratorDialog& Logic() { return dialog_; }
  GeneratorDialogWidget* Widget() const { return widget_.get(); }

  // What the playback engine asks of the open dialog.
  void ApplyPages() { dialog_.ApplyPages(); }
  void ShowSettings();
  void Refresh();
  void Focus();
  // The end of a sweep: Run/Stop, once the current call has returned.
  void PostRunStopClick();

  // GeneratorDialogHost
  bool OutputRunning() const override { return playback_.Running(); }
  void ToggleOutput() override { playback_.ToggleOutput(); }
  void SaveToFile(const generator::GeneratorFileRequest& request) override {
    playback_.SaveToFile(request);
  }
  void EditTones() override;
  std::optional<std::uint32_t> AskDuration() override;

 private:
  instrument::Instrument& instrument_;
  generator::PlaybackEngine& playback_;
  platform::Ui& ui_;
  platform::Scheduler& scheduler_;
  QWidget* parent_;
  generator::GeneratorDialog dialog_;
  std::unique_ptr<GeneratorDialogWidget> widget_;
};

}  // namespace quillon::app
