#include "document/frame_alignment.h"

#include <string>

#include "panel/control_ids.h"
#include "panel/number_format.h"

namespace quillon::document {
namespace {

namespace ids = panel::ids;

// The entry whose label starts with the number ("16B" for 16, "44100H" for
// 44100), or −1.
int EntryOfValue(const panel::ParameterToolbars& toolbars, int controlId, long value) {
  const std::vector<std::string>& items = toolbars.Control(controlId).items;
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (panel::LeadingInteger(items[i]) == value) return static_cast<int>(i);
  }
  return -1;
}

void Warn(platform::Ui& ui, const char* message) {
  ui.Message(message, platform::Buttons::Ok, platform::Icon::Warning);
}

}  // namespace

void AlignFrameWithRecord(const CLumetraDoc& doc, panel::ParameterToolbars& toolbars,
                          panel::SamplingParameters& sampling, platform::Ui& ui) {
  toolbars.SetText(ids::kRecordLength, std::to_string(doc.sampleCount));

  switch (doc.channelMask) {
    case 1:
      toolbars.Select(ids::kSamplingChannels, 0);
      toolbars.Enable(ids::kTriggerSource, false);
      break;
    case 2:
      toolbars.Select(ids::kSamplingChannels, 1);
      toolbars.Enable(ids::kTriggerSource, false);
      break;
    case 3:
      toolbars.Select(ids::kSamplingChannels, 1);
      toolbars.Enable(ids::kTriggerSource, true);
      break;
    default: Warn(ui, kTypeNotRecognizedMessage);
  }

  const int bits = doc.channelA.bits;
  if (const int entry = EntryOfValue(toolbars, ids::kSamplingResolution, bits); entry >= 0) {
    toolbars.Select(ids::kSamplingResolution, entry);
    sampling.resolution = bits;
  } else {
    Warn(ui, kResolutionNotRecognizedMessage);
  }

  const std::uint32_t rate = doc.waveHeader.format.samplesPerSec;
  if (const int entry = EntryOfValue(toolbars, ids::kSamplingFrequency, rate); entry >= 0) {
    toolbars.Select(ids::kSamplingFrequency, entry);
    sampling.samplesPerSecond = rate;
  } else {
    Warn(ui, kFrequencyNotRecognizedMessage);
  }
}

}  // namespace quillon::document
