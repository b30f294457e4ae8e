/*
 * Tests the generator path of the document. SelectGeneratorSampling moves the sampling toolbar,
 * value tables and trigger mode to an output PCM format. DescribeGeneratedRecord then sizes the
 * document's channels for a record of that format. ShowBufferInDocument converts interleaved PCM
 * frames into the document's unsigned counts, marks the document modified and recomputes
 * statistics. The fixture creates the toolbars in SetUp from a fresh instrument.
 */
#include "document/generator_display.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "document/fake_document_host.h"
#include "panel/control_ids.h"
#include "panel/toolbar_parameters.h"

namespace quillon::document {
namespace {

using panel::TableId;
namespace ids = panel::ids;

class GeneratorDisplay : public ::testing::Test {
 protected:
  void SetUp() override {
    toolbars.Create(instrument.panel, instrument.display, instrument.trigger, instrument.sampling);
  }
  instrument::Instrument instrument;
  panel::ParameterToolbars toolbars;
  FakeDocumentHost host;
  CLumetraDoc doc{instrument, host};
};

TEST_F(GeneratorDisplay, TheSamplingToolbarTakesTheGeneratorsFormatAndOneSecondOfPoints) {
  struct Case {
    platform::PcmFormat format;
    int rateIndex, resolutionIndex, channelsIndex;
    const char* points;
  };
  const Case cases[] = {
      {platform::MakePcmFormat(2, 96000, 8), 7, 0, 1, "96000"},
      {platform::MakePcmFormat(1, 11025, 16), 3, 1, 0, "11025"},
      // No entry of 12345 Hz: the rate chosen before stays, and its number of points.
      {platform::MakePcmFormat(1, 12345, 16), 3, 1, 0, "11025"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.points);
    // Trigger mode is set to entry 1 and Repeat before every call, so each case sees the generator
    // switch it to None.
    toolbars.Select(ids::kTriggerMode, 1);
    instrument.trigger.mode = panel::TriggerMode::Repeat;
    SelectGeneratorSampling(toolbars, instrument, c.format);
    const panel::ValueTables& t = instrument.panel.tables;
    EXPECT_EQ(toolbars.Control(ids::kSamplingFrequency).selection, c.rateIndex);
    EXPECT_EQ(toolbars.Control(ids::kSamplingResolution).selection, c.resolutionIndex);
    EXPECT_EQ(toolbars.Control(ids::kSamplingChannels).selection, c.channelsIndex);
    EXPECT_EQ(toolbars.Control(ids::kRecordLength).text, c.points);
    EXPECT_EQ(toolbars.Control(ids::kRecordLength).selection, -1) << "no list entry holds it";
    EXPECT_EQ(t[TableId::SamplingFrequency].current, c.rateIndex);
    EXPECT_EQ(t[TableId::SamplingResolution].current, c.resolutionIndex);
    EXPECT_EQ(t[TableId::SamplingChannels].current, c.channelsIndex);
    // The record-length table holds one second of points, equal to the rate, for example 96000 at
    // 96 kHz.
    EXPECT_EQ(std::to_string(t[TableId::RecordLength].current), c.points);
    EXPECT_EQ(toolbars.SelectedText(ids::kTriggerMode), "None");
    EXPECT_EQ(t[TableId::TriggerMode].current, 0);
    EXPECT_EQ(instrument.trigger.mode, panel::TriggerMode::None);
  }
}

TEST_F(GeneratorDisplay, TheDocumentDescribesTheGeneratedRecordAtTheOutputsFullScale) {
  // Full scale follows outputMax8, so 500 gives ±500. inputMax8 is set to a different value so
  // that reading the input's maximum would show.
  instrument.calibration.inputMax8 = 2000.0f;
  instrument.calibration.outputMax8 = 500.0f;
  const platform::PcmFormat format = platform::MakePcmFormat(2, 11025, 8);
  SelectGeneratorSampling(toolbars, instrument, format);
  doc.DescribeGeneratedRecord(format, panel::TypedRecordLength(toolbars));

  EXPECT_EQ(doc.waveHeader.format, format);
  EXPECT_EQ(doc.channelMask, panel::ChannelMask::AB);
  // The sampling interval 1/11025 s ≈ 90.70 µs is stored as mantissa 9070 with code 4.
  EXPECT_EQ(doc.intervalMantissa, 9070);
  EXPECT_EQ(doc.intervalCode, 4);
  for (const ChannelScale* c : {&doc.channelA, &doc.channelB}) {
    EXPECT_EQ(c->bits, 8);
    EXPECT_EQ(c->fullScaleMax, 500);  // ±0.5 V
    EXPECT_EQ(c->fullScaleMin, -500);
    EXPECT_EQ(c->exponentCode, 9);
    // The buffers hold the whole record of 11025 points, while sampleCount stays 0 until data is
    // shown.
    EXPECT_EQ(c->samples.size(), 11025u);
  }
  EXPECT_EQ(doc.zeroLevelA, 128);
  EXPECT_EQ(doc.sampleCount, 0u);
  // Duration is 11025 points / 11025 Hz = 1 s.
  EXPECT_NEAR(doc.recordDuration, 1.0f, 1e-4f);
  EXPECT_EQ(instrument.sampling.recordLength, 11025u);
  EXPECT_EQ(instrument.sampling.samplesPerSecond, 11025u);
  // Describing a new record does not ask the host to close the document.
  EXPECT_EQ(host.closeDocumentCalls, 0);
}

TEST_F(GeneratorDisplay, ABufferIsStoredAsCountsWithItsStatistics) {
  const platform::PcmFormat stereo16 = platform::MakePcmFormat(2, 44100, 16);
  // There is room for 4 frames, and the buffer below supplies only 3.
  doc.DescribeGeneratedRecord(stereo16, 4);
  // Frames (A, B): (−32768, 32767), (0, −1), (16384, 1); little-endian.
  const std::vector<std::uint8_t> frames = {0x00, 0x80, 0xFF, 0x7F, 0x00, 0x00,
                                            0xFF, 0xFF, 0x00, 0x40, 0x01, 0x00};
  // Cleared first, so IsModified shows that ShowBufferInDocument marked the document changed.
  doc.SetModifiedFlag(false);
  ShowBufferInDocument(doc, frames, stereo16, kScopeBoth);
  EXPECT_EQ(doc.sampleCount, 3u);
  EXPECT_TRUE(doc.IsModified());
  // Signed 16-bit values become unsigned counts by adding 32768: -32768 → 0, 0 → 32768, 16384 →
  // 49152. B gives 32767 → 65535, -1 → 32767, 1 → 32769.
  EXPECT_EQ(
      std::vector<std::uint16_t>(doc.channelA.samples.begin(), doc.channelA.samples.begin() + 3),
      (std::vector<std::uint16_t>{0, 32768, 49152}));
  EXPECT_EQ(
      std::vector<std::uint16_t>(doc.channelB.samples.begin(), doc.channelB.samples.begin() + 3),
      (std::vector<std::uint16_t>{65535, 32767, 32769}));
  // 16384 counts is half of full scale (0.5 V), and -32768 is -1 V.
  EXPECT_NEAR(doc.statistics.maxA, 0.5f, 1e-3f);
  EXPECT_NEAR(doc.statistics.minA, -1.0f, 1e-3f);

  const platform::PcmFormat mono8 = platform::MakePcmFormat(1, 11025, 8);
  doc.DescribeGeneratedRecord(mono8, 2);
  // B is pre-filled so the test can check that a mono buffer leaves it unchanged.
  doc.channelB.samples.assign(2, 7);
  // Longer than the record: what fits is stored.
  ShowBufferInDocument(doc, std::vector<std::uint8_t>{0, 255, 127}, mono8, kScopeBoth);
  EXPECT_EQ(doc.sampleCount, 2u);
  EXPECT_EQ(doc.channelA.samples, (std::vector<std::uint16_t>{0, 255}));
  EXPECT_EQ(doc.channelB.samples, (std::vector<std::uint16_t>{7, 7})) << "mono leaves B alone";
}

}  // namespace
}  // namespace quillon::document
