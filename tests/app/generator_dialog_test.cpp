// The "Signal Generator Setting" dialog in the real frame offscreen, driven
// through its widgets: a 440 Hz square chosen on the Function page plays and
// shows in the oscilloscope, the output runs on after the window closes and
// reopening shows it running; on the loopback pair the capture records the
// generator's 440 Hz.
#include <gtest/gtest.h>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>

#include <functional>

#include "app/generator_dialog_widget.h"
#include "app/generator_window.h"
#include "app/scope_pane.h"
#include "app_fixture.h"
#include "document/lumetra_doc.h"
#include "frame/command_ids.h"
#include "modal_dialogs.h"

namespace quillon::app {
namespace {

using testing::AppRig;
using testing::Child;

// Acts on the generator's window once it is up, then presses "Ok".
void WhileTheDialogIsOpen(std::function<void(QDialog&)> act) {
  testing::OnNextModal([act](QDialog& dialog) {
    ASSERT_EQ(dialog.windowTitle().toStdString(), "Signal Generator Setting");
    act(dialog);
    dialog.accept();
  });
}

// A 440 Hz square on channel A, typed the way a user does.
void ChooseSquareAt440(QDialog& d) {
  auto* waveform = Child<QComboBox>(d, "waveformA");
  waveform->setCurrentIndex(2);
  emit waveform->activated(2);  // "Square"
  auto* frequency = Child<QComboBox>(d, "frequencyA");
  frequency->lineEdit()->setText(QStringLiteral("440"));
  emit frequency->lineEdit()->textEdited(QStringLiteral("440"));
  emit frequency->lineEdit()->editingFinished();
}

// Rising crossings of the middle in the record's first n samples.
int Rises(const document::CLumetraDoc& doc, std::uint32_t n) {
  int rises = 0;
  for (std::uint32_t i = 1; i < std::min(n, doc.sampleCount); ++i) {
    rises += doc.channelA.samples[i - 1] < 32768 && doc.channelA.samples[i] >= 32768;
  }
  return rises;
}

TEST(GeneratorDialog, ASquareChosenInTheDialogPlaysAndShowsInTheOscilloscope) {
  AppRig rig(/*autoRun=*/false);
  rig.StartAndShow();
  CMainFrame& frame = rig.Frame();
  ASSERT_TRUE(frame.CommandAction(cmd::kSignalGenerator)->isEnabled());
  WhileTheDialogIsOpen([](QDialog& d) {
    ChooseSquareAt440(d);
    for (QCheckBox* box : d.findChildren<QCheckBox*>()) {
      if (box->text() == QStringLiteral("Display in Oscilloscope")) box->click();
    }
    Child<QPushButton>(d, "run")->click();
    EXPECT_EQ(Child<QPushButton>(d, "run")->text().toStdString(), "Stop");
    EXPECT_FALSE(Child<QComboBox>(d, "waveformA")->isEnabled());
    EXPECT_FALSE(Child<QComboBox>(d, "sampleRate")->isEnabled());
  });
  frame.OnCommand(cmd::kSignalGenerator);
  EXPECT_FALSE(frame.Model().GeneratorShown());
  const generator::GeneratorSettings& g = rig.instrument.generator;
  EXPECT_EQ(g.waveformIndexA, generator::kSquare);
  EXPECT_EQ(g.frequencyA, 440u);
  EXPECT_TRUE(g.displayInOscilloscope);

  // The window is closed; the output plays on and fills the oscilloscope.
  ASSERT_TRUE(frame.Playback().Running());
  rig.scheduler.RunPending();
  QApplication::processEvents();
  const document::CLumetraDoc& doc = *rig.app->Document();
  ASSERT_EQ(doc.sampleCount, 44100u);
  EXPECT_NEAR(Rises(doc, 44100), 440, 1);
  EXPECT_NEAR(doc.statistics.maxA, 1.0, 0.01);
  EXPECT_NEAR(doc.statistics.minA, -1.0, 0.01);
  EXPECT_TRUE(frame.CommandAction(cmd::kRunStopOutput)->isChecked());

  // Reopened while running: "Stop", and the signal's controls disabled.
  WhileTheDialogIsOpen([](QDialog& d) {
    EXPECT_EQ(Child<QPushButton>(d, "run")->text().toStdString(), "Stop");
    EXPECT_FALSE(Child<QComboBox>(d, "frequencyA")->isEnabled());
  });
  frame.OnCommand(cmd::kSignalGenerator);
  frame.OnCommand(cmd::kRunStopOutput);
  EXPECT_FALSE(frame.Playback().Running());
  EXPECT_TRUE(rig.ui.messages.empty());
}

TEST(GeneratorDialog, OnTheLoopbackPairTheCaptureRecordsTheSquaresFrequency) {
  AppRig rig(/*autoRun=*/false, /*onLoopback=*/true);
  rig.StartAndShow();
  CMainFrame& frame = rig.Frame();
  rig.loopback.Input().SetAfterEvent([&] { frame.Capture().WaitIdle(); });
  WhileTheDialogIsOpen([](QDialog& d) {
    ChooseSquareAt440(d);
    Child<QPushButton>(d, "run")->click();
  });
  frame.OnCommand(cmd::kSignalGenerator);
  ASSERT_TRUE(frame.Playback().Running());
  frame.Toolbars().SetText(panel::ids::kRecordLength, "4410");
  frame.Toolbars().UserEditText(panel::ids::kRecordLength, "4410");
  frame.OnCommand(cmd::kRunStop);
  for (int i = 0; i < 10; ++i) {
    rig.scheduler.RunFor(100);
    QApplication::processEvents();
  }
  const document::CLumetraDoc& doc = *rig.app->Document();
  ASSERT_GE(doc.sampleCount, 4410u);
  // 100 ms at 440 Hz: 44 periods.
  EXPECT_NEAR(Rises(doc, 4410), 44, 1);
  frame.OnCommand(cmd::kRunStop);
  frame.OnCommand(cmd::kRunStopOutput);
  rig.loopback.Input().SetAfterEvent({});
  EXPECT_TRUE(rig.ui.messages.empty());
}

}  // namespace
}  // namespace quillon::app
