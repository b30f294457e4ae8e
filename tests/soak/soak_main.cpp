// quillon-soak [--seconds S] [--points N]: records from the system's default
// input at 96 kHz, 16-bit stereo, as Run/Stop monitoring in Repeat mode does,
// for S seconds, while another program plays a steady sine into it (the
// private sound server of scripts/with-pulseaudio loops its output back).
// Every record the engine delivers is checked on both channels by a sine
// fit: a block whose residual stands far above the converter's floor is a
// gap or a glitch. Exit status 0 when records came and none had one.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <numbers>
#include <string>
#include <string_view>
#include <vector>

#include "acquisition/capture_engine.h"
#include "block_residuals.h"
#include "document/lumetra_doc.h"
#include "instrument/instrument.h"
#include "measure/sine_fit.h"
#include "panel/parameter_toolbars.h"
#include "platform/audio/choose_sound_devices.h"
#include "platform/loop_scheduler.h"
#include "platform/sim/scripted_ui.h"

namespace quillon::soak {
namespace {

constexpr double kRate = 96000;
constexpr double kTone = 1000;       // what scripts/soak has the player play
constexpr std::size_t kBlock = 480;  // 5 ms
// −60 dB below full scale: 16-bit quantisation sits near −101 dB, a lost
// sample at 1 kHz leaves about −35 dB, a stretch of silence the tone itself.
constexpr double kGlitchResidual = 1e-3;

int IndexOfValue(const panel::ValueTable& table, std::int32_t value) {
  for (std::size_t i = 0; i < table.values.size(); ++i) {
    if (table.values[i] == value) return static_cast<int>(i);
  }
  std::fprintf(stderr, "no entry %d in %s\n", value, table.name.c_str());
  std::exit(2);
}

struct Tally {
  int records = 0;
  int faulty = 0;
  std::uint64_t dropped = 0;
  double worstResidual = 0;
  double minFrequency = 1e9;
  double maxFrequency = 0;
};

class SoakFrame : public acquisition::CaptureHost, public document::DocumentHost {
 public:
  SoakFrame(instrument::Instrument& instrument, platform::LoopScheduler& loop)
      : loop_(loop), document_(instrument, *this) {
    toolbars_.Create(instrument.panel, instrument.display, instrument.trigger, instrument.sampling);
  }
  document::CLumetraDoc* ActiveDocument() override { return &document_; }
  panel::ParameterToolbars& Toolbars() override { return toolbars_; }
  bool ScopeShown() const override { return false; }
  bool SpectrumShown() const override { return false; }
  int ScopeType() const override { return 0; }
  void ShowNewRecord() override { Check(); }
  void PostCloseDocument() override { loop_.Quit(); }
  void RecordsDropped(std::uint64_t total) override {
    tally.dropped = total;
    std::printf("record dropped by the engine (%llu so far)\n",
                static_cast<unsigned long long>(total));
  }
  void CaptureStateChanged() override {}
  void ApplyPanelToFrame() override {}
  void UpdateAllViews() override {}

  Tally tally;

 private:
  void Check() {
    const int record = ++tally.records;
    const std::int64_t at = loop_.Now();
    bool faulty = false;
    for (int c = 0; c < 2; ++c) {
      const auto& counts = (c == 0 ? document_.channelA : document_.channelB).samples;
      std::vector<double> x(document_.sampleCount);
      for (std::size_t i = 0; i < x.size(); ++i) x[i] = (counts[i] - 32768.0) / 32768.0;
      const auto fit = measure::FitSine(x, 2 * std::numbers::pi * kTone / kRate);
      if (!fit) {
        std::printf("record %d at %.1f s, channel %c: no tone\n", record, at / 1000.0, "AB"[c]);
        faulty = true;
        continue;
      }
      const double frequency = fit->omega * kRate / (2 * std::numbers::pi);
      tally.minFrequency = std::min(tally.minFrequency, frequency);
      tally.maxFrequency = std::max(tally.maxFrequency, frequency);
      const std::vector<double> residuals = BlockResiduals(x, *fit, kBlock);
      for (std::size_t k = 0; k < residuals.size(); ++k) {
        tally.worstResidual = std::max(tally.worstResidual, residuals[k]);
        if (residuals[k] > kGlitchResidual) {
          std::printf(
              "record %d at %.1f s, channel %c: residual %.1f dBFS at %.1f ms (tone %.4f Hz, %.4f "
              "FS)\n",
              record, at / 1000.0, "AB"[c], 20 * std::log10(residuals[k]),
              1000.0 * static_cast<double>(k * kBlock) / kRate, frequency, fit->Amplitude());
          faulty = true;
          break;
        }
      }
    }
    if (faulty) ++tally.faulty;
  }

  platform::LoopScheduler& loop_;
  panel::ParameterToolbars toolbars_;
  document::CLumetraDoc document_;
};

long Option(int argc, char** argv, std::string_view name, long fallback) {
  for (int i = 1; i + 1 < argc; ++i) {
    if (name == argv[i]) return std::strtol(argv[i + 1], nullptr, 10);
  }
  return fallback;
}

int Run(int argc, char** argv) {
  const long seconds = Option(argc, argv, "--seconds", 240);
  const long points = Option(argc, argv, "--points", 100000);

  instrument::Instrument instrument;
  auto& t = instrument.panel.tables;
  t[panel::TableId::SamplingFrequency].current =
      IndexOfValue(t[panel::TableId::SamplingFrequency], 96000);
  t[panel::TableId::SamplingResolution].current =
      IndexOfValue(t[panel::TableId::SamplingResolution], 16);
  t[panel::TableId::SamplingChannels].current =
      IndexOfValue(t[panel::TableId::SamplingChannels], 1);
  t[panel::TableId::TriggerMode].current = IndexOfValue(t[panel::TableId::TriggerMode], 1);
  t[panel::TableId::RecordLength].current = static_cast<std::int32_t>(points);
  t[panel::TableId::TriggerLevel].current = 0;
  t[panel::TableId::TriggerDelay].current = 0;

  platform::LoopScheduler loop;
  platform::sim::ScriptedUi ui;
  auto devices = platform::audio::ChooseSoundDevices("system");
  SoakFrame frame(instrument, loop);
  acquisition::CaptureEngine engine(instrument, frame, {loop, ui, *devices, &frame, {}});
  engine.RunStop();
  if (!engine.Running()) return 2;
  loop.RunFor(seconds * 1000);
  engine.RunStop();

  const Tally& tally = frame.tally;
  std::printf(
      "soak: %d records of %ld points checked in %ld s, %d with a gap or glitch, %llu dropped by "
      "the engine\n",
      tally.records, points, seconds, tally.faulty, static_cast<unsigned long long>(tally.dropped));
  if (tally.records > 0) {
    std::printf("soak: tone %.4f to %.4f Hz, worst %.1f ms block residual %.1f dBFS\n",
                tally.minFrequency, tally.maxFrequency, 1000.0 * kBlock / kRate,
                20 * std::log10(std::max(tally.worstResidual, 1e-12)));
  }
  for (const std::string& message : ui.messages) std::printf("message: %s\n", message.c_str());
  return tally.records > 0 && tally.faulty == 0 && ui.messages.empty() ? 0 : 1;
}

}  // namespace
}  // namespace quillon::soak

int main(int argc, char** argv) {
  std::setvbuf(stdout, nullptr, _IOLBF, 0);  // each finding as it comes, also into a log
  return quillon::soak::Run(argc, argv);
}
