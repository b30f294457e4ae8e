// The spectrum analyzer pane in the real frame offscreen: a WAV file written
// by sox shows its peak in the column of its frequency, the toolbars, the
// menu's axis commands with their dialogs, taps and double clicks reach the
// view, and the generator's Run resets it.
#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QImage>
#include <QMouseEvent>
#include <QRadioButton>
#include <QTimer>

#include <cstdlib>
#include <functional>
#include <string>

#include "app/parameter_toolbars_widget.h"
#include "app/spectrum_pane.h"
#include "app_fixture.h"
#include "frame/command_ids.h"
#include "panel/control_ids.h"

namespace quillon::app {
namespace {

namespace ids = panel::ids;
using testing::AppRig;

// Answers the next modal dialog once it is up: answer gets the dialog and
// says whether to press OK.
void AnswerNextDialog(std::function<bool(QDialog&)> answer) {
  // A zero-delay timer fires from the event loop that the dialog's modal loop keeps running, so
  // the lambda finds the dialog once it is up. The caller must arm it before triggering the
  // command.
  QTimer::singleShot(0, [answer] {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr) << "no dialog opened";
    if (answer(*dialog)) {
      dialog->accept();
    } else {
      dialog->reject();
    }
  });
}

// Returns the first button of this type whose text matches exactly, with no '&' stripping, or null
// with no failure recorded.
template <typename Button>
Button* Find(QDialog& dialog, const char* text) {
  for (Button* b : dialog.findChildren<Button*>()) {
    if (b->text() == QString::fromUtf8(text)) return b;
  }
  return nullptr;
}

class SpectrumPaneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    rig.StartAndShow();
    frame().resize(900, 700);
    QApplication::processEvents();
  }
  CMainFrame& frame() { return rig.Frame(); }
  SpectrumPane& pane() { return *frame().SpectrumView(); }
  const spectrum::SpectrumViewSettings& settings() { return pane().View().Settings(); }
  // Picks a toolbar combo entry by its visible text through setCurrentIndex, as a user's choice
  // would. A missing label fails the test instead of selecting index -1.
  void Choose(int controlId, const std::string& label) {
    auto* combo = qobject_cast<QComboBox*>(frame().ToolbarWidgets().ControlWidget(controlId));
    ASSERT_NE(combo, nullptr);
    const int index = combo->findText(QString::fromStdString(label));
    ASSERT_GE(index, 0) << label;
    combo->setCurrentIndex(index);
  }
  // Sends a left-button event at a point in the pane's coordinates. type lets the same helper send
  // a double click.
  void Press(QPoint at, QEvent::Type type = QEvent::MouseButtonPress) {
    QMouseEvent event(type, at, pane().mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(&pane(), &event);
  }
  // Splits args at " synth": the format options before it go ahead of the file name, and the
  // effect goes after it. For example, "-r 44100 -c 1 -b 16 synth 0.5 sine 1000" becomes "sox -n
  // -r 44100 -c 1 -b 16 <wav> synth 0.5 sine 1000".
  std::string Sox(const std::string& name, const std::string& args) {
    const std::string wav = rig.folder.path + name;
    const std::string at = args.substr(0, args.find(" synth"));
    const std::string effect = args.substr(at.size());
    EXPECT_EQ(std::system(("sox -n " + at + " " + wav + effect + " 2>/dev/null").c_str()), 0);
    return wav;
  }

  AppRig rig{/*autoRun=*/false};
};

TEST_F(SpectrumPaneTest, AnOpenedWavShowsItsPeakInTheColumnOfItsFrequency) {
  if (std::system("command -v sox >/dev/null") != 0) GTEST_SKIP() << "sox is not installed";
  const std::string wav = Sox("tone.wav", "-r 44100 -c 1 -b 16 synth 0.5 sine 1000");
  ASSERT_TRUE(frame().Model().Files().OpenDocument(wav));
  EXPECT_EQ(rig.ui.messages.size(), 0u);
  EXPECT_EQ(frame().Toolbars().SelectedText(ids::kSpectrumXRange), "50kH");
  Choose(ids::kSpectrumXRange, "2kH");
  Choose(ids::kFftPoints, "4096");  // bins of 10.8 Hz: bin 93 at 1001 Hz
  QApplication::processEvents();

  const QImage image = pane().grab().toImage();
  const platform::Rect plot = pane().View().State().plotRect;
  const QColor blue(0, 0, 255);  // channel A
  // The highest trace pixel: at the peak, in the middle of a 2 kHz axis.
  int peakX = -1;
  // Rows are scanned from the plot's top down, skipping its left edge column. The first blue pixel
  // found is therefore the highest point of the trace.
  for (int y = plot.top; y <= plot.bottom && peakX < 0; ++y) {
    for (int x = plot.left + 1; x < plot.right; ++x) {
      if (image.pixelColor(x, y) == blue) {
        peakX = x;
        break;
      }
    }
  }
  ASSERT_GE(peakX, 0) << "no trace";
  // 1 kHz on a 2 kHz axis falls at the plot's middle, within 2 pixels.
  EXPECT_NEAR(peakX, (plot.left + plot.right) / 2, 2) << plot.left << ".." << plot.right;
  // 93 × 44100 / 4096 ≈ 1001.3 Hz.
  EXPECT_NEAR(pane().View().Analysis().PeakA().position, 1001.3f, 0.1f);
}

