#include "cli/render_spectrum.h"

#include "cli/cli_error.h"
#include "cli/list_option.h"
#include "panel/control_ids.h"
#include "panel/parameter_toolbars.h"
#include "settings/spectrum_axis_dialogs.h"
#include "spectrum/spectrum_commands.h"
#include "spectrum/spectrum_selectors.h"

namespace quillon::cli {
namespace {

namespace ids = panel::ids;
using panel::TableId;

// In the order a user would set them in the window: the transform, then the
// axes the type's lists show.
constexpr ListOption kLists[] = {
    {"--fft", ids::kFftPoints},
    {"--window", ids::kWindowFunction},
    {"--sx-range", ids::kSpectrumXRange},
    {"--sx-mult", ids::kSpectrumXMultiplier},
    {"--sa-range", ids::kSpectrumARange},
    {"--sb-range", ids::kSpectrumBRange},
    {"--sa-mult", ids::kSpectrumAMultiplier},
    {"--sb-mult", ids::kSpectrumBMultiplier},
};

constexpr const char* kAxisOptions[] = {"--log", "--db", "--normalized"};

// The axis dialogs, answered with what the command line asks.
class ChosenAxes : public settings::SpectrumAxisDialogs {
 public:
  settings::XAxisScaleChoice x;
  settings::YAxisScaleChoice y;
  bool EditXAxisScale(settings::XAxisScaleChoice& choice) override {
    choice = x;
    return true;
  }
  bool EditYAxisScale(settings::YAxisScaleChoice& choice) override {
    choice = y;
    return true;
  }
};

// A bare option is on.
bool OnOff(const Arguments& args, const char* option, bool current) {
  const auto value = args.Value(option);
  if (!value) return current;
  if (value->empty() || *value == "on") return true;
  if (*value == "off") return false;
  throw UsageError(std::string(option) + " takes on or off (nothing means on)");
}

void Choose(spectrum::SpectrumContext& c, const char* option, int control,
            const std::string& label) {
  const panel::ControlModel& list = c.toolbars.Control(control);
  if (!list.enabled) {
    throw UsageError(std::string(option) + " is not available for this record and spectrum type");
  }
  c.toolbars.Select(control, ListIndex(list.items, option, label));
}

std::string Labels(const panel::ValueTables& t, TableId id) { return Choices(t[id].labels); }

}  // namespace

const std::vector<std::string>& SpectrumOptionNames() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> n{"--spectrum-type"};
    for (const ListOption& l : kLists) n.emplace_back(l.option);
    for (const char* a : kAxisOptions) n.emplace_back(a);
    return n;
  }();
  return names;
}

std::string SpectrumOptionsHelp(const panel::ValueTables& t) {
  return "Spectrum analyzer options (--spectrum), as the window shows a file just opened unless "
         "given:\n" +
         ListOptionHelp("--spectrum-type", t[TableId::SpectrumTypeTable].labels,
                        "AMS; CCR needs both channels") +
         ListOptionHelp("--fft", t[TableId::FftPoints].labels, "512") +
         ListOptionHelp("--window", t[TableId::WindowFunction].labels, "REC; AMS only") +
         "  --sx-range AMS, PHS: " + Labels(t, TableId::SpectrumFrequencyRange) +
         "\n"
         "             ACR, CCR: " +
         Labels(t, TableId::CorrelationXRange) +
         "\n"
         "             default the smallest range that holds the result\n" +
         ListOptionHelp("--sx-mult", t[TableId::SpectrumXMultiplier].labels, "x1") +
         "  --sa-range, --sb-range  AMS: " + Labels(t, TableId::SpectrumAVolts) +
         " (normalised: " + Labels(t, TableId::SpectrumANormalized) +
         ")\n"
         "             PHS: " +
         Labels(t, TableId::PhaseARange) + "  ACR, CCR: " + Labels(t, TableId::CorrelationARange) +
         "\n"
         "             default fitted to the channel (Off for a channel the record lacks; B under "
         "CCR)\n" +
         ListOptionHelp("--sa-mult, --sb-mult", t[TableId::SpectrumAMultiplier].labels, "Off") +
         "  --log [on|off]         AMS: logarithmic frequency axis, default off\n"
         "  --db [on|off]          AMS: levels in dB, default off\n"
         "  --normalized [on|off]  AMS: relative to each channel's peak, default on\n";
}

void ApplySpectrumOptions(const Arguments& args, spectrum::SpectrumContext& c) {
  if (auto v = args.Value("--spectrum-type")) {
    Choose(c, "--spectrum-type", ids::kSpectrumType, *v);
    spectrum::OnSpectrumTypeChanged(c);
  }
  const spectrum::SpectrumViewSettings& s = c.state.settings;
  for (const char* option : kAxisOptions) {
    if (args.Has(option) && s.type != spectrum::kAms) {
      throw UsageError(std::string(option) + " applies to --spectrum-type AMS only");
    }
  }
  ChosenAxes axes;
  if (args.Has("--log")) {
    axes.x.xScale = OnOff(args, "--log", s.logX) ? 1 : 0;
    spectrum::OnSpectrumXScale(c, axes);
  }
  if (args.Has("--db") || args.Has("--normalized")) {
    axes.y.yScale = OnOff(args, "--db", s.dbY) ? 1 : 0;
    axes.y.normalized = OnOff(args, "--normalized", s.normalized) ? 1 : 0;
    spectrum::OnSpectrumYScale(c, axes);
  }
  for (const ListOption& l : kLists) {
    if (auto v = args.Value(l.option)) {
      Choose(c, l.option, l.control, *v);
      spectrum::ApplySpectrumSettings(c);
    }
  }
}

}  // namespace quillon::cli
