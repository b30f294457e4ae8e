/*
 * Builds all 42 value tables once, from small helpers that return parallel label and value lists.
 * Every TableId gets exactly one assignment in BuildValueTables. Index tables go through Indexed,
 * whose default is a position in the lists. Numeric tables go through Numeric, whose default is
 * the number itself. Symmetric and prefixed lists are derived from base lists, so one base list
 * can feed several tables. Some lists come straight from the generator headers, so the generator
 * and the panel offer the same choices.
 */
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "panel/value_table.h"

#include "generator/generator_choices.h"
#include "generator/output_format.h"
#include "generator/waveform_labels.h"

namespace quillon::panel {

namespace {

using Labels = std::vector<std::string>;
using Values = std::vector<std::int32_t>;

// Moves the lists in unchanged. CurrentValue and CurrentLabel read labels and values at the same
// position, so both lists must line up entry for entry.
ValueTable Indexed(std::string name, Labels labels, Values values, std::int32_t defaultIndex) {
  ValueTable t;
  t.name = std::move(name);
  t.labels = std::move(labels);
  t.values = std::move(values);
  // current and builtInDefault start equal, so a freshly built table already shows its default.
  t.current = t.builtInDefault = defaultIndex;
  return t;
}

// The lists of these tables only offer suggestions; current is the number itself.
ValueTable Numeric(std::string name, Labels labels, Values values, std::int32_t defaultNumber) {
  // Reuses Indexed, so the number lands in both current and builtInDefault. The flag then makes
  // CurrentValue return that number directly, and makes CurrentLabel search values for it.
  ValueTable t = Indexed(std::move(name), std::move(labels), std::move(values), defaultNumber);
  t.currentIsNumber = true;
  return t;
}

// Values shown as their own decimal text, optionally with a unit after them.
Labels Spelled(const Values& values, const std::string& unit = "") {
  Labels labels;
  // For example, Percents with "%" gives "100%", …, "0%", "-5%", …, "-100%". Record lengths with
  // no unit give "50", "100", and so on.
  for (std::int32_t v : values) labels.push_back(std::to_string(v) + unit);
  return labels;
}

// Prefixed("x", {"1", "10"}) gives {"x1", "x10"}; the input list is left as it is.
Labels Prefixed(const std::string& prefix, const Labels& labels) {
  Labels out;
  for (const std::string& l : labels) out.push_back(prefix + l);
  return out;
}

// The symmetric twin of a range list: "±" before each label, bit 15 in each code.
Labels Symmetric(const Labels& labels) { return Prefixed("±", labels); }
// A zero code stays zero, so an entry paired with "Off" keeps code 0; 0x3014 becomes 0xB014.
Values Symmetric(const Values& codes) {
  Values out;
  for (std::int32_t c : codes) out.push_back(c == 0 ? 0 : (c | 0x8000));
  return out;
}

// 21 labels, matching TimeCodes() entry for entry. Index 6 is "10ms", the default of both
// time-axis tables.
Labels TimeLabels() {
  return {"100μs", "200μs", "500μs", "1ms", "2ms", "5ms", "10ms", "20ms", "50ms", "100ms", "200ms",
          "500ms", "1s",    "2s",    "5s",  "10s", "20s", "50s",  "100s", "200s", "500s"};
}
// Parallel to TimeLabels(); the Symmetric overload derives the correlation axis codes from these.
Values TimeCodes() {
  return {0x2064, 0x20C8, 0x21F4, 0x3001, 0x3002, 0x3005, 0x300A, 0x3014, 0x3032, 0x3064, 0x30C8,
          0x31F4, 0x4001, 0x4002, 0x4005, 0x400A, 0x4014, 0x4032, 0x4064, 0x40C8, 0x41F4};
}

// 12 labels, with "Off" first. Index 6 is "1v", the default of the A-channel volt tables.
Labels VoltLabels() {
  return {"Off", "20mv", "50mv", "100mv", "200mv", "500mv", "1v", "2v", "5v", "10v", "20v", "50v"};
}
// Parallel to VoltLabels(): "Off" pairs with 0x0000, which Symmetric leaves at zero.
Values VoltCodes() {
  return {0x0000, 0x3014, 0x3032, 0x3064, 0x30C8, 0x31F4,
          0x4001, 0x4002, 0x4005, 0x400A, 0x4014, 0x4032};
}
// "Off" stays as it is in the symmetric scope ranges.
Labels ScopeVoltLabels() {
  // Symmetric also prefixes "Off", giving "±Off", which the next line puts back.
  Labels l = Symmetric(VoltLabels());
  l[0] = "Off";
  return l;
}

// Used both as the values and, spelled and prefixed with "x", as the labels of the two axis
// multiplier tables.
Values AxisMultipliers() { return {1, 2, 5, 10, 20, 50, 100, 200, 500, 1000}; }
// Parallel to ChannelMultipliers(): "Off" is 0 and "x5" is 5.
Labels ChannelMultiplierLabels() { return {"Off", "x1", "x2", "x5", "x10"}; }
Values ChannelMultipliers() { return {0, 1, 2, 5, 10}; }

// Descending, ten entries; default index 1 of SpectrumFrequencyRange is "50kH".
Labels FrequencyRangeLabels() {
  return {"100kH", "50kH", "20kH", "10kH", "5kH", "2kH", "1kH", "500H", "200H", "100H"};
}
// Parallel to FrequencyRangeLabels(), entry for entry.
Values FrequencyRangeCodes() {
  return {0x5064, 0x5032, 0x5014, 0x500A, 0x5005, 0x5002, 0x5001, 0x41F4, 0x40C8, 0x4064};
}

// 23 suggestions from 100 down to -100. The level and delay default, the number 0, sits at index
// 11, so CurrentLabel shows "0%".
Values Percents() {
  return {100, 90,  80,  70,  60,  50,  40,  30,  20,  10,  5,   0,
          -5,  -10, -20, -30, -40, -50, -60, -70, -80, -90, -100};
}

template <typename List>
Labels LabelsOf(const List& list) {
  // Copies any iterable list (the generator's arrays) into a label vector; its elements must
  // convert to std::string.
  return Labels(list.begin(), list.end());
}
template <typename List>
Values ValuesOf(const List& list) {
  // The same for numbers; each element must convert to std::int32_t.
  return Values(list.begin(), list.end());
}

Labels WaveformLabels() { return LabelsOf(generator::kWaveformLabels); }
// Codes are the positions 0 to 8, paired in order with the generator's waveform labels.
Values WaveformCodes() { return {0, 1, 2, 3, 4, 5, 6, 7, 8}; }
Values GeneratorFrequencies() { return ValuesOf(generator::kFrequencyChoices); }
Values GeneratorAmplitudes() { return ValuesOf(generator::kAmplitudeChoices); }

// Two-entry tables: "Off" pairs with code 0 and the other label with the code from its companion
// function.
Labels OffOrOne() { return {"Off", "1"}; }
Values OffOrUnit() { return {0x0000, 0x4001}; }
Labels OffOrHalfTurn() { return {"Off", "±180"}; }
// The "±" entries carry bit 15, as Symmetric gives the symmetric range codes.
Values OffOrHalfTurnCode() { return {0x0000, 0xC0B4}; }
Labels OffOrPlusMinusOne() { return {"Off", "±1"}; }
Values OffOrPlusMinusOneCode() { return {0x0000, 0xC001}; }
// Position 1, "A&B", is the channels selection that ApplyTriggerEnabling requires for the trigger
// source.
Labels ChannelLabels() { return {"A", "A&B"}; }

}  // namespace

ValueTables BuildValueTables() {
  using enum TableId;
  // A default-built array; every slot is replaced below. Each name string matches its TableId
  // spelling.
  ValueTables t;
  // Default index 6 is "10ms"; the correlation table's index 6 is "±10ms".
  t[ScopeXRange] = Indexed("ScopeXRange", TimeLabels(), TimeCodes(), 6);
  t[CorrelationXRange] =
      Indexed("CorrelationXRange", Symmetric(TimeLabels()), Symmetric(TimeCodes()), 6);
  t[ScopeXMultiplier] =
      Indexed("ScopeXMultiplier", Prefixed("x", Spelled(AxisMultipliers())), AxisMultipliers(), 0);
  // Default index 6 is "±1v". Channel B below defaults to index 0, "Off".
  t[ScopeARange] = Indexed("ScopeARange", ScopeVoltLabels(), Symmetric(VoltCodes()), 6);
  t[ScopeAMultiplier] =
      Indexed("ScopeAMultiplier", ChannelMultiplierLabels(), ChannelMultipliers(), 0);
  t[ScopeTypeTable] = Indexed("ScopeTypeTable", {" & ", " + ", " - ", " | "}, {0, 1, 2, 3}, 0);
  t[ScopeBRange] = Indexed("ScopeBRange", ScopeVoltLabels(), Symmetric(VoltCodes()), 0);
  t[ScopeBMultiplier] =
      Indexed("ScopeBMultiplier", ChannelMultiplierLabels(), ChannelMultipliers(), 0);
  t[SpectrumFrequencyRange] =
      Indexed("SpectrumFrequencyRange", FrequencyRangeLabels(), FrequencyRangeCodes(), 1);
  t[SpectrumXMultiplier] = Indexed("SpectrumXMultiplier", Prefixed("x", Spelled(AxisMultipliers())),
                                   AxisMultipliers(), 0);
  t[SpectrumAVolts] = Indexed("SpectrumAVolts", VoltLabels(), VoltCodes(), 6);
  t[SpectrumANormalized] = Indexed("SpectrumANormalized", OffOrOne(), OffOrUnit(), 1);
  t[SpectrumAMultiplier] =
      Indexed("SpectrumAMultiplier", ChannelMultiplierLabels(), ChannelMultipliers(), 0);
  t[SpectrumBVolts] = Indexed("SpectrumBVolts", VoltLabels(), VoltCodes(), 0);
  t[SpectrumBNormalized] = Indexed("SpectrumBNormalized", OffOrOne(), OffOrUnit(), 0);
  t[SpectrumBMultiplier] =
      Indexed("SpectrumBMultiplier", ChannelMultiplierLabels(), ChannelMultipliers(), 0);
  const Values fftPoints = {128, 256, 512, 1024, 2048, 4096, 8192, 16384, 32768};
  // The same list gives labels and values; default index 2 is 512 points.
  t[FftPoints] = Indexed("FftPoints", Spelled(fftPoints), fftPoints, 2);
  t[WindowFunction] =
      Indexed("WindowFunction", {"REC", "TRI", "HAN", "HAM", "BLA"}, {0, 1, 2, 3, 4}, 0);
  t[PhaseARange] = Indexed("PhaseARange", OffOrHalfTurn(), OffOrHalfTurnCode(), 0);
  t[PhaseBRange] = Indexed("PhaseBRange", OffOrHalfTurn(), OffOrHalfTurnCode(), 0);
  t[CorrelationARange] =
      Indexed("CorrelationARange", OffOrPlusMinusOne(), OffOrPlusMinusOneCode(), 0);
  t[CorrelationBRange] =
      Indexed("CorrelationBRange", OffOrPlusMinusOne(), OffOrPlusMinusOneCode(), 0);
  t[SpectrumTypeTable] =
      Indexed("SpectrumTypeTable", {"AMS", "PHS", "ACR", "CCR"}, {0, 1, 2, 3}, 0);
  // Default index 1, "Repeat", has value 1, so the trigger starts active rather than "None".
  t[TriggerMode] = Indexed("TriggerMode", {"None", "Repeat", "Single"}, {0, 1, 2}, 1);
  t[TriggerSource] = Indexed("TriggerSource", {"A", "B"}, {0, 1}, 0);
  t[TriggerEdge] = Indexed("TriggerEdge", {"Up", "Dn"}, {0, 1}, 0);
  // Numeric: level and delay hold a percent number, and the spelled percents are only suggestions.
  t[TriggerLevel] = Numeric("TriggerLevel", Spelled(Percents(), "%"), Percents(), 0);
  t[TriggerDelay] = Numeric("TriggerDelay", Spelled(Percents(), "%"), Percents(), 0);
  const Values recordLengths = {50, 100, 200, 500, 1000, 2000, 5000, 10000};
  // The default 441 is not in recordLengths. IndexOfValue therefore finds nothing, and
  // CurrentLabel stays empty until a listed length is chosen.
  t[RecordLength] = Numeric("RecordLength", Spelled(recordLengths), recordLengths, 441);
  const Values samplingRates = {2000, 4000, 8000, 11025, 22050, 44100, 48000, 96000};
  // Labels read "2000H" … "96000H"; default index 5 is 44100.
  t[SamplingFrequency] =
      Indexed("SamplingFrequency", Spelled(samplingRates, "H"), samplingRates, 5);
  t[SamplingChannels] = Indexed("SamplingChannels", ChannelLabels(), {0, 1}, 0);
  // Default index 1 is "16B", whose value is 16.
  t[SamplingResolution] = Indexed("SamplingResolution", {"8B", "16B"}, {8, 16}, 1);
  t[GeneratorResolution] = Indexed("GeneratorResolution", LabelsOf(generator::kResolutionLabels),
                                   ValuesOf(generator::kResolutionBits), 1);
  t[GeneratorSampleRate] = Indexed("GeneratorSampleRate", LabelsOf(generator::kSampleRateLabels),
                                   ValuesOf(generator::kGeneratorSampleRates), 2);
  t[GeneratorChannels] =
      Indexed("GeneratorChannels", LabelsOf(generator::kChannelLabels), {0, 1}, 0);
  t[WaveformA] = Indexed("WaveformA", WaveformLabels(), WaveformCodes(), 1);
  t[WaveformB] = Indexed("WaveformB", WaveformLabels(), WaveformCodes(), 0);
  // Frequencies and amplitudes are numeric and default to the number 1000, whether or not the
  // generator's list holds it.
  t[FrequencyA] =
      Numeric("FrequencyA", Spelled(GeneratorFrequencies()), GeneratorFrequencies(), 1000);
  t[FrequencyB] =
      Numeric("FrequencyB", Spelled(GeneratorFrequencies()), GeneratorFrequencies(), 1000);
  t[AmplitudeA] =
      Numeric("AmplitudeA", Spelled(GeneratorAmplitudes()), GeneratorAmplitudes(), 1000);
  t[AmplitudeB] =
      Numeric("AmplitudeB", Spelled(GeneratorAmplitudes()), GeneratorAmplitudes(), 1000);
  const Values phases = ValuesOf(generator::kPhaseChoices);
  // Phases come from the generator's choices and start at the number 0.
  t[PhaseDifference] = Numeric("PhaseDifference", Spelled(phases), phases, 0);
  return t;
}

}  // namespace quillon::panel
