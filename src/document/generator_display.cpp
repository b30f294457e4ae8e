/*
 * Puts the generator's format into the sampling toolbar and its tables, and copies played audio
 * into the document. SelectValue searches a table's values and, on a match, moves both the list's
 * selection and the table's current index. A value that is not found changes nothing.
 */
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

}  // namespace

void SelectGeneratorSampling(panel::ParameterToolbars& toolbars, instrument::Instrument& instrument,
                             const platform::PcmFormat& format) {
  panel::ValueTables& t = instrument.panel.tables;
  SelectValue(toolbars, t[TableId::SamplingFrequency], ids::kSamplingFrequency,
              static_cast<std::int32_t>(format.samplesPerSec));
  SelectValue(toolbars, t[TableId::SamplingResolution], ids::kSamplingResolution,
              format.bitsPerSample);
  SelectValue(toolbars, t[TableId::SamplingChannels], ids::kSamplingChannels,
              format.channels == 2 ? 1 : 0);

  const panel::ValueTable& rates = t[TableId::SamplingFrequency];
  // The rate is read back from the list. When the generator's rate had no entry, the record length
  // follows the rate still selected. For example, 44100 selected gives a 44100-point record, one
  // second.
  const int rateIndex = toolbars.Control(ids::kSamplingFrequency).selection;
  if (rateIndex >= 0 && rateIndex < rates.Count()) {
    const std::int32_t points = rates.values[static_cast<std::size_t>(rateIndex)];
    panel::ValueTable& length = t[TableId::RecordLength];
    length.current = points;
    toolbars.Select(ids::kRecordLength, IndexOfValue(length, points));
    // The text is set as well, so the box shows the number even when the length list has no such
    // entry.
    toolbars.SetText(ids::kRecordLength, std::to_string(points));
  }

  SelectValue(toolbars, t[TableId::TriggerMode], ids::kTriggerMode, 0);
  instrument.trigger.mode = panel::TriggerMode::None;
}

void ShowBufferInDocument(CLumetraDoc& doc, std::span<const std::uint8_t> frames,
                          const platform::PcmFormat& format, int scopeType) {
  if (format.blockAlign == 0) return;
  // The whole buffer is passed as a single part with an empty second one; frames beyond the
  // record's length are dropped.
  doc.TakeNewRecord(doc.CopyPcmFrames(frames, {}, format, false), scopeType);
}

}  // namespace quillon::document
