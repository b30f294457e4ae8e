#include "document/generator_display.h"

#include <algorithm>
#include <limits>
#include <string>

#include "panel/control_ids.h"
#include "panel/number_format.h"
#include "panel/value_table.h"

namespace quillon::document {
namespace {

namespace ids = panel::ids;
using panel::TableId;

int IndexOfValue(const panel::ValueTable& table, std::int32_t value) {
  const auto it = std::find(table.values.begin(), table.values.end(), value);
  return it == table.values.end() ? -1 : static_cast<int>(it - table.values.begin());
}

void SelectValue(panel::ParameterToolbars& toolbars, panel::ValueTable& table, int controlId,
                 std::int32_t value) {
  const int index = IndexOfValue(table, value);
  if (index < 0) return;
  toolbars.Select(controlId, index);
  table.current = index;
}

std::uint16_t Count(const std::uint8_t* sample, bool sixteenBits) {
  if (!sixteenBits) return sample[0];
  // s + 32768 modulo 65536 flips the sign bit of the little-endian sample.
  return static_cast<std::uint16_t>((sample[0] | sample[1] << 8) ^ 0x8000);
}

}  // namespace

void SelectGeneratorSampling(panel::ParameterToolbars& toolbars, panel::Instrument& instrument,
                             const platform::PcmFormat& format) {
  panel::ValueTables& t = instrument.panel.tables;
  SelectValue(toolbars, t[TableId::SamplingFrequency], ids::kSamplingFrequency,
              static_cast<std::int32_t>(format.samplesPerSec));
  SelectValue(toolbars, t[TableId::SamplingResolution], ids::kSamplingResolution,
              format.bitsPerSample);
  SelectValue(toolbars, t[TableId::SamplingChannels], ids::kSamplingChannels,
              format.channels == 2 ? 1 : 0);

  const panel::ValueTable& rates = t[TableId::SamplingFrequency];
  const int rateIndex = toolbars.Control(ids::kSamplingFrequency).selection;
  if (rateIndex >= 0 && rateIndex < rates.Count()) {
    const std::int32_t points = rates.values[static_cast<std::size_t>(rateIndex)];
    panel::ValueTable& length = t[TableId::RecordLength];
    length.current = points;
    toolbars.Select(ids::kRecordLength, IndexOfValue(length, points));
    toolbars.SetText(ids::kRecordLength, std::to_string(points));
  }

  SelectValue(toolbars, t[TableId::TriggerMode], ids::kTriggerMode, 0);
  instrument.trigger.mode = 0;
}

void DescribeGeneratedRecord(CLumetraDoc& doc, const panel::ParameterToolbars& toolbars,
                             const platform::PcmFormat& format) {
  const long points = panel::LeadingInteger(toolbars.Control(ids::kRecordLength).text);
  doc.DescribeGeneratedRecord(
      format, static_cast<std::uint32_t>(
                  std::clamp<long>(points, 1, std::numeric_limits<std::uint32_t>::max())));
}

void ShowBufferInDocument(CLumetraDoc& doc, std::span<const std::uint8_t> frames,
                          const platform::PcmFormat& format, int scopeType) {
  if (format.blockAlign == 0) return;
  const bool stereo = format.channels == 2;
  const bool sixteenBits = format.bitsPerSample > 8;
  const std::size_t sampleBytes = static_cast<std::size_t>(BytesPerSample(format.bitsPerSample));
  std::size_t n = std::min(frames.size() / format.blockAlign, doc.channelA.samples.size());
  if (stereo) n = std::min(n, doc.channelB.samples.size());

  for (std::size_t i = 0; i < n; ++i) {
    const std::uint8_t* frame = frames.data() + i * format.blockAlign;
    doc.channelA.samples[i] = Count(frame, sixteenBits);
    if (stereo) doc.channelB.samples[i] = Count(frame + sampleBytes, sixteenBits);
  }
  doc.SetModifiedFlag();
  doc.sampleCount = static_cast<std::uint32_t>(n);
  doc.ComputeStatistics(scopeType);
}

}  // namespace quillon::document
