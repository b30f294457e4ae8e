#pragma once
// What the paint benchmarks draw on: an instrument whose toolbars ask for
// 96 kHz on both channels, a document of that format with room for a
// record of the length asked, and the picture host of a 1920×1080 screen.
// Each benchmark fills the samples with its own signal.
#include <cstdint>
#include <string>

#include "document/document_host.h"
#include "document/lumetra_doc.h"
#include "instrument/instrument.h"
#include "panel/control_ids.h"
#include "panel/parameter_toolbars.h"
#include "panel/toolbar_parameters.h"
#include "platform/picture_view_host.h"
#include "platform/sim/scripted_ui.h"

namespace quillon::bench {

inline constexpr platform::Size kScreen{1920, 1080};

struct PaintScene : document::DocumentHost {
  void ApplyPanelToFrame() override {}
  void UpdateAllViews() override {}
  void PostCloseDocument() override {}

  PaintScene(std::uint32_t samples, settings::DrawMode mode) : document(instrument, *this) {
    instrument.display.drawMode = mode;
    toolbars.Create(instrument.panel, instrument.display, instrument.trigger, instrument.sampling);
    const auto& rates = toolbars.Control(panel::ids::kSamplingFrequency).items;
    for (std::size_t i = 0; i < rates.size(); ++i) {
      if (rates[i] == "96000H")
        toolbars.Select(panel::ids::kSamplingFrequency, static_cast<int>(i));
    }
    toolbars.Select(panel::ids::kSamplingChannels, 1);
    toolbars.SetText(panel::ids::kRecordLength, std::to_string(samples));
    document.ApplySamplingParameters(panel::SamplingFromToolbars(toolbars, instrument.panel));
    document.sampleCount = samples;
    document.recordDuration = static_cast<float>(samples / 96000.0);
  }

  instrument::Instrument instrument;
  panel::ParameterToolbars toolbars;
  platform::sim::ScriptedUi ui;
  platform::PictureViewHost host{kScreen};
  document::CLumetraDoc document;
};

}  // namespace quillon::bench
