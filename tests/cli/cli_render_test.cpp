// render draws the oscilloscope pane of a record into a PNG picture: the
// grid, the traces in their colours where the signal is, and the labels.
#include <QColor>
#include <QImage>
#include <gtest/gtest.h>

#include "cli_process.h"
#include "support/temp_dir.h"

namespace quillon::cli::testing {
namespace {

class CliRender : public quillon::testing::TempDirTest {};

int CountColour(const QImage& image, const QRect& area, const QColor& colour) {
  int n = 0;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x) n += image.pixelColor(x, y) == colour;
  return n;
}

TEST_F(CliRender, TheScopePictureShowsBothTracesInTheirColoursWhereTheSignalIs) {
  const std::string wav = PathOf("tone.wav");
  const std::string png = PathOf("scope.png");
  // Channel A a full-scale 1 kHz sine, channel B a square of half scale.
  ASSERT_EQ(RunCli("generate -o " + wav + " --channels AB --freq-a 1000 --wave-b Square --freq-b 500 --amp-b 500")
                .status,
            0);
  const testing::Run run = RunCli("render " + wav + " --scope " + png + " --size 800x400 --x-range 5ms");
  ASSERT_EQ(run.status, 0) << run.err;
  const QImage image(QString::fromStdString(png));
  ASSERT_EQ(image.size(), QSize(800, 400));
  const QColor blue(0, 0, 255), red(255, 0, 0), green(0, 255, 0);
  EXPECT_GT(CountColour(image, image.rect(), green), 1000);  // the grid
  // The sine reaches the top and the bottom of the plot; the square sits
  // at half height above and below the middle, never near the edges.
  const int h = image.height();
  EXPECT_GT(CountColour(image, QRect(0, 0, 800, h / 6), blue), 20);
  EXPECT_GT(CountColour(image, QRect(0, h - h / 4, 800, h / 6), blue), 20);
  EXPECT_GT(CountColour(image, QRect(40, h / 4, 720, h / 2), red), 200);
  EXPECT_EQ(CountColour(image, QRect(40, 20, 720, h / 8), red), 0);
}

TEST_F(CliRender, LabelsOfTheListsChooseTheScalesAndABadLabelIsAUsageError) {
  const std::string wav = PathOf("tone.wav");
  ASSERT_EQ(RunCli("generate -o " + wav).status, 0);
  EXPECT_EQ(RunCli("render " + wav + " --scope " + PathOf("a.png") + " --a-range +-500mv --x-mult x2 --type lissajous")
                .status,
            0);
  const testing::Run bad = RunCli("render " + wav + " --scope " + PathOf("b.png") + " --a-range 3v");
  EXPECT_EQ(bad.status, 2);
  EXPECT_FALSE(std::filesystem::exists(PathOf("b.png")));
}

}  // namespace
}  // namespace quillon::cli::testing
