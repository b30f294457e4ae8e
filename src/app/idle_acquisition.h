#pragma once
// Acquisition as it stands until the capture engine runs on the sound input:
// always stopped, and Run/Stop has nothing to start.
#include "acquisition/acquisition_control.h"

namespace quillon::app {

class IdleAcquisition : public acquisition::AcquisitionControl {
 public:
  bool Running() const override { return false; }
  bool RestartPending() const override { return false; }
  void RunStop() override {}
};

}  // namespace quillon::app
