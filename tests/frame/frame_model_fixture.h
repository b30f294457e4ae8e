#pragma once
// A frame model on fresh program-wide records and toolbars, with a fake
// window, a scripted Ui and a virtual-time scheduler; files go to a
// temporary folder.
#include <gtest/gtest.h>

#include "document/document_host.h"
#include "frame/fake_frame_window.h"
#include "frame/frame_model.h"
#include "platform/sim/scripted_ui.h"
#include "platform/sim/sim_scheduler.h"
#include "support/temp_dir.h"

namespace quillon::frame {

class FrameModelTest : public quillon::testing::TempDirTest {
 protected:
  FrameModelTest() {
    toolbars.Create(instrument.panel, instrument.display, instrument.trigger, instrument.sampling);
    toolbars.SetHandler(&model);
  }
  bool Visible(panel::ToolbarId id) const { return toolbars.Toolbar(id).visible; }

  instrument::Instrument instrument;
  panel::ParameterToolbars toolbars;
  FakeFrameWindow window;
  platform::sim::ScriptedUi ui;
  platform::sim::SimScheduler scheduler;
  FrameModel model{toolbars, instrument, window, {ui, scheduler, PathOf("")}};
};

// The document's requests reach the model, as the window passes them on.
struct ModelDocumentHost : document::DocumentHost {
  explicit ModelDocumentHost(FrameModel& model) : model(model) {}
  void ApplyPanelToFrame() override { model.ApplyPanelToFrame(); }
  void UpdateAllViews() override {}
  void PostCloseDocument() override { model.PostCloseDocument(); }
  FrameModel& model;
};

}  // namespace quillon::frame
