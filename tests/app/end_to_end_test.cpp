// Starts the real program offscreen, lets it pass the splash and take a
// picture of its window, and checks what a user would see on it.
#include <gtest/gtest.h>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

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

}  // namespace
