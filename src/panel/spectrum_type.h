#pragma once
// What the spectrum analyzer computes, as its type list selects it. The
// panel's spectrum lists change with it, so it lives with the panel.
namespace quillon::panel {

enum class SpectrumType {
  kAms = 0,  // "AMS": RMS amplitude per frequency bin, volts
  kPhs = 1,  // "PHS": phase per frequency bin, degrees
  kAcr = 2,  // "ACR": normalised auto-correlation per lag
  kCcr = 3,  // "CCR": normalised cross-correlation of A with B
};

inline constexpr int kSpectrumTypeCount = 4;

// The correlations have lags on their X axis instead of frequencies.
constexpr bool IsCorrelation(SpectrumType type) {
  return type == SpectrumType::kAcr || type == SpectrumType::kCcr;
}

}  // namespace quillon::panel
