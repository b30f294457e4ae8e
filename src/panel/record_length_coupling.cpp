/*
 * Keeps the record length, the sampling frequency and the oscilloscope's X range consistent.
 * CoupleRecordLength reads fs from the frequency list's label, then either derives N from the
 * selected X range or reads N from the record length list or box and selects an X range to match.
 * The helpers change the toolbars only through Select and SetText, so the listener hears of every
 * change.
 */
#include "panel/record_length_coupling.h"

#include <algorithm>
#include <limits>
#include <string>

#include "panel/control_ids.h"
#include "panel/number_format.h"
#include "panel/range_code.h"
#include "panel/selected_value.h"

namespace quillon::panel {

namespace {

// Values in the spectrum type table. A type list with no selection also yields 0 from
// SelectedValue, so it counts as amplitude.
constexpr int kAmplitudeSpectrum = 0;
constexpr int kPhaseSpectrum = 1;

// Saturates into the point count: a negative number gives 0, and anything above 4294967295 gives
// 4294967295.
std::uint32_t ToPoints(long long n) {
  return static_cast<std::uint32_t>(
      std::clamp<long long>(n, 0, std::numeric_limits<std::uint32_t>::max()));
}

// The box shows N; the list marks the entry holding it, if any.
void ShowLength(ParameterToolbars& toolbars, const PanelSettings& panel, std::uint32_t n) {
  const std::vector<std::int32_t>& lengths = panel.tables[TableId::RecordLength].values;
  // A length not in the table, such as 441 in a table without it, leaves the list with no
  // selection (−1) while the box still shows the number.
  const auto it = std::find(lengths.begin(), lengths.end(), static_cast<std::int64_t>(n));
  toolbars.Select(ids::kRecordLength,
                  it == lengths.end() ? -1 : static_cast<int>(it - lengths.begin()));
  toolbars.SetText(ids::kRecordLength, std::to_string(n));
}

// Integer arithmetic, so that a whole number of points is never lost to a
// power of ten that binary cannot hold.
std::uint32_t LengthOfXRange(RangeCode code, long fs) {
  // 0x300A at 44100 Hz: 10 × 44100 = 441000. The exponent code 3 runs the second loop once, so
  // 441000 / 1000 = 441. Division truncates.
  long long n = static_cast<long long>(Mantissa(code)) * fs;
  for (int e = ExponentCode(code); e > 4; --e) n *= 1000;
  for (int e = ExponentCode(code); e < 4; ++e) n /= 1000;
  // fs of 0 (a label with no leading number) gives n = 0, which becomes 1 point here.
  return std::max<std::uint32_t>(1, ToPoints(n));
}

// The spectrum's frequency range follows the Nyquist frequency fs / 2.
void FitSpectrumRange(ParameterToolbars& toolbars, const PanelSettings& panel, long fs) {
  const std::int32_t type = SelectedValue(toolbars, panel, ids::kSpectrumType);
  if (type != kAmplitudeSpectrum && type != kPhaseSpectrum) return;
  const std::vector<std::int32_t>& ranges = panel.tables[TableId::SpectrumFrequencyRange].values;
  // Takes the highest-index entry that holds fs / 2. When none does, the spectrum X range keeps
  // its selection.
  for (int i = static_cast<int>(ranges.size()) - 1; i >= 0; --i) {
    const double f = RangeValue(static_cast<RangeCode>(ranges[static_cast<std::size_t>(i)]));
    // Compares fs with twice the range rather than halving fs, so an odd fs loses nothing: 44100 ≤
    // 2 × 50000 accepts "50kH".
    if (static_cast<double>(fs) <= 2.0 * f) {
      toolbars.Select(ids::kSpectrumXRange, i);
      return;
    }
  }
}

void FitXRange(ParameterToolbars& toolbars, const PanelSettings& panel, std::uint32_t n, long fs) {
  // Without a positive frequency the X range keeps its selection and no division by zero happens.
  if (fs <= 0) return;
  const float t = static_cast<float>(n) / static_cast<float>(fs);
  const std::vector<std::int32_t>& ranges = panel.tables[TableId::ScopeXRange].values;
  // Takes the first entry in table order not below t. Past the last entry, the selection stays.
  for (std::size_t i = 0; i < ranges.size(); ++i) {
    if (RangeValue(static_cast<RangeCode>(ranges[i])) >= static_cast<double>(t)) {
      toolbars.Select(ids::kScopeXRange, static_cast<int>(i));
      return;
    }
  }
}

}  // namespace

std::uint32_t CoupleRecordLength(CouplingMode mode, ParameterToolbars& toolbars,
                                 const PanelSettings& panel) {
  const long fs = LeadingInteger(toolbars.SelectedText(ids::kSamplingFrequency));
  std::uint32_t n = 0;
  switch (mode) {
    // Returns before FitXRange, so the X range the user chose is not reselected from the length it
    // produced.
    case CouplingMode::XRange: {
      const auto code = static_cast<RangeCode>(SelectedValue(toolbars, panel, ids::kScopeXRange));
      n = LengthOfXRange(code, fs);
      ShowLength(toolbars, panel, n);
      FitSpectrumRange(toolbars, panel, fs);
      return n;
    }
    case CouplingMode::ListedLength:
      // A listed entry supplies its table value. With no entry selected, the box's typed text is
      // read instead.
      n = toolbars.Control(ids::kRecordLength).selection >= 0
              ? ToPoints(SelectedValue(toolbars, panel, ids::kRecordLength))
              : ToPoints(LeadingInteger(toolbars.Control(ids::kRecordLength).text));
      break;
    case CouplingMode::TypedLength:
      n = ToPoints(LeadingInteger(toolbars.Control(ids::kRecordLength).text));
      break;
  }
  FitXRange(toolbars, panel, n, fs);
  return n;
}

}  // namespace quillon::panel
