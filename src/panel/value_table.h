#pragma once
// A value table is one instrument parameter the user picks from a list: the
// labels the list shows, the number behind each label and the current choice.
// Forty-two tables hold every list parameter of the instrument; they are built
// once at start-up and live for the whole run.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace quillon::panel {

// In the order of the panel setting file.
enum class TableId : int {
  ScopeXRange,
  CorrelationXRange,
  ScopeXMultiplier,
  ScopeARange,
  ScopeAMultiplier,
  ScopeTypeTable,
  ScopeBRange,
  ScopeBMultiplier,
  SpectrumFrequencyRange,
  SpectrumXMultiplier,
  SpectrumAVolts,
  SpectrumANormalized,
  SpectrumAMultiplier,
  SpectrumBVolts,
  SpectrumBNormalized,
  SpectrumBMultiplier,
  FftPoints,
  WindowFunction,
  PhaseARange,
  PhaseBRange,
  CorrelationARange,
  CorrelationBRange,
  SpectrumTypeTable,
  TriggerMode,
  TriggerSource,
  TriggerEdge,
  TriggerLevel,
  TriggerDelay,
  RecordLength,
  SamplingFrequency,
  SamplingChannels,
  SamplingResolution,
  GeneratorResolution,
  GeneratorSampleRate,
  GeneratorChannels,
  WaveformA,
  WaveformB,
  FrequencyA,
  FrequencyB,
  AmplitudeA,
  AmplitudeB,
  PhaseDifference,
};
inline constexpr std::size_t kTableCount = 42;

struct ValueTable {
  std::string name;                  // the table's name, e.g. "ScopeXRange"
  std::vector<std::string> labels;   // UTF-8, exactly as the lists show them
  std::vector<std::int32_t> values;  // range tables hold RangeCodes (16 bits)
  // Index of the chosen entry, or for the numeric tables (level, delay,
  // record length, generator frequencies, amplitudes, phase) the number itself.
  std::int32_t current = 0;
  std::int32_t builtInDefault = 0;  // what ResetPanelDefaults restores
  bool currentIsNumber = false;

  int Count() const { return static_cast<int>(labels.size()); }
  // The value behind the current choice: the entry's value for an index
  // table (0 when current lies outside the table), the number itself otherwise.
  std::int32_t CurrentValue() const;
  // The chosen entry's label (for a numeric table, the entry holding the
  // number); empty when there is none.
  const std::string& CurrentLabel() const;
};

class ValueTables {
 public:
  ValueTable& operator[](TableId id) { return tables_[static_cast<std::size_t>(id)]; }
  const ValueTable& operator[](TableId id) const { return tables_[static_cast<std::size_t>(id)]; }
  std::array<ValueTable, kTableCount>& All() { return tables_; }
  const std::array<ValueTable, kTableCount>& All() const { return tables_; }

 private:
  std::array<ValueTable, kTableCount> tables_;
};

// Every table with its labels, values and built-in default; current = default.
ValueTables BuildValueTables();

}  // namespace quillon::panel
