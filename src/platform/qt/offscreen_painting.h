#pragma once
// Painting without a window (the CLI's pictures, the benchmarks): text drawn
// into an image still needs Qt's font machinery, which needs an application
// object. This makes one, on the offscreen platform unless QT_QPA_PLATFORM
// names another, once for the whole process.
namespace quillon::platform::qt {

// program: the name the application object carries. Call before drawing.
void EnsureOffscreenPainting(const char* program);

}  // namespace quillon::platform::qt
