/*
 * Tests the waveform library reader. It takes text lines of three comma-separated numbers; the
 * second number of each line goes to array a and the third to array b. ParseWaveformLibrary works
 * on a string and reports whether it stopped early or failed. LoadWaveformLibrary reads a file,
 * clears the library on failure, and updates the source file name only on success. Points makes
 * valid input whose last b value is minus the last index, so a test can check that the final point
 * was stored.
 */
#include "generator/waveform_library_file.h"

#include <gtest/gtest.h>

#include <string>

#include "support/temp_dir.h"

namespace quillon::generator {
namespace {

// n points "i,i,-i" for i = 0 … n − 1.
std::string Points(int n) {
  std::string text;
  // The first number is ignored by the parser; a gets i and b gets −i.
  for (int i = 0; i < n; ++i)
    text += std::to_string(i) + "," + std::to_string(i) + ",-" + std::to_string(i) + "\n";
  return text;
}

TEST(WaveformLibraryFile, ReadsTheSecondAndThirdNumberOfEachLine) {
  WaveformLibrary library;
  // The first column plays no part: the line "1,1,0" gives a[1] = 1 and b[1] = 0.
  const LibraryLoadResult result = ParseWaveformLibrary("0,0,1\n1,1,0\n2,0,-1\n", library);
  ASSERT_TRUE(result.ok());
  EXPECT_FALSE(result.stoppedEarly);
  ASSERT_EQ(library.pointCount, 3u);
  EXPECT_EQ(library.a[0], 0.0f);
  EXPECT_EQ(library.a[1], 1.0f);
  EXPECT_EQ(library.a[2], 0.0f);
  EXPECT_EQ(library.b[0], 1.0f);
  EXPECT_EQ(library.b[1], 0.0f);
  EXPECT_EQ(library.b[2], -1.0f);
}

TEST(WaveformLibraryFile, PointCountsAndArraySizes) {
  struct Case {
    std::string text;
    std::size_t pointCount;
    std::size_t arraySize;
  };
  // The arrays never hold fewer than 1024 entries; above that they grow to exactly the point
  // count, as 1025 shows.
  const Case cases[] = {
      {Points(2), 2, 1024},
      {Points(2) + "\n", 2, 1024},         // a trailing empty line
      {Points(2) + "\r\n \n\n", 2, 1024},  // and more whitespace
      {"0,0,0\n1,1,-1", 2, 1024},          // no final line end
      {Points(1024), 1024, 1024},
      {Points(1025), 1025, 1025},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pointCount);
    WaveformLibrary library;
    EXPECT_TRUE(ParseWaveformLibrary(c.text, library).ok());
    EXPECT_EQ(library.pointCount, c.pointCount);
    EXPECT_EQ(library.a.size(), c.arraySize);
    EXPECT_EQ(library.b.size(), c.arraySize);
    // The last point's b of −(count − 1) shows the final line was stored, while a trailing blank
    // line or a missing final line end adds no point.
    EXPECT_EQ(library.b[c.pointCount - 1], -float(c.pointCount - 1));
  }
}

TEST(WaveformLibraryFile, FewerThanTwoPointsDropTheLibrary) {
  // In the last text "bad" ends the data after one point, so the valid third line is never reached
  // and one point is too few.
  for (const char* text : {"", "\n", "0,0,1\n", "0,0,1\nbad\n2,0,-1\n"}) {
    SCOPED_TRACE(text);
    WaveformLibrary library;
    // A five-point library is loaded first, so the check below shows that a failed parse resets
    // pointCount to 0 rather than keeping the old library.
    ASSERT_TRUE(ParseWaveformLibrary(Points(5), library).ok());
    EXPECT_EQ(ParseWaveformLibrary(text, library).error, kTooFewLibraryPointsMessage);
    EXPECT_EQ(library.pointCount, 0u);
  }
}

// The line between two points and one point after them either is a point of
// its own or ends the data.
TEST(WaveformLibraryFile, ALineThatIsNotThreeNumbersEndsTheData) {
  struct Case {
    const char* line;
    bool matches;
  };
  const Case cases[] = {
      {"  -1.5e-3, +2.5E+2,\t.5 \r", true},
      {"1.,2e0,-0", true},
      {"\r", true},       // a blank line is passed over
      {"1 ,2,3", false},  // the comma must follow the number
      {"1,2", false},
      {"1,2,", false},
      {"1,2,3,4", false},
      {"1,2,3x", false},
      {"1,2,3e", false},
      {"1,2,.", false},
      {"1,2,+", false},
      {"1,2,1e39", false},  // beyond float
      {"1,2,1e-50", false},
      {"1,2,inf", false},
      {"1,2,nan", false},
      {"0x10,1,2", false},
      {"1;2;3", false},
      {"1,2,--3", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    WaveformLibrary library;
    const LibraryLoadResult result =
        ParseWaveformLibrary(std::string("0,0,1\n1,1,0\n") + c.line + "\n7,7,7\n", library);
    ASSERT_TRUE(result.ok());
    EXPECT_EQ(result.stoppedEarly, !c.matches);
    // A line of only "\r" matches as blank but adds no point.
    const bool point = c.matches && c.line[0] != '\r';
    EXPECT_EQ(library.pointCount, point ? 4u : c.matches ? 3u : 2u);
  }
}

TEST(WaveformLibraryFile, NumbersReadAsFloatsWhateverTheirForm) {
  WaveformLibrary library;
  // No line of three numbers means no points at all, which is refused.
  ASSERT_TRUE(ParseWaveformLibrary("x,x,x\n", library).error.has_value());
  // Spaces before a number, a leading '+', and 1E-45, which is still a nonzero float, are all
  // accepted.
  ASSERT_TRUE(ParseWaveformLibrary("9, -1.5e-3,+250\n8,0.1,1E-45\n", library).ok());
  // The expected values are float literals, so each number is stored as the float nearest its
  // text.
  EXPECT_EQ(library.a[0], -1.5e-3f);
  EXPECT_EQ(library.b[0], 250.0f);
  EXPECT_EQ(library.a[1], 0.1f);
  EXPECT_EQ(library.b[1], 1e-45f);
}

class WaveformLibraryOnDisk : public testing::TempDirTest {};

TEST_F(WaveformLibraryOnDisk, LoadingReplacesTheLibraryAndSetsTheSourceFileName) {
  WaveformLibrary library;
  GeneratorSettings settings;
  // first.wfl holds three points and second.wfl two, so the counts tell which file was loaded
  // last.
  WriteText(PathOf("first.wfl"), Points(3));
  WriteText(PathOf("second.wfl"), "0,5,6\n1,7,8\n");

  EXPECT_EQ(LoadWaveformLibrary(PathOf("first.wfl"), library, settings), std::nullopt);
  EXPECT_EQ(library.pointCount, 3u);
  EXPECT_EQ(settings.sourceFileName, PathOf("first.wfl"));

  // The second load replaces the whole library: the count drops from 3 to 2 and a[1] takes the new
  // value.
  EXPECT_EQ(LoadWaveformLibrary(PathOf("second.wfl"), library, settings), std::nullopt);
  EXPECT_EQ(library.pointCount, 2u);
  EXPECT_EQ(library.a[1], 7.0f);
  EXPECT_EQ(settings.sourceFileName, PathOf("second.wfl"));
}

TEST_F(WaveformLibraryOnDisk, AFailedLoadLeavesNoLibraryAndTheSourceFileName) {
  WaveformLibrary library;
  GeneratorSettings settings;
  WriteText(PathOf("good.wfl"), Points(3));
  WriteText(PathOf("short.wfl"), "0,0,1\n");
  ASSERT_EQ(LoadWaveformLibrary(PathOf("good.wfl"), library, settings), std::nullopt);

  // A missing file returns no error but still leaves an empty library.
  EXPECT_EQ(LoadWaveformLibrary(PathOf("missing.wfl"), library, settings), std::nullopt);
  EXPECT_EQ(library.pointCount, 0u);

  ASSERT_EQ(LoadWaveformLibrary(PathOf("good.wfl"), library, settings), std::nullopt);
  // A one-point file is refused, empties the library, and leaves the name of the last good load.
  EXPECT_EQ(LoadWaveformLibrary(PathOf("short.wfl"), library, settings),
            kTooFewLibraryPointsMessage);
  EXPECT_EQ(library.pointCount, 0u);
  EXPECT_EQ(settings.sourceFileName, PathOf("good.wfl"));
}

}  // namespace
}  // namespace quillon::generator
