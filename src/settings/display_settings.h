#pragma once
// Display colours and display options, kept for the whole run and stored in
// the configuration file. Colours are 0x00BBGGRR: red in the low byte.
#include <cstdint>

namespace quillon::settings {

using Colour = std::uint32_t;

enum class DrawMode : std::uint16_t {
  AllPoints = 0,          // "Display all data points"
  OnePointPerColumn = 1,  // "Display one data point per vertical raster line"
};

struct DisplaySettings {
  Colour backgroundColor = 0x00FFFFFF;
  Colour channelAColor = 0x00FF0000;
  Colour channelBColor = 0x000000FF;
  Colour gridColor = 0x0000FF00;
  Colour textColor = 0x00006400;
  DrawMode drawMode = DrawMode::OnePointPerColumn;
  bool invertInput = false;
  bool removeDcInSpectrum = true;
  bool recordLengthViaPoint = false;
  bool autoRunAtStartup = true;
};

}  // namespace quillon::settings
