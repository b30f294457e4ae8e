#pragma once
// What the main frame needs of acquisition: whether it runs, whether a
// restart after a parameter change is pending, and the Run/Stop command.
// Called on the user interface thread only.

namespace quillon::acquisition {

class AcquisitionControl {
 public:
  virtual ~AcquisitionControl() = default;
  virtual bool Running() const = 0;
  virtual bool RestartPending() const = 0;
  // Starts acquisition when it is stopped, stops it when it runs.
  virtual void RunStop() = 0;
};

}  // namespace quillon::acquisition
