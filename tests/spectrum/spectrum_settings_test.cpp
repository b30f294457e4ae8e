// Which settings a computation runs with: asked for by the view's
// settings, or chosen for a new document from the channels its record holds.
#include "spectrum/spectrum_settings.h"

#include <gtest/gtest.h>

#include "spectrum/spectrum_view_settings.h"

namespace quillon::spectrum {
namespace {

// What the view's settings ask the computation for.
TEST(AnalysisSettings, RangesChooseTheChannelsAndOnlyAmsTakesAWindow) {
  struct Case {
    SpectrumType type;
    panel::RangeCode a, b;
    bool wantA, wantB;
  };
  const Case cases[] = {
      {kAms, 0x4001, 0, true, false},      {kAms, 0, 0x3014, false, true},
      {kPhs, 0xC0B4, 0xC0B4, true, true},  {kAcr, 0, 0xC001, false, true},
      {kCcr, 0xC001, 0xC001, true, false},  // the cross-correlation lives on A
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    SpectrumViewSettings view;
    view.type = c.type;
    view.aCode = c.a;
    view.bCode = c.b;
    view.points = 32768;
    view.window = kHan;
    const SpectrumSettings s = AnalysisSettings(view, false);
    EXPECT_EQ(s.type, c.type);
    EXPECT_EQ(s.points, 32768);
    EXPECT_EQ(s.window, c.type == kAms ? kHan : kRec);
    EXPECT_EQ(s.channelAOn, c.wantA);
    EXPECT_EQ(s.channelBOn, c.wantB);
    EXPECT_FALSE(s.removeDc);
  }
}

TEST(SettingsForNewDocument, ChannelsTheRecordHoldsAreOn) {
  struct Case {
    SpectrumType type;
    std::uint8_t mask;
    SpectrumType wantType;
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
    SCOPED_TRACE(testing::Message()
                 << "type " << static_cast<int>(c.type) << ", mask " << int(c.mask));
    const SpectrumSettings s =
        SettingsForNewDocument(c.type, static_cast<panel::ChannelMask>(c.mask), 1024, kHan, false);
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
