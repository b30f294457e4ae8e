/*
 * Checks spectrum computation settings for valid values, and builds a new document's starting
 * settings from its channel mask, falling back from CCR to AMS when the record lacks either
 * channel.
 */
#include "spectrum/spectrum_settings.h"

namespace quillon::spectrum {
namespace {

int WindowFor(SpectrumType type, int window) {
  return type == kAms && window >= kRec && window <= kBla ? window : kRec;
}

}  // namespace

bool IsValidPoints(int points) {
  // A power of two has a single bit set, so points & (points − 1) is 0: 512 & 511 = 0, but 384 &
  // 383 = 256.
  return points >= kMinPoints && points <= kMaxPoints && (points & (points - 1)) == 0;
}

bool IsValid(const SpectrumSettings& settings) {
  return IsValidPoints(settings.points) && static_cast<int>(settings.type) >= 0 &&
         static_cast<int>(settings.type) < panel::kSpectrumTypeCount && settings.window >= kRec &&
         settings.window <= kBla;
}

SpectrumSettings SettingsForNewDocument(SpectrumType type, panel::ChannelMask channelMask,
                                        int points, int window, bool removeDc) {
  SpectrumSettings s;
  // The type is settled first because both the window and channel B depend on the final type.
  s.type = type == kCcr && !panel::IsStereo(channelMask) ? kAms : type;
  s.points = points;
  s.window = WindowFor(s.type, window);
  s.channelAOn = panel::HasA(channelMask);
  s.channelBOn = panel::HasB(channelMask) && s.type != kCcr;
  s.removeDc = removeDc;
  return s;
}

}  // namespace quillon::spectrum
