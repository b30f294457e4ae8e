// Which value table each toolbar list shows. Most lists are bound to one
// table; the spectrum range lists change table with the spectrum type.
#include "panel/control_ids.h"
#include "panel/parameter_toolbars.h"

namespace quillon::panel {

// ACR and CCR get lag ranges. AMS and PHS share the frequency ranges.
TableId SpectrumXRangeTable(SpectrumType spectrumType) {
  return IsCorrelation(spectrumType) ? TableId::CorrelationXRange : TableId::SpectrumFrequencyRange;
}

// PHS is tested first and ignores the normalised flag. Only AMS picks between the normalised and
// volt tables.
TableId SpectrumARangeTable(SpectrumType spectrumType, bool normalized) {
  if (spectrumType == SpectrumType::kPhs) return TableId::PhaseARange;
  if (IsCorrelation(spectrumType)) return TableId::CorrelationARange;
  return normalized ? TableId::SpectrumANormalized : TableId::SpectrumAVolts;
}

TableId SpectrumBRangeTable(SpectrumType spectrumType, bool normalized) {
  if (spectrumType == SpectrumType::kPhs) return TableId::PhaseBRange;
  if (IsCorrelation(spectrumType)) return TableId::CorrelationBRange;
  return normalized ? TableId::SpectrumBNormalized : TableId::SpectrumBVolts;
}

std::optional<TableId> ParameterToolbars::TableOf(int controlId, const PanelSettings& panel) const {
  // The type comes from the panel's spectrum type table, not from the type list's selection. A
  // change in that list moves the spectrum tables only once the panel's table has been updated.
  const auto type = static_cast<SpectrumType>(panel.tables[TableId::SpectrumTypeTable].current);
  // Any nonzero flag counts as normalised.
  const bool normalized = panel.spectrumNormalized != 0;
  switch (controlId) {
    case ids::kTriggerMode: return TableId::TriggerMode;
    case ids::kTriggerSource: return TableId::TriggerSource;
    case ids::kTriggerEdge: return TableId::TriggerEdge;
    case ids::kSamplingFrequency: return TableId::SamplingFrequency;
    case ids::kSamplingChannels: return TableId::SamplingChannels;
    case ids::kSamplingResolution: return TableId::SamplingResolution;
    case ids::kRecordLength: return TableId::RecordLength;
    case ids::kScopeXRange: return TableId::ScopeXRange;
    case ids::kScopeXMultiplier: return TableId::ScopeXMultiplier;
    case ids::kScopeARange: return TableId::ScopeARange;
    case ids::kScopeAMultiplier: return TableId::ScopeAMultiplier;
    case ids::kScopeBRange: return TableId::ScopeBRange;
    case ids::kScopeBMultiplier: return TableId::ScopeBMultiplier;
    case ids::kScopeType: return TableId::ScopeTypeTable;
    case ids::kSpectrumXRange: return SpectrumXRangeTable(type);
    case ids::kSpectrumXMultiplier: return TableId::SpectrumXMultiplier;
    case ids::kSpectrumARange: return SpectrumARangeTable(type, normalized);
    case ids::kSpectrumAMultiplier: return TableId::SpectrumAMultiplier;
    case ids::kSpectrumBRange: return SpectrumBRangeTable(type, normalized);
    case ids::kSpectrumBMultiplier: return TableId::SpectrumBMultiplier;
    case ids::kFftPoints: return TableId::FftPoints;
    case ids::kWindowFunction: return TableId::WindowFunction;
    case ids::kSpectrumType: return TableId::SpectrumTypeTable;
    // Edit boxes, up-downs, labels and unknown ids have no table. RefillLists dereferences TableOf
    // only for List controls.
    default: return std::nullopt;
  }
}

}  // namespace quillon::panel
