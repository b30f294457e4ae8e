// Which settings a computation runs with: read from the spectrum toolbars,
// or chosen for a new document from the channels its record holds.
#include "spectrum/spectrum_settings.h"

#include <gtest/gtest.h>

#include "panel/control_ids.h"
#include "panel/parameter_toolbars.h"

namespace quillon::spectrum {
namespace {

namespace ids = panel::ids;

class ReadSpectrumSettingsTest : public ::testing::Test {
 protected:
  void SetUp() override { bars.Create(panel, display, trigger, sampling); }

  panel::PanelSettings panel = panel::MakeDefaultPanel();
  settings::DisplaySettings display;
  panel::TriggerParameters trigger;
  panel::SamplingParameters sampling;
  panel::ParameterToolbars bars;
};

TEST_F(ReadSpectrumSettingsTest, DefaultPanelIsAmsAt512WithChannelAOnly) {
  const SpectrumSettings s = ReadSpectrumSettings(bars, display);
  EXPECT_EQ(s.points, 512);
  EXPECT_EQ(s.type, kAms);
  EXPECT_EQ(s.window, kRec);
  EXPECT_TRUE(s.channelAOn);   // the normalised list at "1"
  EXPECT_FALSE(s.channelBOn);  // the normalised list at "Off"
  EXPECT_TRUE(s.removeDc);
}

TEST_F(ReadSpectrumSettingsTest, FollowsTheSelections) {
  bars.Select(ids::kFftPoints, 8);
  bars.Select(ids::kWindowFunction, kHan);
  bars.Select(ids::kSpectrumARange, 0);
  bars.Select(ids::kSpectrumBRange, 1);
  display.removeDcInSpectrum = false;
  SpectrumSettings s = ReadSpectrumSettings(bars, display);
  EXPECT_EQ(s.points, 32768);
  EXPECT_EQ(s.window, kHan);
  EXPECT_FALSE(s.channelAOn);
  EXPECT_TRUE(s.channelBOn);
  EXPECT_FALSE(s.removeDc);

  // Only the amplitude spectrum takes a window.
  for (const int type : {kPhs, kAcr, kCcr}) {
    bars.Select(ids::kSpectrumType, type);
    s = ReadSpectrumSettings(bars, display);
    EXPECT_EQ(s.type, type);
    EXPECT_EQ(s.window, kRec);
  }
}

TEST(SettingsForNewDocument, ChannelsTheRecordHoldsAreOn) {
  struct Case {
    int type;
    std::uint8_t mask;
    int wantType;
    bool a, b;
  };
  const Case cases[] = {
      {kAms, 1, kAms, true, false},
      {kAms, 2, kAms, false, true},
      {kAms, 3, kAms, true, true},
      {kPhs, 3, kPhs, true, true},
      {kAcr, 2, kAcr, false, true},
      // The cross-correlation lives on A and needs both channels.
      {kCcr, 3, kCcr, true, false},
      {kCcr, 1, kAms, true, false},
      {kCcr, 2, kAms, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "type " << c.type << ", mask " << int(c.mask));
    const SpectrumSettings s = SettingsForNewDocument(c.type, c.mask, 1024, kHan, false);
    EXPECT_EQ(s.type, c.wantType);
    EXPECT_EQ(s.channelAOn, c.a);
    EXPECT_EQ(s.channelBOn, c.b);
    EXPECT_EQ(s.points, 1024);
    EXPECT_EQ(s.window, c.wantType == kAms ? kHan : kRec);
    EXPECT_FALSE(s.removeDc);
  }
}

}  // namespace
}  // namespace quillon::spectrum
