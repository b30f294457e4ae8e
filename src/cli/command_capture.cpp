// quillon-cli capture -o OUT.wav [--device system|loopback|file:IN.wav]
// [sampling and trigger options] [--records K] [--timeout S] [generator
// options]: acquisition as Run/Stop monitoring runs it, saving the K-th
// record delivered as a WAV document. On the loopback pair the generator
// plays into the cable meanwhile.
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "acquisition/capture_engine.h"
#include "acquisition/record_gap.h"
#include "cli/cli_error.h"
#include "cli/cli_ui.h"
#include "cli/commands.h"
#include "cli/generator_options.h"
#include "cli/instrument_setup.h"
#include "cli/playback_session.h"
#include "cli/sampling_options.h"
#include "cli/sound_session.h"
#include "document/lumetra_doc.h"
#include "document/wav_file.h"
#include "panel/parameter_toolbars.h"

namespace quillon::cli {
namespace {

// Timer id under which the timeout watch is set on the frame; KillTimer after the run must name
// the same id and frame, or the watch outlives the locals its callback refers to.
constexpr int kWatchTimer = 2;
// The timeout is checked every 50 ms, so a timeout is noticed up to 50 ms after it has passed.
constexpr int kWatchPeriodMs = 50;

// Parses the whole option text with from_chars, so "12s" or an empty value is refused and a
// leading '-' only passes if lo allows it. An absent option returns fallback unchecked against lo;
// for example "--records 0" with lo 1 throws.
long Whole(const Arguments& args, const std::string& option, long fallback, long lo) {
  const auto text = args.Value(option);
  if (!text) return fallback;
  long value = 0;
  const auto [end, ec] = std::from_chars(text->data(), text->data() + text->size(), value);
  if (ec != std::errc() || end != text->data() + text->size() || value < lo) {
    throw UsageError(option + " takes a whole number of at least " + std::to_string(lo));
  }
  return value;
}

// The frame as capture sees it: the toolbars made from the panel, one
// document, and no views, so that only the refresh timer paces records.
class CaptureFrame : public acquisition::CaptureHost, public document::DocumentHost {
 public:
  // toolbars_ is declared before document_, so it is constructed first; the body then fills it
  // from the instrument's panel, display, trigger and sampling settings.
  explicit CaptureFrame(instrument::Instrument& instrument) : document_(instrument, *this) {
    toolbars_.Create(instrument.panel, instrument.display, instrument.trigger, instrument.sampling);
  }
  document::CLumetraDoc* ActiveDocument() override { return &document_; }
  panel::ParameterToolbars& Toolbars() override { return toolbars_; }
  bool ScopeShown() const override { return false; }
  bool SpectrumShown() const override { return false; }
  int ScopeType() const override { return 0; }
  // Each record the engine delivers comes through here; the counting and saving live in the
  // onRecord callback set by RunCapture.
  void ShowNewRecord() override {
    if (onRecord) onRecord();
  }
  // The engine's request to close the document is kept as a flag and reported as out of memory
  // once the run is over.
  void PostCloseDocument() override { outOfMemory = true; }
  // Overwritten, not added to: the last total reported is the one printed.
  void RecordsDropped(std::uint64_t total) override { dropped = total; }
  void CaptureStateChanged() override {}
  void ApplyPanelToFrame() override {}
  void UpdateAllViews() override {}

  std::function<void()> onRecord;
  bool outOfMemory = false;
  std::uint64_t dropped = 0;
  document::CLumetraDoc& Doc() { return document_; }

