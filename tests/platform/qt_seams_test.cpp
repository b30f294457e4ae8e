/*
 * Checks three thin adapters between the program and Qt. The first fills the standard message
 * texts' placeholders. The second turns program file filters ("description|pattern|" pairs) into
 * Qt's ";;"-joined filter strings and applies the default-extension rule. The third is a
 * QImage-backed canvas that takes colours as 0x00BBGGRR values. The canvas test must build a
 * QGuiApplication from a made-up argv before it paints.
 */
#include <QGuiApplication>
#include <gtest/gtest.h>

#include "platform/qt/file_filter.h"
#include "platform/qt/qimage_canvas.h"
#include "platform/ui.h"

namespace quillon::platform {
namespace {

TEST(StandardText, FillsTheFrameworksPlaceholders) {
  EXPECT_EQ(StandardText(StandardMessage::SaveChanges, "Untitled"), "Save changes to Untitled?");
  EXPECT_EQ(StandardText(StandardMessage::NumberBetween, "1e-10", "1e11"),
            "Please enter a number between 1e-10 and 1e11.");
  EXPECT_EQ(StandardText(StandardMessage::OutOfMemory), "Out of memory.");
}

TEST(FileFilter, ProgramFiltersBecomeQtFilters) {
  // Each description|pattern pair becomes one Qt entry, and the trailing bar ends the list.
  EXPECT_EQ(qt::ToQtFilter("ADC (*.wav)|*.wav|"), "ADC (*.wav)");
  EXPECT_EQ(qt::ToQtFilter("Tone Config. File (*.tcf)|*.tcf|All Files (*.*)|*.*|"),
            "Tone Config. File (*.tcf);;All Files (*.*)");
  EXPECT_EQ(qt::ToQtFilter("ADC (*.wav)"), "");  // a lone description names no pattern
  // A description without its own parenthesised pattern gets the pattern added: "Panel" with
  // "*.psf" becomes "Panel (*.psf)".
  EXPECT_EQ(qt::ToQtFilter("Panel|*.psf|"), "Panel (*.psf)");
  EXPECT_EQ(qt::WithDefaultExtension("/tmp/a", "wav"), "/tmp/a.wav");
  // A name that already has an extension keeps it, even when it differs from the default.
  EXPECT_EQ(qt::WithDefaultExtension("/tmp/a.txt", "wav"), "/tmp/a.txt");
}

TEST(QImageCanvas, PaintsInTheProgramsColourOrder) {
  int argc = 1;
  char name[] = "test";
  char* argv[] = {name};
  // Fonts and painting need a QGuiApplication. Qt keeps references to argc and argv, so they are
  // locals that live as long as app.
  QGuiApplication app(argc, argv);
  qt::QImageCanvas canvas({40, 20}, QFont());
  canvas.FillRect({0, 0, 40, 20}, 0x00FFFFFF);
  canvas.FillRect({0, 0, 10, 10}, 0x00FF0000);  // blue in 0x00BBGGRR
  canvas.SetPen(PenStyle::Solid, 0x000000FF);   // red
  canvas.MoveTo({20, 15});
  canvas.LineTo({39, 15});
  const QImage& image = canvas.Image();
  // Blue given as 0x00FF0000 reads back as QColor(0, 0, 255), which shows the canvas maps BBGGRR
  // to Qt's RGB.
  EXPECT_EQ(image.pixelColor(5, 5), QColor(0, 0, 255));
  EXPECT_EQ(image.pixelColor(30, 15), QColor(255, 0, 0));
  // A point outside both the blue square and the line keeps the white background.
  EXPECT_EQ(image.pixelColor(30, 5), QColor(255, 255, 255));
}

}  // namespace
}  // namespace quillon::platform