TEST_F(SpectrumPaneTest, ChoosingAcrSwapsTheXListToDelaysAndRetitlesThePane) {
  Choose(ids::kSpectrumType, "ACR");
  EXPECT_EQ(settings().type, spectrum::kAcr);
  EXPECT_EQ(frame().Toolbars().Control(ids::kSpectrumXRange).items.front(),
            "\xC2\xB1"
            "100μs");
  auto* xList =
      qobject_cast<QComboBox*>(frame().ToolbarWidgets().ControlWidget(ids::kSpectrumXRange));
  EXPECT_EQ(xList->itemText(0).toStdString(),
            "\xC2\xB1"
            "100μs");
  EXPECT_EQ(pane().Title(), "AUTO CORRELATION");
  // The X scale command is enabled only for the AMS type, and only while stopped.
  EXPECT_FALSE(frame().CommandAction(cmd::kSpectrumXScale)->isEnabled());  // AMS only
  Choose(ids::kSpectrumType, "AMS");
  EXPECT_TRUE(frame().CommandAction(cmd::kSpectrumXScale)->isEnabled());
  frame().OnCommand(cmd::kRunStop);
  EXPECT_FALSE(frame().CommandAction(cmd::kSpectrumXScale)->isEnabled());  // while running
  frame().OnCommand(cmd::kRunStop);
}

// Each dialog opens on the view's current flags: X starts Linear, Y starts Normalized and Volt. OK
// then writes the choices back.
TEST_F(SpectrumPaneTest, TheAxisCommandsOpenTheirDialogsOnTheViewsFlags) {
  AnswerNextDialog([](QDialog& d) {
    EXPECT_EQ(d.windowTitle().toStdString(), "Spectrum Analyzer X Axis Scale");
    EXPECT_TRUE(Find<QRadioButton>(d, "Linear")->isChecked());
    Find<QRadioButton>(d, "Log")->setChecked(true);
    return true;
  });
  frame().CommandAction(cmd::kSpectrumXScale)->trigger();
  EXPECT_TRUE(settings().logX);

  AnswerNextDialog([](QDialog& d) {
    EXPECT_EQ(d.windowTitle().toStdString(), "Spectrum Analyzer Y Axis Scale");
    EXPECT_TRUE(Find<QCheckBox>(d, "Normalized")->isChecked());
    EXPECT_TRUE(Find<QRadioButton>(d, "Volt")->isChecked());
    Find<QCheckBox>(d, "Normalized")->setChecked(false);
    Find<QRadioButton>(d, "dB")->setChecked(true);
    return true;
  });
  frame().CommandAction(cmd::kSpectrumYScale)->trigger();
  EXPECT_TRUE(settings().dbY);
  EXPECT_FALSE(settings().normalized);
  // Switching Y to dB leaves the A range toolbar on "1v".
  EXPECT_EQ(frame().Toolbars().SelectedText(ids::kSpectrumARange), "1v");

  // Cancel discards the Linear choice, so logX stays set.
  AnswerNextDialog([](QDialog& d) {
    Find<QRadioButton>(d, "Linear")->setChecked(true);
    return false;  // Cancel
  });
  frame().CommandAction(cmd::kSpectrumXScale)->trigger();
  EXPECT_TRUE(settings().logX);
}

TEST_F(SpectrumPaneTest, ATapBringsTheSpectrumToolbarForwardAndADoubleClickBelowOpensTheXDialog) {
  const platform::Rect plot = pane().View().State().plotRect;
  // A tap in the plot's middle shows the first spectrum toolbar, hides the scope's, and sets
  // cursor 1.
  Press({(plot.left + plot.right) / 2, (plot.top + plot.bottom) / 2});
  EXPECT_EQ(frame().Model().Pairs().Shown(frame::ToolbarPair::Spectrum), frame::PairShown::First);
  EXPECT_EQ(frame().Model().Pairs().Shown(frame::ToolbarPair::Scope), frame::PairShown::None);
  EXPECT_TRUE(frame().Toolbars().Toolbar(panel::ToolbarId::Spectrum1).visible);
  EXPECT_FALSE(frame().Toolbars().Toolbar(panel::ToolbarId::Scope1).visible);
  EXPECT_TRUE(pane().View().State().cursor1.set);

  bool opened = false;
  AnswerNextDialog([&opened](QDialog& d) {
    opened = d.windowTitle().toStdString() == "Spectrum Analyzer X Axis Scale";
    return false;
  });
  // A double click 5 pixels below the plot opens the X dialog only when the pending task runs. The
  // timer armed above answers it then.
  Press({(plot.left + plot.right) / 2, plot.bottom + 5}, QEvent::MouseButtonDblClick);
  rig.scheduler.RunPending();  // the view posts the command to the frame
  EXPECT_TRUE(opened);
}

// After x5, 4096 points and 1kH are chosen, running the generator shown in the oscilloscope resets
// the view to x1, 512 points and the 50kH range that suits 44100 Hz output.
TEST_F(SpectrumPaneTest, TheGeneratorsRunResetsTheSpectrumViewForItsRecord) {
  Choose(ids::kSpectrumXMultiplier, "x5");
  Choose(ids::kFftPoints, "4096");
  Choose(ids::kSpectrumXRange, "1kH");
  EXPECT_EQ(settings().xMult, 5);
  rig.instrument.generator.displayInOscilloscope = true;
  frame().OnCommand(cmd::kRunStopOutput);
  ASSERT_TRUE(frame().Playback().Running());
  rig.scheduler.RunPending();
  EXPECT_EQ(settings().xMult, 1);
  EXPECT_EQ(settings().points, 512);
  EXPECT_EQ(frame().Toolbars().SelectedText(ids::kSpectrumXRange), "50kH");  // 44100 Hz output
  frame().OnCommand(cmd::kRunStopOutput);
  EXPECT_TRUE(rig.ui.messages.empty());
}

}  // namespace
}  // namespace quillon::app
