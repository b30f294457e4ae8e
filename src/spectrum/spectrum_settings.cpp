#include "spectrum/spectrum_settings.h"

namespace quillon::spectrum {
namespace {

bool HoldsA(std::uint8_t channelMask) { return channelMask == 1 || channelMask == 3; }
bool HoldsB(std::uint8_t channelMask) { return channelMask == 2 || channelMask == 3; }

int WindowFor(int type, int window) {
  return type == kAms && window >= kRec && window <= kBla ? window : kRec;
}

}  // namespace

bool IsValidPoints(int points) {
  return points >= kMinPoints && points <= kMaxPoints && (points & (points - 1)) == 0;
}

bool IsValid(const SpectrumSettings& settings) {
  return IsValidPoints(settings.points) && settings.type >= kAms && settings.type <= kCcr &&
         settings.window >= kRec && settings.window <= kBla;
}

SpectrumSettings SettingsForNewDocument(int type, std::uint8_t channelMask, int points, int window,
                                        bool removeDc) {
  SpectrumSettings s;
  s.type = type == kCcr && channelMask != 3 ? kAms : type;
  s.points = points;
  s.window = WindowFor(s.type, window);
  s.channelAOn = HoldsA(channelMask);
  s.channelBOn = HoldsB(channelMask) && s.type != kCcr;
  s.removeDc = removeDc;
  return s;
}

}  // namespace quillon::spectrum
