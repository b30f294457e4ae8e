// Starts the real program offscreen, lets it pass the splash and take a
// picture of its window, and checks what a user would see on it.
#include <gtest/gtest.h>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Inventory {
  std::multimap<std::string, std::string> entries;
  std::vector<std::string> All(const std::string& key) const {
    std::vector<std::string> values;
    auto [from, to] = entries.equal_range(key);
    for (auto it = from; it != to; ++it) values.push_back(it->second);
    return values;
  }
};

Inventory ReadInventory(const std::string& path) {
  Inventory inventory;
  std::ifstream in(path);
  std::string line;
  while (std::getline(in, line)) {
    const auto eq = line.find('=');
    if (eq != std::string::npos) inventory.entries.emplace(line.substr(0, eq), line.substr(eq + 1));
  }
  return inventory;
}

// "Name|x y w h" → the rectangle.
QRect GeometryOf(const std::string& value) {
  std::istringstream s(value.substr(value.find('|') + 1));
  int x = 0, y = 0, w = 0, h = 0;
  s >> x >> y >> w >> h;
  return {x, y, w, h};
}

std::string NameOf(const std::string& value) { return value.substr(0, value.find('|')); }

// How many pixels of the area differ from its top-left corner.
int InkIn(const QImage& image, const QRect& area) {
  const QRgb ground = image.pixel(area.topLeft());
  int ink = 0;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x) ink += image.pixel(x, y) != ground;
  return ink;
}

// How many pixels of the area have exactly this colour.
int PixelsOf(const QImage& image, const QRect& area, const QColor& colour) {
  int n = 0;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x) n += image.pixelColor(x, y) == colour;
  return n;
}

