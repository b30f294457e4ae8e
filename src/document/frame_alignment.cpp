#include "document/frame_alignment.h"

#include <string>

#include "panel/control_ids.h"
#include "panel/selected_value.h"

namespace quillon::document {
namespace {

namespace ids = panel::ids;

void Warn(platform::Ui& ui, const char* message) {
  ui.Message(message, platform::Buttons::Ok, platform::Icon::Warning);
}

}  // namespace

void AlignFrameWithRecord(const CLumetraDoc& doc, panel::ParameterToolbars& toolbars,
                          const panel::PanelSettings& panel, panel::SamplingParameters& sampling,
                          platform::Ui& ui) {
  toolbars.SetText(ids::kRecordLength, std::to_string(doc.sampleCount));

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

  const int bits = doc.channelA.bits;
  if (const int entry = panel::EntryOfValue(toolbars, panel, ids::kSamplingResolution, bits);
      entry >= 0) {
    toolbars.Select(ids::kSamplingResolution, entry);
    sampling.resolution = bits;
  } else {
    Warn(ui, kResolutionNotRecognizedMessage);
  }

  const std::uint32_t rate = doc.waveHeader.format.samplesPerSec;
  if (const int entry = panel::EntryOfValue(toolbars, panel, ids::kSamplingFrequency, rate);
      entry >= 0) {
    toolbars.Select(ids::kSamplingFrequency, entry);
    sampling.samplesPerSecond = rate;
  } else {
    Warn(ui, kFrequencyNotRecognizedMessage);
  }
}

}  // namespace quillon::document
