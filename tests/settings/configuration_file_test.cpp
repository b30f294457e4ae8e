/*
 * Checks the fixed-size configuration record and the file that holds it. EncodeConfiguration and
 * DecodeConfiguration turn display and calibration settings into little-endian fields at fixed
 * offsets and back, with no validation. LoadConfiguration fills the settings from the file in a
 * directory and keeps them when the file is absent, short or a folder. SaveDisplayPart and
 * SaveCalibrationPart each rewrite one half, copying the other half from a whole file on disk and
 * encoding it from memory otherwise. A failed save leaves the old file whole and no extra entry,
 * and ConfigurationDir gives each test its own empty folder.
 */
#include "settings/configuration_file.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace quillon::settings {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

// The default file content, exactly as the Part lists it in hex.
const Bytes kDefaultFile = {
    0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x00, 0xFF, 0x00, 0xFF, 0x00, 0x00, 0x00, 0x00, 0xFF, 0x00, 0x00,
    0x00, 0x64, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00,
    0x7A, 0x44, 0x00, 0x00, 0x7A, 0x44, 0x00, 0x00, 0x7A, 0x44, 0x00, 0x00, 0x7A, 0x44,
};

class ConfigurationDir : public ::testing::Test {
 protected:
  void SetUp() override {
    // Joins the process id and the test's name so separate tests and runs get separate folders;
    // anything left from an earlier run is removed before the folder is recreated.
    root = fs::temp_directory_path() /
           ("quillon-cfg-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(root);
    fs::create_directories(root);
    // The functions under test take this string form with its trailing separator, not the path
    // object.
    dir = root.string() + "/";
  }
  void TearDown() override { fs::remove_all(root); }

  // The file's full path in the test folder, under the name the code under test uses.
  fs::path File() const { return root / kConfigurationFileName; }
  Bytes ReadFile() const {
    // Reads every byte; a missing file opens as a failed stream and yields an empty vector.
    std::ifstream in(File(), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  void WriteFile(const Bytes& bytes) const {
    // Truncates any existing file, so a test can plant a short or odd record.
    std::ofstream out(File(), std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
  }
  std::size_t EntriesInDir() const {
    // Counts the folder's entries, so a test can tell whether a save left a temporary file or
    // created anything.
    return static_cast<std::size_t>(
        std::distance(fs::directory_iterator(root), fs::directory_iterator()));
  }

  fs::path root;
  std::string dir;  // with its trailing separator, as ProgramDirectory gives it
};

// Each colour has distinct bytes, e.g. 0x00102030 is stored as 30 20 10 00, so a misplaced or
// swapped byte shows at its offset.
DisplaySettings ChangedDisplay() {
  DisplaySettings d;
  d.backgroundColor = 0x00102030;
  d.channelAColor = 0x00405060;
  d.channelBColor = 0x00708090;
  d.gridColor = 0x00A0B0C0;
  d.textColor = 0x00D0E0F0;
  d.drawMode = DrawMode::AllPoints;
  d.invertInput = true;
  d.removeDcInSpectrum = false;
  d.recordLengthViaPoint = true;
  d.autoRunAtStartup = false;
  return d;
}

CalibrationSettings ChangedCalibration() {
  // All four values are exact in a float, so EXPECT_EQ can compare them after a round trip.
  return CalibrationSettings{1234.5f, 250.25f, 3300.0f, 0.125f};
}

// Compares field by field, so a failure names the field that differs.
void ExpectSameDisplay(const DisplaySettings& a, const DisplaySettings& b) {
  EXPECT_EQ(a.backgroundColor, b.backgroundColor);
  EXPECT_EQ(a.channelAColor, b.channelAColor);
  EXPECT_EQ(a.channelBColor, b.channelBColor);
  EXPECT_EQ(a.gridColor, b.gridColor);
  EXPECT_EQ(a.textColor, b.textColor);
  EXPECT_EQ(a.drawMode, b.drawMode);
  EXPECT_EQ(a.invertInput, b.invertInput);
  EXPECT_EQ(a.removeDcInSpectrum, b.removeDcInSpectrum);
  EXPECT_EQ(a.recordLengthViaPoint, b.recordLengthViaPoint);
  EXPECT_EQ(a.autoRunAtStartup, b.autoRunAtStartup);
}

void ExpectSameCalibration(const CalibrationSettings& a, const CalibrationSettings& b) {
  EXPECT_EQ(a.inputMax8, b.inputMax8);
  EXPECT_EQ(a.inputMax16, b.inputMax16);
  EXPECT_EQ(a.outputMax8, b.outputMax8);
  EXPECT_EQ(a.outputMax16, b.outputMax16);
}

TEST(ConfigurationRecord, DefaultsEncodeToThePartsBytes) {
  const auto record = EncodeConfiguration(DisplaySettings{}, CalibrationSettings{});
  // The encoded record must match the listed bytes exactly, length included.
  EXPECT_EQ(Bytes(record.begin(), record.end()), kDefaultFile);
  EXPECT_STREQ(kConfigurationFileName, "Tolva.cfg");
}

TEST(ConfigurationRecord, DecodesThePartsDefaultBytes) {
  DisplaySettings d = ChangedDisplay();
  CalibrationSettings c = ChangedCalibration();
  // Starting from changed values shows that decoding overwrites the fields rather than leaving
  // them as they were.
  ASSERT_TRUE(DecodeConfiguration(kDefaultFile, d, c));
  ExpectSameDisplay(d, DisplaySettings{});
  ExpectSameCalibration(c, CalibrationSettings{});
}

TEST(ConfigurationRecord, RoundTripsChangedSettings) {
  const auto record = EncodeConfiguration(ChangedDisplay(), ChangedCalibration());
  DisplaySettings d;
  CalibrationSettings c;
  ASSERT_TRUE(DecodeConfiguration(record, d, c));
  ExpectSameDisplay(d, ChangedDisplay());
  ExpectSameCalibration(c, ChangedCalibration());
}

TEST(ConfigurationRecord, FieldsSitAtThePartsOffsets) {
  const auto r = EncodeConfiguration(ChangedDisplay(), ChangedCalibration());
  EXPECT_EQ(r[0], 0x30);  // red of the background in the low byte
  EXPECT_EQ(r[2], 0x10);
  // textColor 0x00D0E0F0 starts at offset 16, low byte first.
  EXPECT_EQ(r[16], 0xF0);
  EXPECT_EQ(r[20], 0x00);  // drawMode 0
  EXPECT_EQ(r[22], 0x01);  // invertInput on
  EXPECT_EQ(r[24], 0x00);  // removeDcInSpectrum off
  // 1234.5f is 0x449A5000, stored byte-wise from offset 30 (not aligned).
  EXPECT_EQ(r[30], 0x00);
  EXPECT_EQ(r[31], 0x50);
  EXPECT_EQ(r[32], 0x9A);
  EXPECT_EQ(r[33], 0x44);
}

TEST(ConfigurationRecord, AFlagReadsOnOnlyForOne) {
  // 0x0100 is stored as the bytes 00 01, which is 256 as a little-endian word, so it reads off,
  // and 0xFFFF reads off too: only exactly 1 counts as on.
  for (const std::uint16_t stored : {0, 1, 2, 0x0100, 0xFFFF}) {
    Bytes bytes = kDefaultFile;
    for (std::size_t at : {22u, 24u, 26u, 28u}) {
      bytes[at] = static_cast<std::uint8_t>(stored & 0xFF);
      bytes[at + 1] = static_cast<std::uint8_t>(stored >> 8);
    }
    DisplaySettings d;
    CalibrationSettings c;
    ASSERT_TRUE(DecodeConfiguration(bytes, d, c));
    const bool on = stored == 1;
    EXPECT_EQ(d.invertInput, on) << stored;
    EXPECT_EQ(d.removeDcInSpectrum, on) << stored;
    EXPECT_EQ(d.recordLengthViaPoint, on) << stored;
    EXPECT_EQ(d.autoRunAtStartup, on) << stored;
  }
}

TEST(ConfigurationRecord, NothingIsValidated) {
  Bytes bytes = kDefaultFile;
  // Out-of-range values pass straight through decoding; no field is checked or clamped.
  bytes[20] = 0x07;  // drawMode 7
  bytes[3] = 0xAB;   // a colour's top byte
  DisplaySettings d;
  CalibrationSettings c;
  ASSERT_TRUE(DecodeConfiguration(bytes, d, c));
  EXPECT_EQ(static_cast<int>(d.drawMode), 7);
  // The byte at offset 3 becomes the colour's high byte, beside the three bytes already in the
  // record.
  EXPECT_EQ(d.backgroundColor, 0xABFFFFFFu);
}

TEST(ConfigurationRecord, ShortInputIsRefusedAndChangesNothing) {
  // Every size shown is below a full record; 30 stops exactly where the calibration floats begin.
  for (std::size_t size : {0u, 1u, 30u, 45u}) {
    DisplaySettings d = ChangedDisplay();
    CalibrationSettings c = ChangedCalibration();
    // A refused record leaves both settings untouched, so nothing is decoded from a partial
    // record.
    EXPECT_FALSE(DecodeConfiguration(std::span(kDefaultFile).first(size), d, c)) << size;
    ExpectSameDisplay(d, ChangedDisplay());
    ExpectSameCalibration(c, ChangedCalibration());
  }
}

TEST(ConfigurationRecord, LongerInputUsesTheFirst46Bytes) {
  const auto record = EncodeConfiguration(ChangedDisplay(), ChangedCalibration());
  Bytes bytes(record.begin(), record.end());
  // Bytes past the record are ignored rather than rejected.
  bytes.insert(bytes.end(), {1, 2, 3});
  DisplaySettings d;
  CalibrationSettings c;
  ASSERT_TRUE(DecodeConfiguration(bytes, d, c));
  ExpectSameDisplay(d, ChangedDisplay());
  ExpectSameCalibration(c, ChangedCalibration());
}

TEST_F(ConfigurationDir, LoadWithoutAFileKeepsTheDefaults) {
  DisplaySettings d;
  CalibrationSettings c;
  // With no file, the settings passed in come back unchanged.
  LoadConfiguration(dir, d, c);
  ExpectSameDisplay(d, DisplaySettings{});
  ExpectSameCalibration(c, CalibrationSettings{});
}

TEST_F(ConfigurationDir, LoadReadsTheFile) {
  const auto record = EncodeConfiguration(ChangedDisplay(), ChangedCalibration());
  WriteFile(Bytes(record.begin(), record.end()));
  DisplaySettings d;
  CalibrationSettings c;
  LoadConfiguration(dir, d, c);
  ExpectSameDisplay(d, ChangedDisplay());
  ExpectSameCalibration(c, ChangedCalibration());
}

TEST_F(ConfigurationDir, AShortFileIsIgnored) {
  const auto record = EncodeConfiguration(ChangedDisplay(), ChangedCalibration());
  // One byte short of a full record, so the whole file is ignored rather than half read.
  WriteFile(Bytes(record.begin(), record.begin() + 45));
  DisplaySettings d;
  CalibrationSettings c;
  LoadConfiguration(dir, d, c);
  ExpectSameDisplay(d, DisplaySettings{});
  ExpectSameCalibration(c, CalibrationSettings{});
}

TEST_F(ConfigurationDir, AFolderInPlaceOfTheFileIsIgnored) {
  // The file's path exists but is a folder; loading still keeps the defaults.
  fs::create_directories(File());
  DisplaySettings d;
  CalibrationSettings c;
  LoadConfiguration(dir, d, c);
  ExpectSameDisplay(d, DisplaySettings{});
  ExpectSameCalibration(c, CalibrationSettings{});
}

TEST_F(ConfigurationDir, DisplaySaveWithoutAFileTakesTheCalibrationInMemory) {
  // With no file, the whole record, calibration included, is encoded from the settings passed in.
  ASSERT_TRUE(SaveDisplayPart(dir, DisplaySettings{}, CalibrationSettings{}));
  EXPECT_EQ(ReadFile(), kDefaultFile);

  // Removes the file just written, so the second save again starts with nothing on disk.
  ASSERT_TRUE(fs::remove(File()));
  ASSERT_TRUE(SaveDisplayPart(dir, ChangedDisplay(), ChangedCalibration()));
  const auto expected = EncodeConfiguration(ChangedDisplay(), ChangedCalibration());
  EXPECT_EQ(ReadFile(), Bytes(expected.begin(), expected.end()));
}

TEST_F(ConfigurationDir, CalibrationSaveWithoutAFileTakesTheDisplayInMemory) {
  ASSERT_TRUE(SaveCalibrationPart(dir, ChangedDisplay(), ChangedCalibration()));
  const auto expected = EncodeConfiguration(ChangedDisplay(), ChangedCalibration());
  EXPECT_EQ(ReadFile(), Bytes(expected.begin(), expected.end()));
}

TEST_F(ConfigurationDir, DisplaySaveKeepsTheCalibrationOnDisk) {
  WriteFile(kDefaultFile);
  // Calibration changed with OK only: the Display Save must not store it.
  ASSERT_TRUE(SaveDisplayPart(dir, ChangedDisplay(), ChangedCalibration()));
  DisplaySettings d;
  CalibrationSettings c;
  LoadConfiguration(dir, d, c);
  ExpectSameDisplay(d, ChangedDisplay());
  // The calibration already on disk survives, although different values were passed in.
  ExpectSameCalibration(c, CalibrationSettings{});
  // The rewrite keeps the record at its full size.
  EXPECT_EQ(ReadFile().size(), kConfigurationSize);
}

TEST_F(ConfigurationDir, CalibrationSaveKeepsTheColoursOnDisk) {
  WriteFile(kDefaultFile);
  ASSERT_TRUE(SaveCalibrationPart(dir, ChangedDisplay(), ChangedCalibration()));
  DisplaySettings d;
  CalibrationSettings c;
  LoadConfiguration(dir, d, c);
  ExpectSameDisplay(d, DisplaySettings{});
  ExpectSameCalibration(c, ChangedCalibration());
}

TEST_F(ConfigurationDir, TheOtherHalfIsCopiedBitForBit) {
  // A flag stored as 2 and a drawMode of 9 in the display half survive a
  // Calibration Save unchanged: the other half is copied, not re-encoded.
  Bytes odd = kDefaultFile;
  odd[20] = 9;
  odd[22] = 2;
  WriteFile(odd);
  ASSERT_TRUE(SaveCalibrationPart(dir, DisplaySettings{}, ChangedCalibration()));
  Bytes expected = odd;
  const auto changed = EncodeConfiguration(DisplaySettings{}, ChangedCalibration());
  // The expected file is the odd display half followed by the calibration half exactly as encoding
  // produces it.
  std::copy(changed.begin() + kCalibrationOffset, changed.end(),
            expected.begin() + kCalibrationOffset);
  EXPECT_EQ(ReadFile(), expected);
}

TEST_F(ConfigurationDir, ASaveOverAShortFileTakesTheOtherHalfFromMemory) {
  // A 20-byte file is short, so the calibration half of the new file comes from the settings
  // passed in, not from disk.
  WriteFile(Bytes(kDefaultFile.begin(), kDefaultFile.begin() + 20));
  ASSERT_TRUE(SaveDisplayPart(dir, ChangedDisplay(), ChangedCalibration()));
  const auto expected = EncodeConfiguration(ChangedDisplay(), ChangedCalibration());
  EXPECT_EQ(ReadFile(), Bytes(expected.begin(), expected.end()));
}

TEST_F(ConfigurationDir, SavingIntoAMissingFolderFails) {
  // A save creates no folders, so it fails and nothing appears in the test folder.
  EXPECT_FALSE(SaveDisplayPart(dir + "missing/", DisplaySettings{}, CalibrationSettings{}));
  EXPECT_FALSE(SaveCalibrationPart(dir + "missing/", DisplaySettings{}, CalibrationSettings{}));
  EXPECT_EQ(EntriesInDir(), 0u);
}

TEST_F(ConfigurationDir, AFolderInTheWayFailsAndStaysAsItWas) {
  // A non-empty folder with the file's name blocks both saves, and it must survive them.
  fs::create_directories(File() / "inside");
  EXPECT_FALSE(SaveDisplayPart(dir, ChangedDisplay(), ChangedCalibration()));
  EXPECT_FALSE(SaveCalibrationPart(dir, ChangedDisplay(), ChangedCalibration()));
  EXPECT_TRUE(fs::is_directory(File() / "inside"));
  EXPECT_EQ(EntriesInDir(), 1u);  // no temporary file left behind
}

// Makes every write to a regular file fail after a few bytes, even for root,
// and puts things back when it goes.
class FileSizeLimit {
 public:
  // Saves the current limits and lowers only the soft limit, keeping the hard one, so the
  // destructor can restore what was there.
  explicit FileSizeLimit(rlim_t bytes) {
    ::getrlimit(RLIMIT_FSIZE, &saved_);
    // Ignoring SIGXFSZ makes a write past the limit fail with an error instead of ending the
    // process.
    savedHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limited = saved_;
    limited.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &limited);
  }
  // Restores the limit before the old SIGXFSZ handler, so that handler is back only once writes
  // can no longer exceed the limit.
  ~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &saved_);
    std::signal(SIGXFSZ, savedHandler_);
  }

 private:
  rlimit saved_{};
  void (*savedHandler_)(int) = nullptr;
};

TEST_F(ConfigurationDir, AFailedWriteLeavesTheOldFileWhole) {
  WriteFile(kDefaultFile);
  {
    // 10 bytes is less than a whole record, so each save fails part way through writing.
    const FileSizeLimit limit(10);
    EXPECT_FALSE(SaveDisplayPart(dir, ChangedDisplay(), ChangedCalibration()));
    EXPECT_FALSE(SaveCalibrationPart(dir, ChangedDisplay(), ChangedCalibration()));
  }
  // The original bytes and the single entry show that a failed save neither truncates the file nor
  // leaves its partial output behind.
  EXPECT_EQ(ReadFile(), kDefaultFile);
  EXPECT_EQ(EntriesInDir(), 1u);
}

}  // namespace
}  // namespace quillon::settings
