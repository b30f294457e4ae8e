// The desktop opener believes xdg-open's exit status: a page no viewer could
// show is reported, where Qt's own opener would have claimed success.
#include "app/help_launcher.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

namespace quillon::app {
namespace {

// PATH holds only dir while the test runs.
class OnlyOnPath {
 public:
  explicit OnlyOnPath(const std::string& dir) : old_(std::getenv("PATH")) {
    ::setenv("PATH", dir.c_str(), 1);
  }
  ~OnlyOnPath() { ::setenv("PATH", old_.c_str(), 1); }

 private:
  std::string old_;
};

void WriteScript(const std::string& path, const std::string& body) {
  std::ofstream(path) << "#!/bin/sh\n" << body << '\n';
  std::filesystem::permissions(path, std::filesystem::perms::owner_all);
}

// Events run until done() or ms have passed.
bool RunUntil(const std::function<bool()>& done, int ms = 5000) {
  QElapsedTimer clock;
  clock.start();
  while (!done() && clock.elapsed() < ms)
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  return done();
}

TEST(DesktopUrlOpener, ReportsAPageNoViewerCouldShow) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const std::string bin = dir.path().toStdString();
  const std::string marker = bin + "/opened";
  const std::string url = "file:///opt/quillon/Mirabel.htm#Main_Contents";
  struct Case {
    const char* what;
    std::string script;  // empty: no xdg-open at all
    bool fails;
  };
  const Case cases[] = {
      {"a viewer took it", "echo \"$1\" > " + marker + "; exit 0", false},
      {"no method to open it", "echo \"$1\" > " + marker + "; exit 3", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove(marker);
    WriteScript(bin + "/xdg-open", c.script);
    const OnlyOnPath path(bin + ":/usr/bin:/bin");
    bool failed = false;
    DesktopUrlOpener()(url, [&failed] { failed = true; });
    ASSERT_TRUE(RunUntil([&] { return std::filesystem::exists(marker) && (failed || !c.fails); }));
    RunUntil([&] { return failed; }, 500);  // a failure reported late would show here
    EXPECT_EQ(failed, c.fails);
    std::string opened;
    std::getline(std::ifstream(marker), opened);
    EXPECT_EQ(opened, url);
  }
}

// Help finds its page beside the program in a build tree and under
// share/quillon/ in an installed one; the page beside the program wins.
TEST(HelpPage, IsFoundInTheBuildTreeAndInTheInstalledTree) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const std::string root = dir.path().toStdString();
  const std::string bin = root + "/bin/";
  const std::string installed = root + "/share/quillon/Mirabel.htm";
  std::filesystem::create_directories(bin);
  std::filesystem::create_directories(root + "/share/quillon");

  EXPECT_EQ(HelpPagePath(bin), bin + "Mirabel.htm") << "neither: where it was looked for";
  std::ofstream(installed) << "<html></html>";
  EXPECT_EQ(HelpPagePath(bin), installed);
  EXPECT_EQ(HelpUrl(bin, "Main_Contents"), "file://" + installed + "#Main_Contents");
  std::ofstream(bin + "Mirabel.htm") << "<html></html>";
  EXPECT_EQ(HelpPagePath(bin), bin + "Mirabel.htm");
}

}  // namespace
}  // namespace quillon::app
