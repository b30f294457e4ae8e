#pragma once
// Pictures of the four main buttons, drawn rather than shipped so that they
// follow the desktop's colours and scale.
#include <QIcon>

namespace quillon::app {

enum class ButtonPicture { RunStopInput, Oscilloscope, SpectrumAnalyzer, RunStopOutput };

QIcon MakeButtonIcon(ButtonPicture picture, const QColor& ink);

}  // namespace quillon::app
