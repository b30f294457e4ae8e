/*
 * Creates the QGuiApplication that painting needs, once per process, unless one already exists.
 */
#include "platform/qt/offscreen_painting.h"

#include <QGuiApplication>
#include <memory>

namespace quillon::platform::qt {

void EnsureOffscreenPainting(const char* program) {
  if (QGuiApplication::instance() != nullptr) return;
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // argc and argv are static because QGuiApplication keeps references to them for as long as it
  // lives.
  static int argc = 1;
  static char* argv[] = {const_cast<char*>(program), nullptr};
  static const std::unique_ptr<QGuiApplication> app = std::make_unique<QGuiApplication>(argc, argv);
}

}  // namespace quillon::platform::qt
