// The Display and Calibration dialogs work on copies: nothing reaches the
// settings before OK or Save, Save writes only its own half of the
// configuration file, and a refused calibration value keeps the old one.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/sim/scripted_ui.h"
#include "settings/calibration_dialog.h"
#include "settings/configuration_file.h"
#include "settings/display_dialog.h"

namespace quillon::settings {
namespace {

namespace fs = std::filesystem;

// Each test gets its own empty folder, named after the process and the test, so parallel runs and
// leftovers from earlier runs cannot show a configuration file the test never wrote.
fs::path FreshFolder() {
  const fs::path root =
      fs::temp_directory_path() / ("quillon-dialogs-" + std::to_string(::getpid()) + "-" +
                                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
  fs::remove_all(root);
  fs::create_directories(root);
  return root;
}

// Members are built in declaration order, so root exists before dir is derived from it, and the
// settings, ui and counter exist before the dialogs bind to them; the destructor deletes the
// folder after each test.
class SettingsDialogs : public ::testing::Test {
 protected:
  ~SettingsDialogs() override { fs::remove_all(root); }

  // What the configuration file holds now (defaults where it is missing).
  std::pair<DisplaySettings, CalibrationSettings> OnDisk() const {
    std::pair<DisplaySettings, CalibrationSettings> read;
    LoadConfiguration(dir, read.first, read.second);
    return read;
  }
  // Neither Ok nor Default may write, and the tests use this to see that only Save creates the
  // file.
  bool FileExists() const { return fs::exists(root / kConfigurationFileName); }

  fs::path root = FreshFolder();
  std::string dir = root.string() + "/";  // before the dialogs that keep it
  DisplaySettings display;
  CalibrationSettings calibration;
  platform::sim::ScriptedUi ui;
  // Counts the calls the Display dialog makes to its callback when it applies its copy to the
  // settings.
  int applied = 0;
  DisplayDialog displayDialog{display, calibration, ui, dir, [this] { ++applied; }};
  CalibrationDialog calibrationDialog{calibration, display, ui, dir};
};

TEST_F(SettingsDialogs, DisplayChangesReachTheSettingsOnlyThroughOk) {
  display.drawMode = DrawMode::AllPoints;
  displayDialog.Open();
  EXPECT_EQ(displayDialog.State().options.drawMode,
            DrawMode::AllPoints);  // the frame's current mode
  // The scripted chooser answers in turn: the first call picks this colour and the second is
  // cancelled.
  ui.colours = {0x00123456, std::nullopt};
  displayDialog.ChooseColour(Swatch::ChannelB);
  displayDialog.ChooseColour(Swatch::Grid);  // the chooser cancelled
  // Index 2 holds channel B's swatch and index 3 the grid's, which keeps its earlier value after
  // the cancelled choice.
  EXPECT_EQ(displayDialog.State().colours[2], 0x00123456u);
  EXPECT_EQ(displayDialog.State().colours[3], 0x0000FF00u);
  // Cancel is only not applying: the settings never saw the colour.
  EXPECT_EQ(display.channelBColor, 0x000000FFu);
  EXPECT_EQ(applied, 0);

  // Ok takes the options as the dialog's controls show them, here with two boxes ticked, and
  // copies them into the settings together with the chosen colours.
  DisplayOptions shown = displayDialog.State().options;
  shown.recordLengthViaPoint = true;
  shown.invertInput = true;
  displayDialog.Ok(shown);
  EXPECT_EQ(display.channelBColor, 0x00123456u);
  EXPECT_TRUE(display.recordLengthViaPoint);
  EXPECT_TRUE(display.invertInput);
  EXPECT_EQ(display.drawMode, DrawMode::AllPoints);
  EXPECT_EQ(applied, 1);
  EXPECT_FALSE(FileExists());
}

TEST_F(SettingsDialogs, DisplayDefaultIsAppliedByOkButNeverWrittenWithoutSave) {
  display.backgroundColor = 0;
  display.drawMode = DrawMode::AllPoints;
  display.autoRunAtStartup = false;
  displayDialog.Open();
  // Default resets only the dialog's copy, so the settings keep background 0 until Ok.
  displayDialog.Default();
  EXPECT_EQ(display.backgroundColor, 0u);  // Default then Cancel: nothing changed
  EXPECT_EQ(displayDialog.State().options.drawMode, DrawMode::OnePointPerColumn);
  EXPECT_TRUE(displayDialog.State().options.autoRunAtStartup);

  displayDialog.Ok(displayDialog.State().options);
  EXPECT_EQ(display.backgroundColor, 0x00FFFFFFu);
  EXPECT_EQ(display.drawMode, DrawMode::OnePointPerColumn);
  EXPECT_TRUE(display.autoRunAtStartup);
  EXPECT_FALSE(FileExists());
}

TEST_F(SettingsDialogs, EachSaveWritesItsOwnHalfAndKeepsTheOtherAsOnDisk) {
  calibration.inputMax16 = 2000;
  calibrationDialog.Open();
  // Save and Ok return the field they refused, so an empty result means all four texts were taken
  // and the file was written.
  ASSERT_FALSE(calibrationDialog.Save(calibrationDialog.Texts()));
  EXPECT_EQ(OnDisk().second.inputMax16, 2000.0f);

  // In memory only, not on disk: the Display Save must not write it.
  calibration.outputMax8 = 500;
  displayDialog.Open();
  ui.colours = {0x00ABCDEF};
  displayDialog.ChooseColour(Swatch::Background);
  // Save both writes the display half and applies the dialog's copy, as the last check shows.
  displayDialog.Save(displayDialog.State().options);
  const auto [d, c] = OnDisk();
  EXPECT_EQ(d.backgroundColor, 0x00ABCDEFu);
  EXPECT_EQ(c.inputMax16, 2000.0f);
  EXPECT_EQ(c.outputMax8, 1000.0f);
  EXPECT_EQ(display.backgroundColor, 0x00ABCDEFu);  // and applied
}

// Texts run in the order 16-bit input, 8-bit input, 16-bit output, 8-bit output, and each value
// must lie between 1e-10 and 1e11 inclusive. Only the first refusal in that order is reported,
// with one message, as the fourth case shows, where -1 comes before x.
TEST_F(SettingsDialogs, CalibrationTakesAllFourValuesOrNone) {
  struct Case {
    const char* what;
    CalibrationTexts texts;
    std::optional<CalibrationField> refused;
    std::vector<std::string> messages;
  };
  const std::string range = "Please enter a number between 1e-10 and 1e+11.";
  const Case cases[] = {
      {"0 for 8-bit input", {"1000", "0", "1000", "1000"}, CalibrationField::Input8, {range}},
      {"text for 16-bit output",
       {"1000", "1000", "mV", "1000"},
       CalibrationField::Output16,
       {"Please enter a number."}},
      {"above 1e11", {"1000", "1000", "1000", "2e11"}, CalibrationField::Output8, {range}},
      {"the first bad edit only, in its order",
       {"-1", "1000", "x", "1000"},
       CalibrationField::Input16,
       {range}},
      {"all taken", {" 2000 ", "1e-10", "1e11", "1234.56"}, std::nullopt, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case starts from the default 1000 for every value and from no messages, so one case's
    // outcome cannot carry into the next.
    calibration = {};
    ui.messages.clear();
    calibrationDialog.Open();
    EXPECT_EQ(calibrationDialog.Ok(c.texts), c.refused);
    EXPECT_EQ(ui.messages, c.messages);
    if (c.refused) {
      EXPECT_EQ(calibration.inputMax16, 1000.0f) << "a refused value applies none of them";
      EXPECT_EQ(calibration.outputMax8, 1000.0f);
      // Save refuses the same way and writes nothing.
      EXPECT_EQ(calibrationDialog.Save(c.texts), c.refused);
      EXPECT_FALSE(FileExists());
    } else {
      EXPECT_EQ(calibration.inputMax16, 2000.0f);
      EXPECT_EQ(calibration.inputMax8, 1e-10f);
      EXPECT_EQ(calibration.outputMax16, 1e11f);
      EXPECT_EQ(calibration.outputMax8, 1234.56f);
      calibrationDialog.Open();
      // Reopening formats the stored floats anew: the spaces around 2000 are gone and 1e11 reads
      // 1e+11.
      EXPECT_EQ(calibrationDialog.Texts(), (CalibrationTexts{"2000", "1e-10", "1e+11", "1234.56"}));
    }
  }
}

TEST_F(SettingsDialogs, CalibrationDefaultShows1000AndAppliesOnlyWithOk) {
  calibration = {500, 600, 700, 800};
  calibrationDialog.Open();
  // CalibrationSettings holds inputMax8, inputMax16, outputMax8 and outputMax16 in that order, so
  // {500, 600, 700, 800} shows as 600, 500, 800, 700 in the dialog's order.
  EXPECT_EQ(calibrationDialog.Texts(), (CalibrationTexts{"600", "500", "800", "700"}));
  calibrationDialog.Default();
  EXPECT_EQ(calibrationDialog.Texts(), (CalibrationTexts{"1000", "1000", "1000", "1000"}));
  EXPECT_EQ(calibration.inputMax8, 500.0f);
  ASSERT_FALSE(calibrationDialog.Ok(calibrationDialog.Texts()));
  EXPECT_EQ(calibration.inputMax8, 1000.0f);
  EXPECT_EQ(calibration.outputMax16, 1000.0f);
}

}  // namespace
}  // namespace quillon::settings
