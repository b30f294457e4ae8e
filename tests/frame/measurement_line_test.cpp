// The measurement line: switched from its command, it measures the record
// shown and every record after it, tells an empty record, and goes when
// switched off.
#include "frame/measurement_line.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "document/decimal_scale.h"
#include "document/lumetra_doc.h"
#include "frame/command_ids.h"
#include "frame/frame_model_fixture.h"

namespace quillon::frame {
namespace {

// One second of a half-scale sine of hertz at 48 kHz on the channels of
// mask, 16-bit over ±1 V.
void FillSine(document::WavRecord& r, double hertz, panel::ChannelMask mask) {
  // The rate is fixed at 48000, and sampleCount equals it, so the record spans one second.
  constexpr std::uint32_t kRate = 48000;
  // The sample interval is derived from the rate and stored in the record's mantissa and code
  // form.
  const document::IntervalScale interval = document::IntervalFromRate(kRate);
  r.intervalMantissa = interval.mantissa;
  r.intervalCode = interval.code;
  r.waveHeader.format.samplesPerSec = kRate;
  r.channelMask = mask;
  r.sampleCount = kRate;
  // Both channels are filled whatever the mask, so only the mask decides which channels are in
  // use.
  for (document::ChannelScale* c : {&r.channelA, &r.channelB}) {
    c->bits = 16;
    c->fullScaleMax = 1;
    c->fullScaleMin = -1;
    c->exponentCode = 12;
    c->samples.resize(kRate);
    for (std::uint32_t t = 0; t < kRate; ++t) {
      // At an amplitude of 0.5 over ±1 V the figures expected below follow: 20·log10(0.5) = -6.02
      // dBFS and 0.5/√2 = 0.3536 Vrms.
      const double v = 0.5 * std::sin(2 * 3.14159265358979 * hertz * t / kRate);
      // Offset binary: 32768 is zero, so the peaks sit at 32768 ± 16384.
      c->samples[t] = static_cast<std::uint16_t>(32768 + std::lround(32768 * v));
    }
  }
  // The zero levels match the offset-binary midpoint used for the samples.
  r.zeroLevelA = r.zeroLevelB = 32768;
}

TEST(MeasurementLineText, NamesEachChannelsFiguresOrWhyThereAreNone) {
  document::WavRecord r;
  // A default record has nothing to measure.
  EXPECT_EQ(MeasurementLineText(r), "No record to measure");
  FillSine(r, 1000, panel::ChannelMask::AB);
  const std::string both = MeasurementLineText(r);
  // rfind with position 0 returning 0 is a prefix check.
  EXPECT_EQ(both.rfind("A: 1000.00 Hz  -6.02 dBFS 0.3536 Vrms  THD ", 0), 0u) << both;
  EXPECT_NE(both.find("    B: 1000.00 Hz"), std::string::npos) << both;
  EXPECT_NE(both.find("ENOB "), std::string::npos) << both;

  // Setting B flat at its zero level leaves no tone on B, while A is still measured.
  std::fill(r.channelB.samples.begin(), r.channelB.samples.end(), 32768);
  const std::string silentB = MeasurementLineText(r);
  EXPECT_NE(silentB.find("B: no tone to measure"), std::string::npos) << silentB;
}

TEST_F(FrameModelTest, TheMeasurementLineFollowsEveryRecordWhileItIsOn) {
  ModelDocumentHost host(model);
  document::CLumetraDoc doc(instrument, host);
  window.document = &doc;
  // The document is filled in place as the record the line measures.
  FillSine(doc, 1000, panel::ChannelMask::A);
  EXPECT_FALSE(*model.CommandUi(cmd::kMeasurementLine, model.State()).checked);

  model.OnCommand(cmd::kMeasurementLine);
  EXPECT_TRUE(*model.CommandUi(cmd::kMeasurementLine, model.State()).checked);
  ASSERT_TRUE(window.measurementLine.has_value());
  EXPECT_EQ(window.measurementLine->rfind("A: 1000.00 Hz", 0), 0u) << *window.measurementLine;

  FillSine(doc, 2500, panel::ChannelMask::A);
  // Only the new-record report makes the line measure again, which is why 2500 Hz shows up here.
  model.HostForCapture().ShowNewRecord();
  EXPECT_EQ(window.measurementLine->rfind("A: 2500.00 Hz", 0), 0u) << *window.measurementLine;

  model.OnCommand(cmd::kMeasurementLine);
  EXPECT_FALSE(window.measurementLine.has_value());
  // Once the line is switched off, a later record does not bring it back.
  model.HostForCapture().ShowNewRecord();
  EXPECT_FALSE(window.measurementLine.has_value());
}

}  // namespace
}  // namespace quillon::frame
