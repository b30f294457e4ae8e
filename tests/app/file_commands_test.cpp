// The frame's file commands against real files in the rig's program folder.
#include <QComboBox>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/scope_pane.h"
#include "app/snapshot.h"
#include "app/spectrum_pane.h"
#include "app_fixture.h"
#include "frame/command_ids.h"
#include "generator/tone_file.h"
#include "panel/control_ids.h"
#include "panel/panel_file.h"

namespace quillon::app {
namespace {

using testing::AppRig;
namespace fs = std::filesystem;

// A plain PCM WAV as other programs write it: 16-bit, the given channels.
void WritePcmWav(const std::string& path, std::uint32_t rate, std::uint16_t channels,
                 const std::vector<std::int16_t>& samples) {
  // The file is built in memory as a 44-byte header of RIFF, fmt and data chunks, then the
  // samples, all little-endian, and written in one go.
  std::string b;
  auto u32 = [&](std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b += static_cast<char>(v >> (8 * i));
  };
  auto u16 = [&](std::uint16_t v) {
    b += static_cast<char>(v);
    b += static_cast<char>(v >> 8);
  };
  auto id = [&](const char* s) { b.append(s, 4); };
  // Two bytes per sample whatever the channel count: six samples give 12 data bytes.
  const std::uint32_t data = static_cast<std::uint32_t>(samples.size() * 2);
  id("RIFF");
  // The RIFF size counts everything after this field: 4 for WAVE, 24 for the fmt chunk and 8 for
  // the data chunk header, hence 36 plus the data.
  u32(36 + data);
  id("WAVE");
  id("fmt ");
  u32(16);
  // Format tag 1 is plain PCM. Byte rate and block align follow from 16-bit samples: 22050 Hz
  // stereo gives 88200 and 4.
  u16(1);
  u16(channels);
  u32(rate);
  u32(rate * channels * 2);
  u16(channels * 2);
  u16(16);
  id("data");
  u32(data);
  // Each sample is stored as its two's-complement bits, low byte first.
  for (std::int16_t s : samples) u16(static_cast<std::uint16_t>(s));
  std::ofstream(path, std::ios::binary) << b;
}

class FileCommands : public ::testing::Test {
 protected:
  // Every test starts past the splash. Auto-run is off, so no live record replaces the one a test
  // opens.
  void SetUp() override { rig.StartAndShow(); }
  CMainFrame& frame() { return rig.Frame(); }
  document::CLumetraDoc& doc() { return *rig.app->Document(); }
  std::string Path(const char* name) { return rig.folder.path + name; }
  bool Enabled(int id) { return frame().CommandAction(id)->isEnabled(); }

