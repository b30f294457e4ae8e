/*
 * Supports drawing panes without a window: offscreen Qt painting, the picture size from --size,
 * and PNG output written in one piece.
 */
#include "cli/picture_output.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <charconv>
#include <span>

#include "cli/cli_error.h"
#include "platform/atomic_file.h"
#include "platform/qt/offscreen_painting.h"

namespace quillon::cli {

void SetUpPainting() { platform::qt::EnsureOffscreenPainting("quillon-cli"); }

platform::Size PictureSize(const Arguments& args) {
  const std::string text = args.Value("--size").value_or(kDefaultPictureSize);
  const auto x = text.find('x');
  int w = 0, h = 0;
  const bool ok =
      x != std::string::npos &&
      std::from_chars(text.data(), text.data() + x, w).ec == std::errc() &&
      std::from_chars(text.data() + x + 1, text.data() + text.size(), h).ec == std::errc();
  // "960x540" splits at the first x into 960 and 540; text with no x, a side that fails to parse,
  // or a side outside 100 to 8000, such as "50x540", is a usage error.
  if (!ok || w < 100 || h < 100 || w > 8000 || h > 8000) {
    throw UsageError("--size takes WxH, each from 100 to 8000 pixels");
  }
  return {w, h};
}

void WritePng(platform::qt::QImageCanvas& canvas, const std::string& path) {
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  // The PNG is encoded into memory first, so a failed encoding never touches the target file;
  // either failure gives the same error.
  const bool encoded = canvas.Image().save(&buffer, "PNG");
  if (!encoded ||
      !platform::WriteFileAtomically(path, std::span<const char>(png.constData(), png.size()))) {
    throw CliError("The picture could not be written to " + path + ".");
  }
}

}  // namespace quillon::cli
