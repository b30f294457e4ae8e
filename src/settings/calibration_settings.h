#pragma once
// Voltages, in millivolts, that correspond to full scale of the sound input
// and output at 8 and 16 bits.

namespace quillon::settings {

struct CalibrationSettings {
  float inputMax8 = 1000.0f;
  float inputMax16 = 1000.0f;
  float outputMax8 = 1000.0f;
  float outputMax16 = 1000.0f;

  // Input full scale for a resolution; 0 for a resolution the input has no
  // calibration for (the document then falls back to ±1 V).
  float InputMax(int bits) const { return bits == 8 ? inputMax8 : bits == 16 ? inputMax16 : 0.0f; }
};

}  // namespace quillon::settings
