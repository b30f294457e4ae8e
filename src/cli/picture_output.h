#pragma once
// What render needs to draw a pane without a window: Qt's painting set up
// offscreen, the picture size from --size, and the PNG written whole.
#include <string>

#include "cli/arguments.h"
#include "platform/canvas.h"
#include "platform/qt/qimage_canvas.h"

namespace quillon::cli {

// Qt's painting without a window (platform/qt/offscreen_painting.h). Call
// before drawing.
void SetUpPainting();

inline constexpr char kDefaultPictureSize[] = "960x540";

// --size WxH (kDefaultPictureSize when not given), each side 100 to 8000 pixels; a usage
// error otherwise.
platform::Size PictureSize(const Arguments& args);

// Written beside the target and renamed, so a failed write leaves no half
// picture; throws CliError when the picture cannot be written.
void WritePng(platform::qt::QImageCanvas& canvas, const std::string& path);

}  // namespace quillon::cli