 private:
  panel::ParameterToolbars toolbars_;
  document::CLumetraDoc document_;
};

// Shown only when more than one record is asked for and standard error is a terminal; '\r'
// rewrites the same line, and the last record ends it, e.g. records 3 prints "record 3 of 3" then
// a newline.
void ShowProgress(long done, long total) {
  if (total < 2 || ::isatty(STDERR_FILENO) == 0) return;
  std::fprintf(stderr, "\rrecord %ld of %ld", done, total);
  if (done == total) std::fputc('\n', stderr);
}

}  // namespace

OptionGroups CaptureOptions(const panel::ValueTables& tables) {
  return {{"Capture",
           {Option("-o", "OUT.wav", "the record saved").Files("*.wav"),
            Option("--device", "DEVICE", "the sound input; file:IN.wav plays a WAV file as input")
                .Labels({"system", "loopback", "file:"})
                .Default("QUILLON_AUDIO or system"),
            Option("--records", "K", "save the K-th record delivered").Default("1"),
            Option("--timeout", "S", "fail after S seconds without a record")
                .Default("10 s more than two records take")}},
          SamplingOptions(tables),
          GeneratorOptions(tables),
          CommonOptions()};
}

int RunCapture(const Arguments& args) {
  const auto out = args.Value("-o");
  if (!args.Positional().empty() || !out || out->empty())
    throw UsageError("capture takes -o OUT.wav");

  instrument::Instrument instrument;
  SetUpInstrument(args, instrument);
  ApplyGeneratorOptions(args, instrument);
  ApplySamplingOptions(args, instrument);
  // The instrument is fully set up from the options before --records is read, so a bad count is
  // reported only after those options are accepted.
  const long records = Whole(args, "--records", 1, 1);
  // Without --timeout the wait covers two records (a trigger may need the
  // next buffer) and ten seconds more: 500 000 points at 96 kHz take 5.2 s
  // before the first can arrive.
  const panel::ValueTables& tables = instrument.panel.tables;
  // The maximum with 1 keeps a zero sampling frequency from dividing by zero; 48 000 points at 48
  // kHz give 1 s, so the default wait is 10 000 + ceil(2) × 1000 = 12 000 ms.
  const double recordSeconds =
      static_cast<double>(tables[panel::TableId::RecordLength].current) /
      std::max(1, tables[panel::TableId::SamplingFrequency].CurrentValue());
  // With --timeout present the fallback 10 is never used; the value is whole seconds turned into
  // milliseconds.
  const long timeoutMs = args.Has("--timeout")
                             ? Whole(args, "--timeout", 10, 1) * 1000
                             : 10'000 + static_cast<long>(std::ceil(2 * recordSeconds)) * 1000;

  SoundSession session(args.Value("--device"));
  CliUi ui;
  CaptureFrame frame(instrument);
  acquisition::CaptureEngine engine(instrument, frame,
                                    {session.Scheduler(), ui, session.Devices(), &frame, {}});
  std::optional<PlaybackSession> playback;
  // On the loopback pair the generator plays into the cable while capturing; on any other device
  // no playback is set up.
  if (session.Loopback()) playback.emplace(session, ui, instrument);

  long taken = 0;
  std::optional<std::string> written;
  // Starting the clock now makes the first timeout run from the start of capture; every record
  // resets it, so the limit is per gap, not for the whole run.
  std::int64_t lastRecord = session.Scheduler().Now();
  bool timedOut = false;
  // Captured by reference, so it must not run after RunCapture returns. When the K-th record
  // arrives, the write result becomes "" on success or the error text, and the session is asked to
  // quit.
  frame.onRecord = [&] {
    lastRecord = session.Scheduler().Now();
    ShowProgress(++taken, records);
    if (taken < records) return;
    written = document::WriteWavDocumentFile(*out, frame.Doc().Record()).value_or("");
    session.Quit();
  };
  // The watch compares the time since the last record with timeoutMs on each tick and quits the
  // session once it is reached.
  session.Scheduler().SetTimer(&frame, kWatchTimer, kWatchPeriodMs, [&] {
    if (session.Scheduler().Now() - lastRecord >= timeoutMs) {
      timedOut = true;
      session.Quit();
    }
  });

  // RunStop toggles; if the engine did not start, the session never runs and the checks below
  // report why.
  engine.RunStop();
  if (engine.Running()) session.Run();
  session.Scheduler().KillTimer(&frame, kWatchTimer);
  // Only called while running, because RunStop would otherwise start a new run.
  if (engine.Running()) engine.RunStop();
  // Stops the generator before anything is reported.
  playback.reset();

  // Dropped records are a warning only; the command can still succeed.
  if (frame.dropped > 0)
    std::fprintf(stderr, "%s\n", acquisition::DroppedRecordsText(frame.dropped).c_str());
  // Errors are checked in order: out of memory, then errors posted to the UI, then a failed write.
  // Only after those does a saved record return 0.
  if (frame.outOfMemory)
    throw CliError(platform::StandardText(platform::StandardMessage::OutOfMemory));
  ui.ThrowIfAny();
  if (written && !written->empty()) throw CliError(*written);
  if (written) return 0;
  if (timedOut) {
    throw CliError("No record was captured within " + std::to_string(timeoutMs / 1000) +
                   " seconds: check the input and the trigger level.");
  }
  // Reached when the session ended with nothing written and no timeout, for example when the
  // engine never started and posted no error.
  throw CliError("Capture was interrupted before a record was saved.");
}

}  // namespace quillon::cli
