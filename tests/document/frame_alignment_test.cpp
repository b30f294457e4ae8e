// A record read from a file: the document adopts it, and the sampling
// toolbar is brought in line with it.
#include "document/frame_alignment.h"

#include <gtest/gtest.h>

#include <string>

#include "document/fake_document_host.h"
#include "document/wav_file.h"
#include "panel/control_ids.h"
#include "platform/sim/scripted_ui.h"

namespace quillon::document {
namespace {

namespace ids = panel::ids;

// Each test gets a fresh instrument, document and toolbars. Create builds the toolbar controls
// from the instrument's panel, display, trigger and sampling settings before any alignment runs.
class FrameAlignmentTest : public ::testing::Test {
 protected:
  FrameAlignmentTest() {
    toolbars.Create(instrument.panel, instrument.display, instrument.trigger, instrument.sampling);
  }

  instrument::Instrument instrument;
  FakeDocumentHost host;
  CLumetraDoc doc{instrument, host};
  panel::ParameterToolbars toolbars;
  // ui.messages collects, in order, each warning that AlignFrameWithRecord raises.
  platform::sim::ScriptedUi ui;
};

TEST_F(FrameAlignmentTest, AdoptingARecordTakesItsBuffersWithoutCopying) {
  WavRecord r;
  r.channelMask = panel::ChannelMask::AB;
  r.sampleCount = 3;
  r.channelA.samples = {1, 2, 3};
  r.channelB.samples = {4, 5, 6};
  r.notes = "from file";
  r.waveHeader.format.samplesPerSec = 8000;
  // The buffer addresses are taken before the move. Equal addresses afterwards show that
  // AdoptRecord moved the vectors rather than copying their contents.
  const std::uint16_t* a = r.channelA.samples.data();
  const std::uint16_t* b = r.channelB.samples.data();

  doc.AdoptRecord(std::move(r));

  EXPECT_EQ(doc.channelA.samples.data(), a);
  EXPECT_EQ(doc.channelB.samples.data(), b);
  EXPECT_EQ(doc.sampleCount, 3u);
  EXPECT_EQ(doc.notes, "from file");
  EXPECT_EQ(doc.waveHeader.format.samplesPerSec, 8000u);

  // Record() builds a WavRecord back from the document, and the round trip keeps channel B, the
  // notes and the mask.
  const WavRecord copy = doc.Record();
  EXPECT_EQ(copy.channelB.samples, (std::vector<std::uint16_t>{4, 5, 6}));
  EXPECT_EQ(copy.notes, "from file");
  EXPECT_EQ(copy.channelMask, panel::ChannelMask::AB);
}

TEST_F(FrameAlignmentTest, ListsFollowTheRecord) {
  struct Case {
    std::uint8_t mask;
    int channelsEntry;
    bool sourceEnabled;
    std::uint8_t bits;
    int resolutionEntry;
    std::uint32_t rate;
    int frequencyEntry;
  };
  // Each row gives the mask, channels entry, trigger-source state, bits, resolution entry, rate
  // and frequency entry. For example, 96 kHz expects frequency entry 7 and 16 bits expects
  // resolution entry 1. Only mask 3 (both channels) enables the trigger source, and both mask 2
  // and mask 3 select channels entry 1.
  const Case cases[] = {
      {1, 0, false, 8, 0, 8000, 2},
      {2, 1, false, 16, 1, 96000, 7},
      {3, 1, true, 16, 1, 44100, 5},
  };
  for (const Case& c : cases) {
    doc.channelMask = static_cast<panel::ChannelMask>(c.mask);
    doc.channelA.bits = c.bits;
    doc.waveHeader.format.samplesPerSec = c.rate;
    // The record-length box shows the count as text, "12345", and it follows the record in every
    // case.
    doc.sampleCount = 12345;

    AlignFrameWithRecord(doc, toolbars, instrument.panel, instrument.sampling, ui);

    EXPECT_EQ(toolbars.Control(ids::kRecordLength).text, "12345");
    EXPECT_EQ(toolbars.Control(ids::kSamplingChannels).selection, c.channelsEntry);
    EXPECT_EQ(toolbars.Control(ids::kTriggerSource).enabled, c.sourceEnabled);
    EXPECT_EQ(toolbars.Control(ids::kSamplingResolution).selection, c.resolutionEntry);
    EXPECT_EQ(toolbars.Control(ids::kSamplingFrequency).selection, c.frequencyEntry);
    EXPECT_EQ(instrument.sampling.resolution, c.bits);
    EXPECT_EQ(instrument.sampling.samplesPerSecond, c.rate);
  }
  // No warning appears, since each rate, resolution and mask in the table has an entry.
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(FrameAlignmentTest, ValuesWithoutAnEntryWarnAndKeepTheSelection) {
  const auto before = [this](int id) { return toolbars.Control(id).selection; };
  const int channels = before(ids::kSamplingChannels);
  const int resolution = before(ids::kSamplingResolution);
  const int frequency = before(ids::kSamplingFrequency);
  const panel::SamplingParameters sampling = instrument.sampling;
  // Mask 0, 12 bits and 12345 Hz each lack an entry in their list.
  doc.channelMask = static_cast<panel::ChannelMask>(0);
  doc.channelA.bits = 12;
  doc.waveHeader.format.samplesPerSec = 12345;
  doc.sampleCount = 7;

  AlignFrameWithRecord(doc, toolbars, instrument.panel, instrument.sampling, ui);

  // There is one warning per unmatched list, in the order channels, resolution, frequency. The
  // record length still updates, while the selections and the sampling parameters keep their
  // earlier values.
  EXPECT_EQ(ui.messages,
            (std::vector<std::string>{kTypeNotRecognizedMessage, kResolutionNotRecognizedMessage,
                                      kFrequencyNotRecognizedMessage}));
  EXPECT_EQ(toolbars.Control(ids::kRecordLength).text, "7");
  EXPECT_EQ(before(ids::kSamplingChannels), channels);
  EXPECT_EQ(before(ids::kSamplingResolution), resolution);
  EXPECT_EQ(before(ids::kSamplingFrequency), frequency);
  EXPECT_EQ(instrument.sampling.resolution, sampling.resolution);
  EXPECT_EQ(instrument.sampling.samplesPerSecond, sampling.samplesPerSecond);
}

// The whole road of File Open on a file of another program.
TEST_F(FrameAlignmentTest, ForeignFileOpensIntoTheDocumentAndToolbar) {
  // A complete WAVE file in memory: RIFF header, a 16-byte fmt chunk, and a 4-byte data chunk
  // holding two 8-bit stereo frames, so the record length is 2.
  const std::vector<std::uint8_t> file = {'R',  'I', 'F', 'F', 40,   0,    0,  0, 'W',  'A',
                                          'V',  'E', 'f', 'm', 't',  ' ',  16, 0, 0,    0,
                                          1,    0,   2,   0,   0x22, 0x56, 0,  0, 0x44, 0xAC,
                                          0,    0,   2,   0,   8,    0,  // 2 ch, 22050 Hz, 8 bits
                                          'd',  'a', 't', 'a', 4,    0,    0,  0, 0x80, 0x00,
                                          0xFF, 0x80};
  WavReadResult read = ReadWavDocument(file);
  // If parsing fails, the reader's error text is printed with the failure.
  ASSERT_TRUE(read.record) << read.error.value_or("");
  doc.AdoptRecord(std::move(*read.record));
  AlignFrameWithRecord(doc, toolbars, instrument.panel, instrument.sampling, ui);
  // Statistics run on the adopted samples, and the expected values below use the file's 8-bit
  // scale.
  doc.ComputeStatistics(kScopeBoth);

  EXPECT_TRUE(ui.messages.empty());
  // SelectedText returns the label of the chosen entry, so the file's rate shows as "22050H".
  EXPECT_EQ(toolbars.SelectedText(ids::kSamplingFrequency), "22050H");
  EXPECT_EQ(toolbars.SelectedText(ids::kSamplingResolution), "8B");
  // Entry 1 is the one that mask 3 (both channels) selects in ListsFollowTheRecord.
  EXPECT_EQ(toolbars.Control(ids::kSamplingChannels).selection, 1);
  EXPECT_EQ(toolbars.Control(ids::kRecordLength).text, "2");
  // ±1 V over 256 counts: A is 0 then 127/128 V; B is −1 V then 0.
  EXPECT_FLOAT_EQ(doc.statistics.maxA, 127.0f / 128);
  EXPECT_FLOAT_EQ(doc.statistics.minB, -1.0f);
}

}  // namespace
}  // namespace quillon::document
