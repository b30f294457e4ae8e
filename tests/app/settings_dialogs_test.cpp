// The Setting menu's Display, Calibration and Notes dialogs in the real frame
// offscreen, driven through their controls as a user would.
#include <gtest/gtest.h>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/parameter_toolbars_widget.h"
#include "app/scope_pane.h"
#include "app_fixture.h"
#include "document/lumetra_doc.h"
#include "document/title_notes.h"
#include "document/wav_file.h"
#include "frame/command_ids.h"
#include "modal_dialogs.h"
#include "panel/control_ids.h"

namespace quillon::app {
namespace {

using testing::AppRig;
using testing::Child;
using testing::OnNextModal;

// Finds a dialog's push button by its visible text with the '&' mnemonic markers removed, so a
// caption of "&OK" matches "OK". On no match it records a non-fatal failure naming the text and
// returns null.
QPushButton* Button(QDialog& dialog, const char* text) {
  for (QPushButton* b : dialog.findChildren<QPushButton*>()) {
    if (QString(b->text()).remove(QLatin1Char('&')) == QString::fromLatin1(text)) return b;
  }
  ADD_FAILURE() << "no button " << text;
  return nullptr;
}

// Counts the pixels whose colour equals colour exactly, over every row and column. Blended or
// antialiased shades of that colour are not counted.
int PixelsOf(const QImage& image, const QColor& colour) {
  int n = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) n += image.pixelColor(x, y) == colour;
  return n;
}

// Runs monitoring long enough for records to arrive, then stops.
void Record(AppRig& rig) {
  rig.Frame().OnCommand(cmd::kRunStop);
  // Each of the five steps moves the scheduler's clock by 100 ms and then turns Qt's event loop,
  // so the work the run posted to the window is handled before the next step.
  for (int i = 0; i < 5; ++i) {
    rig.scheduler.RunFor(100);
    QApplication::processEvents();
  }
  // The same command toggles monitoring off again. The trailing processEvents lets the window
  // settle before the caller checks it.
  rig.Frame().OnCommand(cmd::kRunStop);
  QApplication::processEvents();
}

// Runs the Display dialog twice, first closing it with Cancel and then with OK. Only OK recolours
// channel A in the scope and enables the record-length box, and neither close writes the
// configuration file.
TEST(DisplayDialog, ColoursAndOptionsChangeTheWindowOnlyOnOk) {
  AppRig rig(/*autoRun=*/false);
  rig.StartAndShow();
  CMainFrame& frame = rig.Frame();
  frame.resize(900, 700);
  // The recording gives the scope a trace to draw, so the orange count has channel A pixels to
  // measure. The assertion guards that samples arrived.
  Record(rig);
  ASSERT_GT(rig.app->Document()->sampleCount, 0u);
  const QColor orange(255, 128, 0);
  // Grabs the scope pane afresh on each call. More than 20 orange pixels is taken as the trace
  // being drawn in orange.
  const auto orangeInScope = [&] { return PixelsOf(frame.ScopeView()->grab().toImage(), orange); };
  QWidget* recordLength = frame.ToolbarWidgets().ControlWidget(panel::ids::kRecordLength);
  // The box starts disabled and is expected to follow the recordLengthViaPoint checkbox only once
  // that choice is applied.
  ASSERT_FALSE(recordLength->isEnabled());

  for (const char* close : {"Cancel", "OK"}) {
    SCOPED_TRACE(close);
    // The fixture's queued colour answer is reset before each pass, so the swatch click below
    // yields orange with both Cancel and OK.
    rig.ui.colours = {0x000080FF};  // orange, as 0x00BBGGRR
    OnNextModal([close](QDialog& d) {
      EXPECT_EQ(d.windowTitle().toStdString(), "Display Setting");
      Child<QPushButton>(d, "swatchChannelA")->click();
      Child<QCheckBox>(d, "recordLengthViaPoint")->setChecked(true);
      Button(d, close)->click();
    });
    frame.OnCommand(cmd::kDisplay);
    QApplication::processEvents();
    const bool ok = std::string(close) == "OK";
    EXPECT_EQ(orangeInScope() > 20, ok);
    EXPECT_EQ(recordLength->isEnabled(), ok) << "the record length box follows at once";
    // Under the 0x00BBGGRR layout, 0x00FF0000 is blue. That is channel A's colour before an OK.
    EXPECT_EQ(rig.instrument.display.channelAColor, ok ? 0x000080FFu : 0x00FF0000u);
  }
  EXPECT_FALSE(std::filesystem::exists(rig.folder.path + "Tolva.cfg"))
      << "only Save writes the file";
}

// The peak of channel A of a saved record, in volts by the record's own scale.
float PeakVolts(const std::string& path) {
  // On a failed read the reader's error goes into the failure message and 0 is returned, so the 2
  // V checks fail instead of reading a missing record.
  const document::WavReadResult read = document::ReadWavDocumentFile(path);
  EXPECT_TRUE(read.record) << path << ": " << read.error.value_or("");
  if (!read.record) return 0;
  const document::ChannelScale& a = read.record->channelA;
  const auto top = *std::max_element(a.samples.begin(), a.samples.end());
  // Uses the top sample only, so the result is the positive peak. For example, a top sample 1000
  // counts above the zero level at 0.002 V per count gives 2 V.
  return a.VoltsPerCount() * static_cast<float>(top - a.ZeroLevel());
}

// 2000 mV for 16-bit input, saved: the window's next capture and the CLI's,
// with --config on the saved file, read the loopback's full-scale sine as 2 V.
TEST(CalibrationDialog, ARefusedValueKeepsTheDialogAndASavedOneCalibratesTheNextCaptures) {
  AppRig rig(/*autoRun=*/false, /*onLoopback=*/true);
  rig.StartAndShow();
  CMainFrame& frame = rig.Frame();
  // An 8-bit value of 0 is out of range, so OK is refused and the dialog stays open with the range
  // message. Not even the valid 16-bit 2000 is applied.
  OnNextModal([&rig](QDialog& d) {
    EXPECT_EQ(d.windowTitle().toStdString(), "Calibration Setting");
    EXPECT_EQ(Child<QLineEdit>(d, "input16")->text().toStdString(), "1000");
    Child<QLineEdit>(d, "input8")->setText(QStringLiteral("0"));
    Child<QLineEdit>(d, "input16")->setText(QStringLiteral("2000"));
    Button(d, "OK")->click();
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(rig.ui.messages,
              std::vector<std::string>{"Please enter a number between 1e-10 and 1e+11."});
    EXPECT_EQ(rig.instrument.calibration.inputMax16, 1000.0f) << "nothing applied";
    Child<QLineEdit>(d, "input8")->setText(QStringLiteral("1000"));
    // With the 8-bit field fixed, Save applies the values and writes the configuration file, yet
    // keeps the dialog open. The Cancel that follows therefore leaves 2000 in place.
    Button(d, "Save")->click();
    EXPECT_TRUE(d.isVisible());
    Button(d, "Cancel")->click();  // Save has applied already
  });
  frame.OnCommand(cmd::kCalibration);
  EXPECT_EQ(rig.instrument.calibration.inputMax16, 2000.0f);
  const std::string config = rig.folder.path + "Tolva.cfg";
  ASSERT_TRUE(std::filesystem::exists(config));

  // After each loopback input event the test waits for the capture to go idle, so each event's
  // capture work finishes before the scheduler moves on.
  rig.loopback.Input().SetAfterEvent([&] { frame.Capture().WaitIdle(); });
  frame.OnCommand(cmd::kRunStopOutput);  // the default 1 kHz sine at full scale
  Record(rig);
  frame.OnCommand(cmd::kRunStopOutput);
  rig.loopback.Input().SetAfterEvent({});
  // With 2000 mV as the 16-bit full scale, the loopback's full-scale sine reads as 2 V. The
  // tolerance is 1%.
  EXPECT_NEAR(rig.app->Document()->statistics.maxA, 2.0, 0.02);
  const std::string saved = rig.folder.path + "window.wav";
  rig.ui.fileNames = {saved};
  ASSERT_TRUE(frame.Model().Files().OnFileSaveAs());
  EXPECT_NEAR(PeakVolts(saved), 2.0, 0.02);

  const std::string cli = rig.folder.path + "cli.wav";
  // The CLI runs as its own process and reads the calibration only from the saved file passed to
  // --config. Its 2 V peak therefore shows that Save wrote the values to disk. 2>&1 folds its
  // errors into the output.
  const std::string command = std::string(QUILLON_CLI) + " capture -o " + cli +
                              " --device loopback --config " + config + " 2>&1";
  ASSERT_EQ(std::system(command.c_str()), 0) << command;
  EXPECT_NEAR(PeakVolts(cli), 2.0, 0.02);
}

// Each user of the calibration reads it when next it needs it: the
// generator's limits follow at once, while an opened record keeps the scale
// its file carries.
TEST(CalibrationDialog, TheGeneratorTakesNewLimitsAndAnOpenedRecordKeepsItsScale) {
  if (std::system("command -v sox >/dev/null") != 0) GTEST_SKIP() << "sox is not installed";
  AppRig rig(/*autoRun=*/false);
  rig.StartAndShow();
  CMainFrame& frame = rig.Frame();
  const std::string wav = rig.folder.path + "sine.wav";
  // Writes 10 ms of a 1 kHz mono 16-bit sine at 44100 Hz, which is 441 samples.
  ASSERT_EQ(
      std::system(
          ("sox -n -r 44100 -c 1 -b 16 " + wav + " synth 0.01 sine 1000 2>/dev/null").c_str()),
      0);
  ASSERT_TRUE(frame.Model().Files().OpenDocument(wav));
  const document::CLumetraDoc& doc = *rig.app->Document();
  // The opened record's peak and scale are taken before the calibration changes, to be compared
  // afterwards.
  const float peak = doc.statistics.maxA;
  const float voltsPerCount = doc.channelA.VoltsPerCount();

  OnNextModal([](QDialog& d) {
    Child<QLineEdit>(d, "input16")->setText(QStringLiteral("5000"));
    Child<QLineEdit>(d, "output16")->setText(QStringLiteral("500"));
    Button(d, "OK")->click();
  });
  frame.OnCommand(cmd::kCalibration);
  ASSERT_EQ(rig.instrument.calibration.outputMax16, 500.0f);
  frame.ScopeView()->grab();  // a repaint changes nothing either
  EXPECT_EQ(doc.statistics.maxA, peak);
  EXPECT_EQ(doc.channelA.VoltsPerCount(), voltsPerCount);

  // Typing 800 into the amplitude combo and emitting its edit signals mimics a user's entry. 800
  // exceeds the new 500 mV output limit, so the box falls back to 500 and the message names the
  // 1~500 range.
  OnNextModal([](QDialog& d) {
    auto* amplitude = Child<QComboBox>(d, "amplitudeA");
    amplitude->lineEdit()->setText(QStringLiteral("800"));
    emit amplitude->lineEdit()->textEdited(QStringLiteral("800"));
    emit amplitude->lineEdit()->editingFinished();
    EXPECT_EQ(amplitude->currentText().toStdString(), "500");
    // accept() closes the generator dialog without pressing a button.
    d.accept();
  });
  frame.OnCommand(cmd::kSignalGenerator);
  EXPECT_EQ(rig.ui.messages, std::vector<std::string>{"Please input a value within 1~500 mV"});
}

TEST(NotesDialog, KeepsOneLineOfPrintableTextAndShowsItOnlyThroughOk) {
  AppRig rig(/*autoRun=*/false);
  rig.StartAndShow();
  CMainFrame& frame = rig.Frame();
  const document::CLumetraDoc& doc = *rig.app->Document();
  OnNextModal([](QDialog& d) {
    EXPECT_EQ(d.windowTitle().toStdString(), "Notes");
    bool label = false;
    for (QLabel* l : d.findChildren<QLabel*>())
      label = label || l->text() == QStringLiteral("Notes");
    EXPECT_TRUE(label) << "the \"Notes\" label";
    // The note holds two lines with accented letters. The stored note drops the line break and the
    // accented letters, so "second été" becomes "second t".
    Child<QPlainTextEdit>(d, "notes")
        ->setPlainText(QString::fromUtf8("first line\nsecond \xC3\xA9t\xC3\xA9"));
    // With every checkbox on, the note reaches the title, which TitleNotes prefixes with a colon.
    for (QCheckBox* box : d.findChildren<QCheckBox*>()) box->setChecked(true);
    Button(d, "OK")->click();
  });
  frame.OnCommand(cmd::kNotes);
  EXPECT_EQ(doc.notes, "first linesecond t");
  EXPECT_EQ(document::TitleNotes(&doc), ":first linesecond t");

  // With every checkbox cleared, Cancel keeps the title's note and OK empties it.
  for (const char* close : {"Cancel", "OK"}) {
    SCOPED_TRACE(close);
    OnNextModal([close](QDialog& d) {
      for (QCheckBox* box : d.findChildren<QCheckBox*>()) box->setChecked(false);
      Button(d, close)->click();
    });
    frame.OnCommand(cmd::kNotes);
    EXPECT_EQ(document::TitleNotes(&doc).empty(), std::string(close) == "OK");
  }

  OnNextModal([&rig](QDialog& d) {
    // 1100 characters is over the 1023 limit, so OK is refused with the message and the dialog
    // stays up. Cancel then leaves the earlier note unchanged.
    Child<QPlainTextEdit>(d, "notes")->setPlainText(QString(1100, QLatin1Char('x')));
    Button(d, "OK")->click();
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(rig.ui.messages,
              std::vector<std::string>{"Please enter no more than 1023 characters."});
    Button(d, "Cancel")->click();
  });
  frame.OnCommand(cmd::kNotes);
  EXPECT_EQ(doc.notes, "first linesecond t");
}

}  // namespace
}  // namespace quillon::app
