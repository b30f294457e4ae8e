/*
 * Describes and applies render's spectrum analyzer options. SpectrumOptions builds the help
 * descriptions, listing the range labels separately for each type that fills the list differently.
 * ApplySpectrumOptions works in a fixed order: the type first with its change handled, then the
 * AMS axis options through a dialog object that answers as the command line asks, then each list
 * option, checked against the list's current items and enabled state and followed by a settings
 * update.
 */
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
  // Set before the handler is called; the Edit methods copy them into the choice and return true,
  // as if the dialog were confirmed.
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
  // Absent keeps the current setting; an empty value (the bare option) or "on" gives true, "off"
  // gives false, and anything else, such as "yes", is a usage error.
  if (!value) return current;
  if (value->empty() || *value == "on") return true;
  if (*value == "off") return false;
  throw UsageError(std::string(option) + " takes on or off (nothing means on)");
}

void Choose(spectrum::SpectrumContext& c, const char* option, int control,
            const std::string& label) {
  // Labels come from the control's items as the current type fills them, not from a fixed table,
  // so a range label that suits AMS may be refused under PHS.
  const panel::ControlModel& list = c.toolbars.Control(control);
  if (!list.enabled) {
    throw UsageError(std::string(option) + " is not available for this record and spectrum type");
  }
  c.toolbars.Select(control, ListIndex(list.items, option, label));
}

}  // namespace

const std::vector<std::string>& SpectrumOptionNames() {
  // Built once, on the first call, from the built-in tables.
  static const std::vector<std::string> names =
      OptionNames({SpectrumOptions(panel::BuildValueTables())});
  return names;
}

OptionGroup SpectrumOptions(const panel::ValueTables& t) {
  const auto labels = [&](TableId id) { return t[id].labels; };
  const auto list = [&](const char* name, TableId id, const char* help) {
    // The table's built-in default index names the default label.
    return ListDescription(name, "LABEL", t[id], t[id].builtInDefault, help);
  };
  const auto range = [&](const char* name, const char* channel, TableId volts, TableId normalized,
                         TableId phase, TableId correlation) {
    // One set of labels per condition, since the range list's contents change with the type.
    return Option(name, "LABEL", std::string("channel ") + channel + "'s vertical range")
        .Labels("AMS", labels(volts))
        .Labels("AMS normalised", labels(normalized))
        .Labels("PHS", labels(phase))
        .Labels("ACR, CCR", labels(correlation))
        .Default("fitted to the channel; Off for a channel the record lacks, and B under CCR");
  };
  const auto axis = [](const char* name, const char* byDefault, const char* help) {
    // The value is optional: bare means on, and on or off may be given.
    return Option(name, "on|off", help).ValueOptional().Labels({"on", "off"}).Default(byDefault);
  };
  OptionDescription type =
      list("--spectrum-type", TableId::SpectrumTypeTable, "the analysis; CCR needs both channels");
  OptionDescription window = list("--window", TableId::WindowFunction, "the FFT window; AMS only");
  return {"Spectrum analyzer options (--spectrum), as the window shows a file just opened",
          {type, list("--fft", TableId::FftPoints, "points of the transform"), window,
           Option("--sx-range", "LABEL", "the frequency (or lag) range")
               .Labels("AMS, PHS", labels(TableId::SpectrumFrequencyRange))
               .Labels("ACR, CCR", labels(TableId::CorrelationXRange))
               .Default("the smallest range that holds the result"),
           list("--sx-mult", TableId::SpectrumXMultiplier, "the horizontal zoom"),
           range("--sa-range", "A", TableId::SpectrumAVolts, TableId::SpectrumANormalized,
                 TableId::PhaseARange, TableId::CorrelationARange),
           range("--sb-range", "B", TableId::SpectrumBVolts, TableId::SpectrumBNormalized,
                 TableId::PhaseBRange, TableId::CorrelationBRange),
           list("--sa-mult", TableId::SpectrumAMultiplier, "channel A's vertical zoom"),
           list("--sb-mult", TableId::SpectrumBMultiplier, "channel B's vertical zoom"),
           axis("--log", "off", "AMS: a logarithmic frequency axis"),
           axis("--db", "off", "AMS: levels in dB"),
           axis("--normalized", "on", "AMS: levels relative to each channel's peak")}};
}

void ApplySpectrumOptions(const Arguments& args, spectrum::SpectrumContext& c) {
  if (auto v = args.Value("--spectrum-type")) {
    Choose(c, "--spectrum-type", ids::kSpectrumType, *v);
    spectrum::OnSpectrumTypeChanged(c);
  }
  const spectrum::SpectrumViewSettings& s = c.state.settings;
  for (const char* option : kAxisOptions) {
    // All three are checked before any is applied, against the type after any --spectrum-type,
    // since s refers to the live settings; "--spectrum-type PHS --db" is refused.
    if (args.Has(option) && s.type != spectrum::kAms) {
      throw UsageError(std::string(option) + " applies to --spectrum-type AMS only");
    }
  }
  ChosenAxes axes;
  if (args.Has("--log")) {
    // An axis option not given keeps the view's current value.
    axes.x.xScale = OnOff(args, "--log", s.logX) ? 1 : 0;
    spectrum::OnSpectrumXScale(c, axes);
  }
  if (args.Has("--db") || args.Has("--normalized")) {
    // Both fields are filled together because one dialog sets both; with --db alone and normalised
    // currently on, yScale becomes 1 and normalized stays 1.
    axes.y.yScale = OnOff(args, "--db", s.dbY) ? 1 : 0;
    axes.y.normalized = OnOff(args, "--normalized", s.normalized) ? 1 : 0;
    spectrum::OnSpectrumYScale(c, axes);
  }
  for (const ListOption& l : kLists) {
    if (auto v = args.Value(l.option)) {
      Choose(c, l.option, l.control, *v);
      // Settings are applied after each list, before the next list's enabled state and items are
      // checked.
      spectrum::ApplySpectrumSettings(c);
    }
  }
}

}  // namespace quillon::cli
