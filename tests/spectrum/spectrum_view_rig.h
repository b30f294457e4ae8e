#pragma once
// A spectrum view on a test record, as the frame sets it up for a file
// opened after start-up: toolbars created from the default panel, the view's
// initial update (ranges fitted to the record), then whatever a test
// chooses in the lists or does with the mouse. The recording canvas measures
// text in 6 × 12 pixel cells.
#include <deque>
#include <string>
#include <vector>

#include "panel/control_ids.h"
#include "panel/parameter_toolbars.h"
#include "platform/sim/fake_view_host.h"
#include "platform/sim/recording_canvas.h"
#include "platform/sim/scripted_ui.h"
#include "settings/spectrum_axis_dialogs.h"
#include "spectrum/spectrum_commands.h"
#include "spectrum/spectrum_selectors.h"
#include "spectrum/spectrum_view.h"
#include "spectrum_test_record.h"

namespace quillon::spectrum::fixtures {

// Answers the axis dialogs from queues; an empty queue cancels.
class ScriptedAxisDialogs : public settings::SpectrumAxisDialogs {
 public:
  bool EditXAxisScale(settings::XAxisScaleChoice& choice) override {
    shownX.push_back(choice);
    if (x.empty()) return false;
    choice = x.front();
    x.pop_front();
    return true;
  }
  bool EditYAxisScale(settings::YAxisScaleChoice& choice) override {
    shownY.push_back(choice);
    if (y.empty()) return false;
    choice = y.front();
    y.pop_front();
    return true;
  }
  std::deque<settings::XAxisScaleChoice> x;
  std::deque<settings::YAxisScaleChoice> y;
  std::vector<settings::XAxisScaleChoice> shownX;  // what each dialog opened with
  std::vector<settings::YAxisScaleChoice> shownY;
};

struct SpectrumViewRig {
  explicit SpectrumViewRig(std::uint32_t rate = 8000, platform::Size client = {547, 400})
      : record(rate), host(client) {}

  // The initial update of a document opened after start-up.
  void Open() {
    toolbars.Create(instrument.panel, instrument.display, instrument.trigger, instrument.sampling);
    view.AttachDocument(&record.doc);
    SpectrumInitialUpdate(context, plot::ViewStart::FitToRecord);
  }

  platform::sim::RecordingCanvas Paint() {
    platform::sim::RecordingCanvas canvas(host.client);
    view.OnDraw(canvas);
    return canvas;
  }

  // A list choice, as the frame passes it on.
  void Choose(int controlId, int index) {
    toolbars.Select(controlId, index);
    if (controlId == panel::ids::kSpectrumType) {
      OnSpectrumTypeChanged(context);
    } else {
      ApplySpectrumSettings(context);
    }
  }
  void ChooseLabel(int controlId, const std::string& label) {
    const auto& items = toolbars.Control(controlId).items;
    for (std::size_t i = 0; i < items.size(); ++i) {
      if (items[i] == label) return Choose(controlId, static_cast<int>(i));
    }
    throw std::invalid_argument("no list entry " + label);
  }
  std::string Selected(int controlId) const { return toolbars.SelectedText(controlId); }

  // The axis options as the dialogs would set them.
  void SetAxes(bool logX, bool dbY, bool normalized) {
    dialogs.x.push_back({logX ? 1 : 0});
    OnSpectrumXScale(context, dialogs);
    dialogs.y.push_back({dbY ? 1 : 0, normalized ? 1 : 0});
    OnSpectrumYScale(context, dialogs);
  }

  const SpectrumViewState& State() const { return view.State(); }
  const platform::Rect& Plot() const { return view.State().plotRect; }
  SpectrumMapping Mapping() { return MappingOf(view.Context()); }

  TestRecord record;
  instrument::Instrument& instrument = record.instrument;
  panel::ParameterToolbars toolbars;
  platform::sim::FakeViewHost host;
  platform::sim::ScriptedUi ui;
  ScriptedAxisDialogs dialogs;
  CLumetraSpectrumView view{toolbars, instrument, host, ui};
  SpectrumContext& context = view.Context();
};

// A sine of amplitude volts at hertz, count samples at rate.
inline std::vector<double> Sine(int count, double hertz, double volts, std::uint32_t rate) {
  return Signal(count, [&](int t) { return volts * std::sin(2 * kPi * hertz * t / rate); });
}

}  // namespace quillon::spectrum::fixtures
