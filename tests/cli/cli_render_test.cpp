// render draws the oscilloscope and spectrum analyzer panes of a record into
// PNG pictures: the grid, the traces in their colours where the signal is,
// and the labels; options take the lists' labels and a wrong one writes nothing.
#include <gtest/gtest.h>
#include <QColor>
#include <QImage>

#include <cstdlib>
#include <filesystem>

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
  ASSERT_EQ(RunCli("generate -o " + wav +
                   " --channels AB --freq-a 1000 --wave-b Square --freq-b 500 --amp-b 500")
                .status,
            0);
  const testing::Run run =
      RunCli("render " + wav + " --scope " + png + " --size 800x400 --x-range 5ms");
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
  EXPECT_EQ(RunCli("render " + wav + " --scope " + PathOf("a.png") +
                   " --a-range +-500mv --x-mult x2 --type lissajous")
                .status,
            0);
  const testing::Run bad =
      RunCli("render " + wav + " --scope " + PathOf("b.png") + " --a-range 3v");
  EXPECT_EQ(bad.status, 2);
  EXPECT_FALSE(std::filesystem::exists(PathOf("b.png")));
}

TEST_F(CliRender, TheSpectrumPictureShowsEachChannelsPeakInTheColumnOfItsFrequency) {
  if (std::system("command -v sox >/dev/null") != 0) GTEST_SKIP() << "sox is not installed";
  const std::string wav = PathOf("two.wav");
  // A 1 kHz sine on channel A, 3 kHz on B, written by sox.
  ASSERT_EQ(std::system(
                ("sox -n -r 48000 -c 2 -b 16 " + wav + " synth 0.5 sine 1000 sine 3000 2>/dev/null")
                    .c_str()),
            0);
  const std::string png = PathOf("spectrum.png");
  const testing::Run run = RunCli("render " + wav + " --spectrum " + png +
                                  " --size 1000x500 --fft 4096 --sx-range 5kH --normalized off");
  ASSERT_EQ(run.status, 0) << run.err;
  const QImage image(QString::fromStdString(png));
  ASSERT_EQ(image.size(), QSize(1000, 500));
  // The highest pixel of each colour sits in the column of its tone on the
  // 5 kHz axis: 1/5 and 3/5 of the plot from its left edge.
  const auto highest = [&](const QColor& colour) {
    for (int y = 30; y < image.height(); ++y)
      for (int x = 30; x < image.width() - 30; ++x)
        if (image.pixelColor(x, y) == colour) return x;
    return -1;
  };
  const QColor blue(0, 0, 255), red(255, 0, 0), green(0, 255, 0);
  // The plot's frame: the outermost grid pixels of the middle row.
  int x0 = -1, x1 = -1;
  for (int x = 0; x < image.width(); ++x) {
    if (image.pixelColor(x, image.height() / 2) != green) continue;
    if (x0 < 0) x0 = x;
    x1 = x;
  }
  ASSERT_GT(x1 - x0, 700);
  EXPECT_NEAR(highest(blue), x0 + 0.2 * (x1 - x0), 3);
  EXPECT_NEAR(highest(red), x0 + 0.6 * (x1 - x0), 3);
}

TEST_F(CliRender, SpectrumOptionsTakeTheLabelsOfTheChosenType) {
  const std::string wav = PathOf("tone.wav");
  ASSERT_EQ(RunCli("generate -o " + wav + " --seconds 1").status, 0);
  const std::string png = PathOf("s.png");
  EXPECT_EQ(RunCli("render " + wav + " --spectrum " + png +
                   " --spectrum-type ACR --sx-range +-20ms --sa-mult x2")
                .status,
            0);
  EXPECT_TRUE(std::filesystem::exists(png));
  std::filesystem::remove(png);
  struct Case {
    const char* options;
    const char* says;
  };
  const Case cases[] = {
      {"--spectrum-type ACR --sx-range 5kH",
       "--sx-range takes one of \xC2\xB1"
       "100\xCE\xBCs"},
      {"--spectrum-type CCR",
       "--spectrum-type takes one of AMS, PHS, ACR"},  // a one-channel record
      {"--spectrum-type PHS --window HAN", "--window is not available"},
      {"--spectrum-type PHS --db", "--db applies to --spectrum-type AMS only"},
      {"--sa-range 1v", "--sa-range takes one of Off, 1"},  // normalised unless --normalized off
      {"--log maybe", "--log takes on or off"},
  };
  for (const Case& c : cases) {
    const testing::Run bad = RunCli("render " + wav + " --spectrum " + png + " " + c.options);
    EXPECT_EQ(bad.status, 2) << c.options;
    EXPECT_NE(bad.err.find(c.says), std::string::npos) << c.options << ": " << bad.err;
    EXPECT_FALSE(std::filesystem::exists(png)) << c.options;
  }
  const testing::Run alone =
      RunCli("render " + wav + " --scope " + PathOf("o.png") + " --fft 1024");
  EXPECT_EQ(alone.status, 2);
  EXPECT_NE(alone.err.find("--fft needs --spectrum OUT.png"), std::string::npos) << alone.err;
  EXPECT_FALSE(std::filesystem::exists(PathOf("o.png")));
}

}  // namespace
}  // namespace quillon::cli::testing