  AppRig rig{/*autoRun=*/false};
};

TEST_F(FileCommands, OpeningAForeignFileLoadsItAndBringsTheListsInLine) {
  // Six interleaved samples on two channels make three frames, hence a sampleCount of 3 and the
  // A&B mask.
  WritePcmWav(Path("stereo.wav"), 22050, 2, {1000, -1000, 2000, -2000, 3000, -3000});
  rig.ui.fileNames.push_back(Path("stereo.wav"));
  frame().OnCommand(cmd::kFileOpen);
  ASSERT_TRUE(rig.ui.messages.empty()) << rig.ui.messages[0];
  EXPECT_EQ(doc().sampleCount, 3u);
  EXPECT_EQ(doc().channelMask, panel::ChannelMask::AB);
  EXPECT_EQ(rig.ui.fileRequests.at(0).filter, "ADC (*.wav)|*.wav|");
  auto& bars = frame().Toolbars();
  // The lists follow the opened file: its rate, channels and length replace the panel's
  // selections.
  EXPECT_EQ(bars.SelectedText(panel::ids::kSamplingFrequency), "22050H");
  EXPECT_EQ(bars.SelectedText(panel::ids::kSamplingChannels), "A&B");
  EXPECT_EQ(bars.Control(panel::ids::kRecordLength).text, "3");
  EXPECT_GT(doc().statistics.maxA, 0.0f);
  EXPECT_TRUE(Enabled(cmd::kFileSave));
  EXPECT_TRUE(Enabled(cmd::kScopeExport));
}

// The title names the document a Save would write, with Qt's mark while
// changes wait to be saved.
TEST_F(FileCommands, TheTitleNamesTheDocumentAndMarksUnsavedChanges) {
  EXPECT_EQ(ShownTitle(frame()), "Untitled - Quillon");
  WritePcmWav(Path("record.wav"), 44100, 1, {100, 200, 300, 400});
  rig.ui.fileNames.push_back(Path("record.wav"));
  frame().OnCommand(cmd::kFileOpen);
  EXPECT_EQ(ShownTitle(frame()), "record.wav - Quillon");
  // The asterisk appears once StoreNotes has made a change that is not yet saved.
  doc().StoreNotes("a change", true);
  EXPECT_EQ(ShownTitle(frame()), "record.wav* - Quillon");
  rig.ui.fileNames.push_back(Path("copy.wav"));
  // Save As renames the title and clears the mark; New then goes back to Untitled.
  frame().OnCommand(cmd::kFileSaveAs);
  EXPECT_EQ(ShownTitle(frame()), "copy.wav - Quillon");
  frame().OnCommand(cmd::kFileNew);
  EXPECT_EQ(ShownTitle(frame()), "Untitled - Quillon");
}

TEST_F(FileCommands, ARefusedFileLeavesTheRecordOnScreen) {
  WritePcmWav(Path("good.wav"), 44100, 1, {100, 200, 300, 400});
  ASSERT_TRUE(frame().Model().Files().OpenDocument(Path("good.wav")));
  std::ofstream(Path("bad.wav"), std::ios::binary) << "RIFX not a wave at all";
  // The refused open shows one message but leaves the four-sample record opened before, and its
  // path, in place.
  EXPECT_FALSE(frame().Model().Files().OpenDocument(Path("bad.wav")));
  ASSERT_EQ(rig.ui.messages.size(), 1u);
  EXPECT_EQ(rig.ui.messages[0], "Non-RIFF file is currently not supported");
  EXPECT_TRUE(frame().isVisible());
  EXPECT_EQ(doc().sampleCount, 4u);
  EXPECT_EQ(doc().PathName(), Path("good.wav"));
}

// quillon FILE.wav: the file opens once the splash has gone, as File > Open
// opens it, and the configured auto-run does not replace it with live
// records; a refused file shows File > Open's message over the empty
// document.
TEST(DocumentAtStart, OpensAfterTheSplashAndStaysStopped) {
  AppRig rig(/*autoRun=*/true);
  const std::string path = rig.folder.path + "start.wav";
  WritePcmWav(path, 22050, 2, {1000, -1000, 2000, -2000});
  ASSERT_TRUE(rig.app->InitInstance(path));
  // One millisecond before the splash ends, the document still has no path; the file opens exactly
  // at kSplashMilliseconds.
  rig.scheduler.RunFor(kSplashMilliseconds - 1);
  EXPECT_EQ(rig.app->Document()->PathName(), "");
  rig.scheduler.RunFor(1);
  EXPECT_EQ(rig.app->Document()->PathName(), path);
  EXPECT_EQ(rig.app->Document()->sampleCount, 2u);
  EXPECT_EQ(ShownTitle(rig.Frame()), "start.wav - Quillon");
  // Ten virtual seconds on, capture is still stopped and the devices have not clicked, so the
  // configured auto-run gave way to the opened file.
  rig.scheduler.RunFor(10'000);
  EXPECT_FALSE(rig.Frame().Capture().Running());
  EXPECT_EQ(rig.devices.Clicks(), 0);
  EXPECT_TRUE(rig.ui.messages.empty());
}

TEST(DocumentAtStart, ARefusedFileShowsFileOpensMessage) {
  struct Case {
    const char* name;
    const char* content;  // nullptr: the file does not exist
    const char* message;
  };
  for (const Case& c :
       {Case{"bad.wav", "RIFX not a wave at all", "Non-RIFF file is currently not supported"},
        Case{"missing.wav", nullptr, ""}}) {
    AppRig rig(/*autoRun=*/false);
    const std::string path = rig.folder.path + c.name;
    if (c.content != nullptr) std::ofstream(path, std::ios::binary) << c.content;
    ASSERT_TRUE(rig.app->InitInstance(path));
    rig.scheduler.RunFor(kSplashMilliseconds);
    EXPECT_TRUE(rig.Frame().isVisible()) << c.name;
    ASSERT_EQ(rig.ui.messages.size(), 1u) << c.name;
    // An empty expected message skips the comparison of the text.
    if (c.message[0] != '\0') {
      EXPECT_EQ(rig.ui.messages[0], c.message);
    }
    EXPECT_EQ(rig.app->Document()->PathName(), "") << c.name;
  }
}

TEST_F(FileCommands, SaveAsWritesADocumentThatOpensAgain) {
  // The extremes and zero of 16-bit PCM test the conversion to offset-binary counts and back
  // through a saved file.
  WritePcmWav(Path("in.wav"), 48000, 1, {-32768, 0, 32767});
  ASSERT_TRUE(frame().Model().Files().OpenDocument(Path("in.wav")));
  rig.ui.fileNames.push_back(Path("out.wav"));
  frame().OnCommand(cmd::kFileSaveAs);
  ASSERT_TRUE(fs::exists(Path("out.wav")));
  EXPECT_EQ(doc().PathName(), Path("out.wav"));
  EXPECT_FALSE(doc().IsModified());
  ASSERT_TRUE(frame().Model().Files().OpenDocument(Path("out.wav")));
  EXPECT_EQ(doc().sampleCount, 3u);
  EXPECT_EQ(doc().channelA.samples[0], 0);  // -32768 as an offset-binary count
  EXPECT_EQ(doc().channelA.samples[2], 65535);
}

TEST_F(FileCommands, ExportWritesTheRecordAsText) {
  WritePcmWav(Path("in.wav"), 44100, 1, {0, 16384});
  ASSERT_TRUE(frame().Model().Files().OpenDocument(Path("in.wav")));
  // The name is given without an extension, and the text lands in record.txt.
  rig.ui.fileNames.push_back(Path("record"));
  frame().OnCommand(cmd::kScopeExport);
  std::ifstream in(Path("record.txt"));
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(rig.ui.fileRequests.back().filter, "Text File (*.txt)|*.txt|");
  EXPECT_NE(text.find("Total Data Points=2\r\n"), std::string::npos);
  // At index 1, the time is 1/44100 s, about 0.000023, and the value is 16384 of a full scale of
  // 32768, which is 0.5.
  EXPECT_NE(text.find("1,   0.000023,   0.500000\r\n"), std::string::npos);
}

TEST_F(FileCommands, SpectrumExportWritesTheAnalyzersResult) {
  EXPECT_FALSE(Enabled(cmd::kSpectrumExport));  // nothing recorded yet
  // 2048 samples, all at 8192, form a record with only a steady level in it.
  std::vector<std::int16_t> samples(2048, 8192);
  WritePcmWav(Path("dc.wav"), 44100, 1, samples);
  ASSERT_TRUE(frame().Model().Files().OpenDocument(Path("dc.wav")));
  EXPECT_TRUE(Enabled(cmd::kSpectrumExport));
  rig.ui.fileNames.push_back(Path("spectrum"));
  frame().OnCommand(cmd::kSpectrumExport);
  std::ifstream in(Path("spectrum.txt"));
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(text.rfind("RMS Spectrum\r\nSampling Frequency=44100 Hz\r\n", 0), 0u);
  EXPECT_NE(text.find("FFT Point=512\r\n"), std::string::npos);
  // A steady level with DC removal on leaves nothing in bin 0.
  EXPECT_NE(text.find("\r\n0,   0.000000,   0.000000\r\n"), std::string::npos);
  // A 512-point FFT has bins 0 to 256 up to half the rate, so at 44100 Hz bin 256 sits at 22050
  // Hz.
  EXPECT_NE(text.find("\r\n256,   22050.000000,   "), std::string::npos);
}

TEST_F(FileCommands, APanelSavedAsDefaultComesBackAtTheNextStart) {
  auto& bars = frame().Toolbars();
  // Entry 2 of the trigger mode list is Single, which the next start must read back.
  bars.Select(panel::ids::kTriggerMode, 2);  // Single
  frame().OnCommand(cmd::kSpectrumPane);     // close the spectrum analyzer
  frame().OnCommand(cmd::kSavePanelAsDefault);
  // A saved panel file is 148 bytes long.
  ASSERT_EQ(fs::file_size(Path("default.psf")), 148u);

  AppRig next(/*autoRun=*/false);
  // Each rig has a fresh folder, so the file must be copied into the next rig's folder to be its
  // default.
  fs::copy_file(Path("default.psf"), next.folder.path + "default.psf");
  next.StartAndShow();
  EXPECT_EQ(next.Frame().Toolbars().SelectedText(panel::ids::kTriggerMode), "Single");
  EXPECT_FALSE(next.Frame().Model().SpectrumShown());
}

TEST_F(FileCommands, LoadingAPanelAppliesItThroughANewDocument) {
  frame().OnCommand(cmd::kSavePanelAsDefault);
  // Edit the saved spectrum type to ACR (offset 52) and load it back.
  std::fstream f(Path("default.psf"), std::ios::in | std::ios::out | std::ios::binary);
  // The two bytes form a little-endian 2 at that offset.
  f.seekp(52);
  f.put(2).put(0);
  f.close();
  rig.ui.fileNames.push_back(Path("default.psf"));
  frame().OnCommand(cmd::kLoadPanel);
  // Pending work on the virtual clock is run so the load has been applied before the view is
  // checked.
  rig.scheduler.RunPending();
  EXPECT_EQ(frame().SpectrumView()->View().Settings().type, spectrum::kAcr);
  EXPECT_EQ(frame().Toolbars().Control(panel::ids::kSpectrumXRange).items.front(), "±100μs");
  EXPECT_EQ(frame().Model().Phase(), frame::StartupPhase::Started);
}

TEST_F(FileCommands, AWrongPanelFileChangesNothing) {
  // 200 filler bytes that no saved panel file could hold.
  std::ofstream(Path("wrong.psf"), std::ios::binary) << std::string(200, 'x');
  rig.ui.fileNames.push_back(Path("wrong.psf"));
  const frame::StartupPhase phase = frame().Model().Phase();
  frame().OnCommand(cmd::kLoadPanel);
  rig.scheduler.RunPending();
  ASSERT_EQ(rig.ui.messages.size(), 1u);
  EXPECT_EQ(rig.ui.messages[0], "Wrong sampling setting file format!");
  // The same startup phase before and after shows that the refused load set nothing new going.
  EXPECT_EQ(frame().Model().Phase(), phase);
}

TEST_F(FileCommands, SavingAMultitonePanelWritesTheTonesBesideIt) {
  // One 440 Hz sine tone on a multitone channel A. Saving the panel then writes default.tcf beside
  // default.psf, with an empty section for channel B, and leaves the panel file at its usual size.
  rig.instrument.generator.waveformIndexA = generator::kMultiTones;
  rig.instrument.tones.a.tones[0] = {generator::kSine, 440, 1.0f};
  rig.instrument.tones.a.count = 1;
  frame().OnCommand(cmd::kSavePanelAsDefault);
  std::ifstream in(Path("default.tcf"));
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(text, "#1\n1:Sine,440Hz,1.000000\n#2\n");
  EXPECT_EQ(fs::file_size(Path("default.psf")), 148u);
}

TEST(StartupFiles, AMultitoneDefaultPanelLoadsTheDefaultTones) {
  AppRig rig(/*autoRun=*/false);
  panel::PanelSettings panel = panel::MakeDefaultPanel();
  generator::GeneratorSettings generator;
  generator.waveformIndexA = generator::kMultiTones;
  panel.tables[panel::TableId::WaveformA].current = generator::kMultiTones;
  ASSERT_FALSE(panel::WritePanelSettings(rig.folder.path + "default.psf", panel, generator));
  // Channel A gets one 250 Hz square tone and channel B one pink-noise tone without a frequency;
  // the panel selects multitone so the start loads this file.
  std::ofstream(rig.folder.path + "default.tcf")
      << "#1\n1:Square,250Hz,0.5\n#2\n1:PinkNoise,---,1.0\n";
  rig.StartAndShow();
  EXPECT_TRUE(rig.ui.messages.empty());
  EXPECT_EQ(rig.instrument.tones.a.count, 1);
  EXPECT_EQ(rig.instrument.tones.a.tones[0].frequency, 250u);
  EXPECT_EQ(rig.instrument.tones.b.count, 1);
  // The start records the tones file it read as the generator's source file name.
  EXPECT_EQ(rig.instrument.generator.sourceFileName, rig.folder.path + "default.tcf");
}

TEST(StartupFiles, AWrongDefaultPanelIsReportedAndTheDefaultsStay) {
  AppRig rig(/*autoRun=*/false);
  // This file has the saved 148-byte size but only filler in it, so it is refused for its content,
  // not its length.
  std::ofstream(rig.folder.path + "default.psf", std::ios::binary) << std::string(148, 'x');
  rig.StartAndShow();
  ASSERT_EQ(rig.ui.messages.size(), 1u);
  EXPECT_EQ(rig.ui.messages[0], "Wrong sampling setting file format!");
  // Repeat is the default trigger mode, and it stays in place when the file is refused.
  EXPECT_EQ(rig.Frame().Toolbars().SelectedText(panel::ids::kTriggerMode), "Repeat");
}

}  // namespace
}  // namespace quillon::app
