#include "spectrum/spectrum_settings.h"

#include <algorithm>
#include <climits>
#include <string>

#include "panel/control_ids.h"
#include "panel/number_format.h"

namespace quillon::spectrum {
namespace {

bool HoldsA(std::uint8_t channelMask) { return channelMask == 1 || channelMask == 3; }
bool HoldsB(std::uint8_t channelMask) { return channelMask == 2 || channelMask == 3; }

bool RangeOn(const panel::ParameterToolbars& toolbars, int controlId) {
  const std::string label = toolbars.SelectedText(controlId);
  return !label.empty() && label != "Off";
}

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

SpectrumSettings ReadSpectrumSettings(const panel::ParameterToolbars& toolbars,
                                      const settings::DisplaySettings& display) {
  namespace ids = panel::ids;
  SpectrumSettings s;
  const long points = panel::LeadingInteger(toolbars.SelectedText(ids::kFftPoints));
  s.points = static_cast<int>(std::clamp<long>(points, INT_MIN, INT_MAX));
  const int type = toolbars.Control(ids::kSpectrumType).selection;
  s.type = type >= kAms && type <= kCcr ? type : kAms;
  s.window = WindowFor(s.type, toolbars.Control(ids::kWindowFunction).selection);
  s.channelAOn = RangeOn(toolbars, ids::kSpectrumARange);
  s.channelBOn = RangeOn(toolbars, ids::kSpectrumBRange);
  s.removeDc = display.removeDcInSpectrum;
  return s;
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
