/*
 * Brings the sampling toolbar in line with a loaded record. The record length box and the channel
 * list are set straight from the document. Resolution and rate go through SelectEntryOfValue,
 * which selects the matching entry or else warns and keeps the old one. Only a match is copied
 * into the shared sampling parameters.
 */
#include "document/frame_alignment.h"

#include <cstdint>
#include <string>

#include "panel/control_ids.h"
#include "panel/selected_value.h"

namespace quillon::document {
namespace {

namespace ids = panel::ids;

void Warn(platform::Ui& ui, const char* message) {
  ui.Message(message, platform::Buttons::Ok, platform::Icon::Warning);
}

// Selects the list's entry for the record's value; a value the list lacks
// is warned about and leaves the list as it is. Returns whether it matched.
bool SelectEntryOfValue(panel::ParameterToolbars& toolbars, const panel::PanelSettings& panel,
                        int controlId, std::int64_t value, platform::Ui& ui,
                        const char* notRecognized) {
  // A negative entry means the list has no entry holding this value.
  const int entry = panel::EntryOfValue(toolbars, panel, controlId, value);
  if (entry < 0) {
    Warn(ui, notRecognized);
    return false;
  }
  toolbars.Select(controlId, entry);
  return true;
}

}  // namespace

void AlignFrameWithRecord(const CLumetraDoc& doc, panel::ParameterToolbars& toolbars,
                          const panel::PanelSettings& panel, panel::SamplingParameters& sampling,
                          platform::Ui& ui) {
  toolbars.SetText(ids::kRecordLength, std::to_string(doc.sampleCount));

  // A trigger source can be chosen only for a two-channel record. An unknown mask only warns and
  // leaves the list and the trigger source as they were.
  switch (doc.channelMask) {
    case panel::ChannelMask::A:
      toolbars.Select(ids::kSamplingChannels, 0);
      toolbars.Enable(ids::kTriggerSource, false);
      break;
    case panel::ChannelMask::B:
      toolbars.Select(ids::kSamplingChannels, 1);
      toolbars.Enable(ids::kTriggerSource, false);
      break;
    case panel::ChannelMask::AB:
      toolbars.Select(ids::kSamplingChannels, 1);
      toolbars.Enable(ids::kTriggerSource, true);
      break;
    default: Warn(ui, kTypeNotRecognizedMessage);
  }

  // Channel A's resolution stands for both channels.
  const int bits = doc.channelA.bits;
  if (SelectEntryOfValue(toolbars, panel, ids::kSamplingResolution, bits, ui,
                         kResolutionNotRecognizedMessage)) {
    sampling.resolution = bits;
  }

  const std::uint32_t rate = doc.waveHeader.format.samplesPerSec;
  if (SelectEntryOfValue(toolbars, panel, ids::kSamplingFrequency, rate, ui,
                         kFrequencyNotRecognizedMessage)) {
    sampling.samplesPerSecond = rate;
  }
}

}  // namespace quillon::document
