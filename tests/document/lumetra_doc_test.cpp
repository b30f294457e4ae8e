/*
 * Exercises CLumetraDoc against a default instrument::Instrument and a FakeDocumentHost that
 * counts the calls the document makes back to its frame. At construction the document derives its
 * sampling interval, channel scales, zero levels and WAV format header from the instrument's panel
 * tables and calibration. ApplySamplingParameters derives them again from the toolbars and also
 * writes the chosen values back into instrument.sampling. Further tests cover how notes are
 * filtered, how OnNewDocument treats the panel for each kind, when SaveModified asks the user, and
 * how the title comes from the path.
 */
#include "document/lumetra_doc.h"

#include <gtest/gtest.h>

#include <string>

#include "document/fake_document_host.h"
#include "instrument/instrument.h"
#include "panel/control_ids.h"
#include "panel/parameter_toolbars.h"
#include "panel/toolbar_parameters.h"
#include "platform/sim/scripted_ui.h"

namespace quillon::document {
namespace {

using panel::TableId;
namespace ids = panel::ids;

// Each test gets a fresh instrument and host, so the host's call counters start at zero and the
// panel tables hold their defaults unless a test changes them.
class LumetraDocTest : public ::testing::Test {
 protected:
  instrument::Instrument instrument;
  FakeDocumentHost host;
};

TEST_F(LumetraDocTest, NewDocumentTakesTheDefaultPanelAndHoldsNoRecord) {
  // The interval is 1/44100 s = 22.6757 µs, stored as mantissa × 10^(code − 12); 22675 × 10^-9 is
  // the largest mantissa that fits 16 bits, with the rest truncated.
  CLumetraDoc doc(instrument, host);  // 44100 Hz, channel A, 16 bits, 10 ms

  EXPECT_EQ(doc.channelMask, panel::ChannelMask::A);
  EXPECT_EQ(doc.intervalMantissa, 22675);
  EXPECT_EQ(doc.intervalCode, 3);
  EXPECT_EQ(doc.sampleCount, 0u);
  // There is no record yet, but each buffer holds one sample, the same one-point minimum that an
  // empty record length gives.
  EXPECT_EQ(doc.channelA.samples.size(), 1u);
  EXPECT_EQ(doc.channelB.samples.size(), 1u);
  for (const ChannelScale* c : {&doc.channelA, &doc.channelB}) {
    EXPECT_EQ(c->bits, 16);
    // The full scale is mantissa × 10^(code − 12), so 1000 at code 9 is 1 V and each channel spans
    // ±1 V.
    EXPECT_EQ(c->fullScaleMax, 1000);
    EXPECT_EQ(c->fullScaleMin, -1000);
    EXPECT_EQ(c->exponentCode, 9);
  }
  // A symmetric 16-bit channel puts zero at half of 65536.
  EXPECT_EQ(doc.zeroLevelA, 32768);
  EXPECT_EQ(doc.zeroLevelB, 32768);
  EXPECT_FLOAT_EQ(doc.recordDuration, 0.01f);
  EXPECT_TRUE(doc.notes.empty());
  EXPECT_EQ(doc.notesShown, 0);
  EXPECT_FALSE(doc.IsModified());

  const WaveFormat& f = doc.waveHeader.format;
  EXPECT_EQ(f.formatTag, 1);
  EXPECT_EQ(f.channels, 1);
  EXPECT_EQ(f.samplesPerSec, 44100u);
  // blockAlign is channels × bytes per sample, 1 × 2, and avgBytesPerSec is 44100 × 2 = 88200.
  EXPECT_EQ(f.blockAlign, 2);
  EXPECT_EQ(f.avgBytesPerSec, 88200u);
  EXPECT_EQ(f.bitsPerSample, 16);
  EXPECT_EQ(f.extraSize, 0);
  // formatVersion holds four characters with no terminator, so the string is built with an
  // explicit length.
  EXPECT_EQ(std::string(doc.formatVersion.data(), 4), "01.0");
}

TEST_F(LumetraDocTest, ConstructionUsesTheCalibrationOfTheChosenResolution) {
  panel::ValueTables& tables = instrument.panel.tables;
  // The indices pick the entries named in the comments, and they are set before the document reads
  // the tables.
  tables[TableId::SamplingChannels].current = 1;    // "A&B"
  tables[TableId::SamplingResolution].current = 0;  // "8B"
  tables[TableId::SamplingFrequency].current = 3;   // "11025H"
  // Only the calibration that matches the chosen resolution is used: 5000 mV for 8 bits becomes
  // 500 × 10^-2 V, and the 16-bit value of 250 mV plays no part.
  instrument.calibration.inputMax8 = 5000.0f;
  instrument.calibration.inputMax16 = 250.0f;

  CLumetraDoc doc(instrument, host);

  EXPECT_EQ(doc.channelMask, panel::ChannelMask::AB);
  // 1/11025 s = 90.70 µs would need a mantissa of 90702, which is too large for 16 bits, so one
  // more decimal is dropped: 9070 × 10^-8.
  EXPECT_EQ(doc.intervalMantissa, 9070);
  EXPECT_EQ(doc.intervalCode, 4);
  for (const ChannelScale* c : {&doc.channelA, &doc.channelB}) {
    EXPECT_EQ(c->bits, 8);
    EXPECT_EQ(c->fullScaleMax, 500);
    EXPECT_EQ(c->fullScaleMin, -500);
    EXPECT_EQ(c->exponentCode, 10);
  }
  EXPECT_EQ(doc.zeroLevelA, 128);
  EXPECT_EQ(doc.zeroLevelB, 128);
  const WaveFormat& f = doc.waveHeader.format;
  EXPECT_EQ(f.channels, 2);
  // Two one-byte channels give a block of 2 bytes and 11025 × 2 = 22050 bytes per second.
  EXPECT_EQ(f.blockAlign, 2);
  EXPECT_EQ(f.avgBytesPerSec, 22050u);
  EXPECT_EQ(f.bitsPerSample, 8);
}

// The toolbars are built from the instrument's panel, so SamplingFromToolbars reads the states the
// panel tables hold until a test selects or types something else.
class ApplySamplingTest : public LumetraDocTest {
 protected:
  ApplySamplingTest() {
    toolbars.Create(instrument.panel, instrument.display, instrument.trigger, instrument.sampling);
  }
  panel::ParameterToolbars toolbars;
};

TEST_F(ApplySamplingTest, ResizesBothBuffersAndEmptiesTheRecord) {
  CLumetraDoc doc(instrument, host);
  // A nonzero count shows that applying parameters actually drops the record, rather than finding
  // it already empty.
  doc.sampleCount = 1;  // as if a record had arrived
  toolbars.SetText(ids::kRecordLength, "1000");

  // Applying changes the sampling setup, so the document is marked modified, while the host is
  // never asked to close it.
  doc.ApplySamplingParameters(panel::SamplingFromToolbars(toolbars, instrument.panel));

  EXPECT_EQ(doc.sampleCount, 0u);
  EXPECT_EQ(doc.channelA.samples.size(), 1000u);
  EXPECT_EQ(doc.channelB.samples.size(), 1000u);  // even for channel A only
  EXPECT_EQ(doc.channelMask, panel::ChannelMask::A);
  EXPECT_TRUE(doc.IsModified());
  // The parsed record length is written back into the instrument's sampling settings.
  EXPECT_EQ(instrument.sampling.recordLength, 1000u);
  EXPECT_EQ(host.closeDocumentCalls, 0);
}

TEST_F(ApplySamplingTest, RecordDurationFollowsTheTruncatedInterval) {
  CLumetraDoc doc(instrument, host);
  toolbars.SetText(ids::kRecordLength, "441");

  doc.ApplySamplingParameters(panel::SamplingFromToolbars(toolbars, instrument.panel));

  EXPECT_EQ(doc.intervalMantissa, 22675);
  EXPECT_EQ(doc.intervalCode, 3);
  // 441 × 22.675 µs, not the 10 ms that 441 / 44100 would give.
  EXPECT_NEAR(doc.recordDuration, 441 * 22675e-9, 1e-9);
  EXPECT_LT(doc.recordDuration, 0.01f);
}

TEST_F(ApplySamplingTest, TakesFrequencyResolutionAndChannelsFromTheToolbar) {
  instrument.calibration.inputMax8 = 500.0f;
  CLumetraDoc doc(instrument, host);
  toolbars.Select(ids::kSamplingFrequency, 6);   // "48000H"
  toolbars.Select(ids::kSamplingResolution, 0);  // "8B"
  toolbars.Select(ids::kSamplingChannels, 1);    // "A&B"
  // Only the leading number of the text counts, so "200 points" gives 200 points.
  toolbars.SetText(ids::kRecordLength, "200 points");

  doc.ApplySamplingParameters(panel::SamplingFromToolbars(toolbars, instrument.panel));

  EXPECT_EQ(doc.channelMask, panel::ChannelMask::AB);
  // 1/48000 s = 20.8333 µs is truncated to 20833 × 10^-9.
  EXPECT_EQ(doc.intervalMantissa, 20833);
  EXPECT_EQ(doc.intervalCode, 3);
  EXPECT_EQ(doc.channelA.bits, 8);
  EXPECT_EQ(doc.channelB.bits, 8);
  // With 8 bits, the 500 mV of inputMax8 becomes 500 at code 9, that is ±0.5 V.
  EXPECT_EQ(doc.channelA.fullScaleMax, 500);
  EXPECT_EQ(doc.channelB.fullScaleMin, -500);
  EXPECT_EQ(doc.channelA.exponentCode, 9);
  EXPECT_EQ(doc.zeroLevelA, 128);
  EXPECT_EQ(doc.zeroLevelB, 128);
  EXPECT_EQ(doc.channelB.samples.size(), 200u);

  const WaveFormat& f = doc.waveHeader.format;
  EXPECT_EQ(f.formatTag, 1);
  EXPECT_EQ(f.channels, 2);
  EXPECT_EQ(f.samplesPerSec, 48000u);
  EXPECT_EQ(f.bitsPerSample, 8);
  EXPECT_EQ(f.blockAlign, 2);
  // 2 channels × 1 byte = 2 bytes per frame, and × 48000 that is 96000 bytes per second.
  EXPECT_EQ(f.avgBytesPerSec, 96000u);

  EXPECT_EQ(instrument.sampling.samplesPerSecond, 48000u);
  EXPECT_EQ(instrument.sampling.resolution, 8);
  EXPECT_EQ(instrument.sampling.channels, panel::ChannelsChoice::AB);
  EXPECT_EQ(instrument.sampling.recordLength, 200u);
}

TEST_F(ApplySamplingTest, RecordLengthOfNothingBecomesOnePoint) {
  CLumetraDoc doc(instrument, host);
  // Empty, zero, negative and non-numeric texts all clamp to one point, both in the buffer and in
  // instrument.sampling.
  for (const char* text : {"", "0", "-5", "x"}) {
    toolbars.SetText(ids::kRecordLength, text);
    doc.ApplySamplingParameters(panel::SamplingFromToolbars(toolbars, instrument.panel));
    EXPECT_EQ(doc.channelA.samples.size(), 1u) << text;
    EXPECT_EQ(instrument.sampling.recordLength, 1u) << text;
  }
}

TEST_F(LumetraDocTest, NotesKeepOnlyPrintableAsciiOfTheFirst1023Characters) {
  CLumetraDoc doc(instrument, host);
  struct Case {
    std::string text;
    std::string stored;
  };
  // 1020 characters leave room for exactly three more below the 1023 limit.
  const std::string x1020(1020, 'x');
  const Case cases[] = {
      {"first line\r\nsecond line", "first linesecond line"},
      {"tab\there ~ok~ \x7F", "tabhere ~ok~ "},
      {"caf\xC3\xA9 \xE2\x82\xAC"
       "5",
       "caf 5"},  // é and € vanish
      {std::string(2000, 'n'), std::string(1023, 'n')},
      // é is one character: 1020 + é + "ab" reaches the limit.
      {x1020 + "\xC3\xA9"
               "abcdef",
       x1020 + "ab"},
  };
  // Notes keep only characters from space to tilde, so line breaks, tab, DEL and each multibyte
  // UTF-8 sequence are dropped. The limit still counts a multibyte sequence as one character: 1020
  // + 1 + "ab" = 1023.
  for (const Case& c : cases) {
    doc.StoreNotes(c.text, true);
    EXPECT_EQ(doc.notes, c.stored);
  }
  // notesShown follows the flag of the last call; storing notes also marks the document modified
  // and asks the host to update its views.
  EXPECT_EQ(doc.notesShown, 1);
  EXPECT_TRUE(doc.IsModified());
  EXPECT_GT(host.updateViewsCalls, 0);

  doc.StoreNotes("hidden", false);
  EXPECT_EQ(doc.notesShown, 0);
}

TEST_F(LumetraDocTest, NewDocumentTreatsThePanelByItsKind) {
  struct Case {
    NewDocumentKind kind;
    bool resets;
    bool applies;
  };
  // FromDefaults resets the panel and applies it, FromLoadedPanel applies the panel as it stands,
  // and AtStartup does neither; applying is what clears the notes.
  const Case cases[] = {{NewDocumentKind::AtStartup, false, false},
                        {NewDocumentKind::FromDefaults, true, true},
                        {NewDocumentKind::FromLoadedPanel, false, true}};
  for (const Case& c : cases) {
    // A fresh instrument and host for each case keeps applyPanelCalls and the panel tables from
    // carrying over between kinds.
    instrument::Instrument inst;
    FakeDocumentHost frame;
    CLumetraDoc doc(inst, frame);
    doc.StoreNotes("old notes", false);
    doc.SetPathName("/data/old.wav");
    inst.newDocumentFlag = false;
    panel::ValueTable& frequency = inst.panel.tables[TableId::SamplingFrequency];
    // Picking an index other than the built-in default makes a reset visible in frequency.current.
    const int chosen = frequency.builtInDefault == 0 ? 1 : 0;
    frequency.current = chosen;

    EXPECT_TRUE(doc.OnNewDocument(c.kind));

    // Every kind sets newDocumentFlag, clears the modified flag and drops the path, leaving the
    // title "Untitled".
    EXPECT_TRUE(inst.newDocumentFlag) << static_cast<int>(c.kind);
    EXPECT_FALSE(doc.IsModified()) << static_cast<int>(c.kind);
    EXPECT_EQ(doc.Title(), "Untitled") << static_cast<int>(c.kind);
    EXPECT_EQ(frame.applyPanelCalls, c.applies ? 1 : 0) << static_cast<int>(c.kind);
    EXPECT_EQ(doc.notes.empty(), c.applies) << static_cast<int>(c.kind);
    EXPECT_EQ(frequency.current, c.resets ? frequency.builtInDefault : chosen)
        << static_cast<int>(c.kind);
  }
}

TEST_F(LumetraDocTest, SaveModifiedAsksOnlyForAChangedFileDocument) {
  CLumetraDoc doc(instrument, host);
  platform::sim::ScriptedUi ui;
  int saves = 0;
  const auto save = [&saves] {
    ++saves;
    return true;
  };

  // While instrument.newDocumentFlag is set, SaveModified returns true without asking, even when
  // the document is modified.
  doc.SetModifiedFlag();
  EXPECT_TRUE(doc.SaveModified(ui, save));  // new document: never asks
  instrument.newDocumentFlag = false;
  doc.SetModifiedFlag(false);
  EXPECT_TRUE(doc.SaveModified(ui, save));  // nothing changed
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_EQ(saves, 0);

  doc.SetModifiedFlag();
  doc.SetPathName("/home/user/records/sine.wav");
  // One answer is consumed per question: Yes runs the save callback and returns its result, No
  // discards and returns true, and Cancel returns false so the caller keeps the document.
  ui.answers = {platform::Answer::Yes, platform::Answer::No, platform::Answer::Cancel};
  EXPECT_TRUE(doc.SaveModified(ui, save));
  EXPECT_EQ(saves, 1);
  EXPECT_TRUE(doc.SaveModified(ui, save));   // No: discard
  EXPECT_FALSE(doc.SaveModified(ui, save));  // Cancel: stay
  EXPECT_EQ(saves, 1);
  ASSERT_EQ(ui.messages.size(), 3u);
  // The question names the document by its title, which is the file name without directories.
  EXPECT_EQ(ui.messages[0], "Save changes to sine.wav?");
  EXPECT_EQ(ui.messageButtons[0], platform::Buttons::YesNoCancel);

  // A failed save keeps the document open.
  ui.answers = {platform::Answer::Yes};
  // On Yes, SaveModified returns whatever the save callback returns, here false.
  EXPECT_FALSE(doc.SaveModified(ui, [] { return false; }));
}

TEST_F(LumetraDocTest, TitleIsTheFileNameOrUntitled) {
  CLumetraDoc doc(instrument, host);
  EXPECT_EQ(doc.Title(), "Untitled");
  // Backslash separators are stripped too, so a Windows path gives its last component.
  doc.SetPathName("C:\\Records\\a.wav");
  EXPECT_EQ(doc.Title(), "a.wav");
  doc.SetPathName("plain.wav");
  EXPECT_EQ(doc.Title(), "plain.wav");
}

}  // namespace
}  // namespace quillon::document
