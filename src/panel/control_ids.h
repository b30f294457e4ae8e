#pragma once
// Identifiers of the parameter toolbars' controls, of the commands that
// switch a toolbar for its partner, and of the frame commands that the
// views post. Panel files and command routing use them.

namespace quillon::panel::ids {

// Trigger toolbar
inline constexpr int kTriggerMode = 65010;
inline constexpr int kTriggerSource = 65011;
inline constexpr int kTriggerEdge = 65012;
inline constexpr int kTriggerLevel = 65013;
inline constexpr int kTriggerDelay = 65014;
inline constexpr int kTriggerDelaySpin = 65015;
inline constexpr int kTriggerLevelSpin = 65016;
// Sampling toolbar
inline constexpr int kSamplingChannels = 65017;
inline constexpr int kSamplingFrequency = 65018;
inline constexpr int kSamplingResolution = 65019;
inline constexpr int kRecordLength = 65020;
// Oscilloscope toolbars
inline constexpr int kScopeXRange = 65021;
inline constexpr int kScopeARange = 65022;
inline constexpr int kScopeXMultiplier = 65023;
inline constexpr int kScopeAMultiplier = 65024;
inline constexpr int kScopeALabel = 65026;
inline constexpr int kScopeBRange = 65027;
inline constexpr int kScopeBMultiplier = 65028;
inline constexpr int kScopeType = 65029;
// Spectrum toolbars
inline constexpr int kSpectrumType = 65030;
inline constexpr int kSpectrumALabel = 65032;
inline constexpr int kSpectrumXRange = 65033;
inline constexpr int kSpectrumARange = 65034;
inline constexpr int kSpectrumBRange = 65035;
inline constexpr int kSpectrumBMultiplier = 65036;
inline constexpr int kSpectrumAMultiplier = 65037;
inline constexpr int kSpectrumXMultiplier = 65038;
inline constexpr int kSpectrumFLabel = 65039;
inline constexpr int kFftPoints = 65041;
inline constexpr int kWindowFunction = 65042;

// The first button of each toolbar switches to its partner.
inline constexpr int kShowSampling = 32796;   // on the trigger toolbar
inline constexpr int kShowTrigger = 32797;    // on the sampling toolbar
inline constexpr int kShowScope1 = 32798;     // on oscilloscope toolbar 2
inline constexpr int kShowScope2 = 32799;     // on oscilloscope toolbar 1
inline constexpr int kShowSpectrum1 = 32800;  // on spectrum toolbar 2
inline constexpr int kShowSpectrum2 = 32801;  // on spectrum toolbar 1

// Frame commands the views post: File Close when a view cannot hold its
// arrays, and the spectrum analyzer's axis dialogs from its double taps.
inline constexpr int kFileClose = 57602;
inline constexpr int kSpectrumXScale = 32813;
inline constexpr int kSpectrumYScale = 32814;

}  // namespace quillon::panel::ids
