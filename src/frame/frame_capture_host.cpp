#include "frame/frame_capture_host.h"

#include "acquisition/record_gap.h"
#include "frame/frame_model.h"

namespace quillon::frame {

bool FrameCaptureHost::ScopeShown() const { return model_.ScopeShown(); }

bool FrameCaptureHost::SpectrumShown() const { return model_.SpectrumShown(); }

void FrameCaptureHost::ShowNewRecord() {
  window_.ViewsTakeNewRecord();
  window_.UpdateAllViews();
}

void FrameCaptureHost::PostCloseDocument() { model_.PostCloseDocument(); }

void FrameCaptureHost::RecordsDropped(std::uint64_t total) {
  window_.ShowSoundStatus(acquisition::DroppedRecordsText(total));
}

// The status line stays through a run that dropped records, so that the
// count is still there to read when the user stops it. A run (or a restart
// for new parameters) averages only its own records.
void FrameCaptureHost::CaptureStateChanged() {
  window_.UpdateCommandUi();
  if (window_.CaptureRunning()) window_.RestartSpectrumAveraging();
  if (window_.CaptureRunning() && window_.DroppedRecords() == 0) window_.HideSoundStatus();
}

}  // namespace quillon::frame