TEST(EndToEnd, TheWindowShowsMenuButtonsToolbarsAndTwoPanesAfterTheSplash) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString png = dir.filePath("window.png");

  QProcess quillon;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("QT_QPA_PLATFORM", "offscreen");
  env.insert("QUILLON_SNAPSHOT", png);
  env.insert("XDG_CONFIG_HOME", dir.filePath("config"));
  quillon.setProcessEnvironment(env);
  quillon.start(QUILLON_EXE, {});
  ASSERT_TRUE(quillon.waitForStarted(10'000));
  ASSERT_TRUE(quillon.waitForFinished(30'000)) << "the program did not end after its snapshot";
  ASSERT_EQ(quillon.exitCode(), 0) << quillon.readAllStandardError().toStdString();

  const Inventory inv = ReadInventory((png + ".txt").toStdString());
  EXPECT_EQ(inv.All("title"), std::vector<std::string>{"Untitled - Quillon"});
  EXPECT_EQ(inv.All("menus"), std::vector<std::string>{"File,Setting,Help"});

  std::vector<std::string> buttons;
  for (const auto& b : inv.All("button")) buttons.push_back(NameOf(b));
  EXPECT_EQ(buttons, (std::vector<std::string>{"Run/Stop monitoring input", "Oscilloscope",
                                               "Spectrum Analyzer", "Run/Stop output"}));
  std::vector<std::string> toolbars;
  for (const auto& t : inv.All("toolbar")) toolbars.push_back(NameOf(t));
  EXPECT_EQ(toolbars, (std::vector<std::string>{"Trigger", "Oscilloscope 1"}));
  const auto panes = inv.All("pane");
  ASSERT_EQ(panes.size(), 2u);
  EXPECT_EQ(NameOf(panes[0]), "WAVEFORM");
  EXPECT_EQ(NameOf(panes[1]), "AMPLITUDE SPECTRUM");

  QImage image(png);
  ASSERT_FALSE(image.isNull());
  // What the inventory lists is really painted: the menu and every button
  // and toolbar carry ink; both instruments draw their grids and labels.
  EXPECT_GT(InkIn(image, GeometryOf("menu|" + inv.All("menubar").at(0))), 50);
  for (const auto& b : inv.All("button")) EXPECT_GT(InkIn(image, GeometryOf(b)), 20) << b;
  for (const auto& t : inv.All("toolbar")) EXPECT_GT(InkIn(image, GeometryOf(t)), 500) << t;
  for (const auto& p : panes) EXPECT_GT(GeometryOf(p).height(), 100) << p;
  for (const auto& p : panes)
    EXPECT_GT(PixelsOf(image, GeometryOf(p), QColor(0, 255, 0)), 500) << p;
  // Stacked: oscilloscope above, spectrum analyzer below.
  EXPECT_LT(GeometryOf(panes[0]).bottom(), GeometryOf(panes[1]).top());
}

// The program started as a file manager's "Open with" starts it, left to
// take its snapshot; the inventory of what it showed.
Inventory SnapshotOfStart(const QTemporaryDir& dir, const QStringList& arguments) {
  const QString png = dir.filePath("start.png");
  QProcess quillon;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("QT_QPA_PLATFORM", "offscreen");
  env.insert("QUILLON_SNAPSHOT", png);
  env.insert("XDG_CONFIG_HOME", dir.filePath("config"));
  quillon.setProcessEnvironment(env);
  quillon.start(QUILLON_EXE, arguments);
  EXPECT_TRUE(quillon.waitForStarted(10'000));
  EXPECT_TRUE(quillon.waitForFinished(30'000)) << "the program did not end after its snapshot";
  EXPECT_EQ(quillon.exitCode(), 0) << quillon.readAllStandardError().toStdString();
  return ReadInventory((png + ".txt").toStdString());
}

TEST(EndToEnd, AFileOnTheCommandLineOpensAfterTheSplashOrShowsWhyNot) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString tone = dir.filePath("tone.wav");
  QProcess cli;
  cli.start(QUILLON_CLI, {"generate", "-o", tone, "--channels", "AB", "--wave-b", "Square"});
  ASSERT_TRUE(cli.waitForFinished(30'000));
  ASSERT_EQ(cli.exitCode(), 0) << cli.readAllStandardError().toStdString();

  const Inventory opened = SnapshotOfStart(dir, {tone});
  EXPECT_EQ(opened.All("title"), std::vector<std::string>{"tone.wav - Quillon"});
  EXPECT_TRUE(opened.All("message").empty());

  const QString bad = dir.filePath("bad.wav");
  std::ofstream(bad.toStdString(), std::ios::binary) << "RIFX not a wave at all";
  const Inventory refused = SnapshotOfStart(dir, {bad});
  EXPECT_EQ(refused.All("title"), std::vector<std::string>{"Untitled - Quillon"});
  EXPECT_EQ(refused.All("message"),
            std::vector<std::string>{"Non-RIFF file is currently not supported"});

  // A name that is not in the desktop's encoding (Latin-1 bytes), after one
  // of Qt's own options, opens all the same: the name is taken as bytes.
  const std::string latin1 = dir.path().toStdString() + "/caf\xe9.wav";
  std::filesystem::copy_file(tone.toStdString(), latin1);
  const std::string png = dir.filePath("latin1.png").toStdString();
  const std::string command = "QT_QPA_PLATFORM=offscreen QUILLON_SNAPSHOT='" + png +
                              "' XDG_CONFIG_HOME='" + dir.filePath("config").toStdString() +
                              "' '" QUILLON_EXE "' -style fusion '" + latin1 + "' 2>/dev/null";
  ASSERT_EQ(std::system(command.c_str()), 0);
  const Inventory bytes = ReadInventory(png + ".txt");
  EXPECT_TRUE(bytes.All("message").empty());
  ASSERT_EQ(bytes.All("title").size(), 1u);
  EXPECT_NE(bytes.All("title")[0], "Untitled - Quillon");
}

// --version and --help answer before any window, so they need no display.
TEST(EndToEnd, VersionAndHelpNeedNoDisplay) {
  for (const char* option : {"--version", "--help"}) {
    QProcess quillon;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* display : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
      env.remove(display);
    quillon.setProcessEnvironment(env);
    quillon.start(QUILLON_EXE, {option});
    ASSERT_TRUE(quillon.waitForFinished(10'000)) << option;
    EXPECT_EQ(quillon.exitCode(), 0) << option;
    const std::string out = quillon.readAllStandardOutput().toStdString();
    if (std::string(option) == "--version") {
      EXPECT_EQ(out, std::string("quillon ") + QUILLON_VERSION + "\n");
    } else {
      EXPECT_NE(out.find("Usage: quillon [FILE.wav]"), std::string::npos);
    }
  }
  QProcess refused;
  refused.start(QUILLON_EXE, {"--bogus"});
  ASSERT_TRUE(refused.waitForFinished(10'000));
  EXPECT_EQ(refused.exitCode(), 2);
  EXPECT_NE(refused.readAllStandardError().toStdString().find("unknown option --bogus"),
            std::string::npos);
}

}  // namespace
