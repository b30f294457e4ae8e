// Qt has no query for the Caps Lock state; the X server keeps it as a
// keyboard indicator.
#include <QGuiApplication>

#include "platform/qt/qt_ui.h"

#if __has_include(<X11/XKBlib.h>)
#include <X11/XKBlib.h>
#define QUILLON_HAVE_X11 1
#endif

namespace quillon::platform::qt {

bool X11CapsLockOn() {
#ifdef QUILLON_HAVE_X11
  auto* app = qGuiApp;
  if (app == nullptr) return false;
  auto* x11 = app->nativeInterface<QNativeInterface::QX11Application>();
  if (x11 == nullptr || x11->display() == nullptr) return false;
  unsigned int state = 0;
  if (XkbGetIndicatorState(x11->display(), XkbUseCoreKbd, &state) != Success) return false;
  return (state & 0x01) != 0;  // the first indicator is Caps Lock
#else
  return false;
#endif
}

}  // namespace quillon::platform::qt
