// The window starting over hostile files in its program folder: a default
// panel naming an endless or huge library, a tone file or panel that is a
// FIFO, a panel whose record length is damaged, a configuration file that
// is a FIFO. Each start shows its message (or, for the configuration,
// nothing, as for any unreadable one), the window comes up, and memory
// stays where a normal start leaves it.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "app_fixture.h"
#include "generator/generator_settings.h"
#include "panel/panel_file.h"

namespace quillon::app {
namespace {

using testing::AppRig;
namespace fs = std::filesystem;

long PeakKiB() {
  struct rusage usage {};
  ::getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

void WritePanel(const std::string& path,
                const std::function<void(generator::GeneratorSettings&)>& change,
                std::uint32_t recordLength = 441) {
  panel::PanelSettings panel = panel::MakeDefaultPanel();
  generator::GeneratorSettings generator;
  change(generator);
  std::vector<std::uint8_t> bytes = panel::EncodePanelSettings(panel, generator);
  for (std::size_t i = 0; i < 4; ++i)
    bytes[70 + i] = static_cast<std::uint8_t>(recordLength >> (8 * i));
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
}

TEST(HostileStartup, EachFileGivesItsMessageAndTheWindowComesUp) {
  struct Case {
    const char* what;
    // Prepares the program folder; returns the message the start shows.
    std::function<std::string(const std::string& folder)> prepare;
  };
  const auto library = [](const std::string& target) {
    return [target](generator::GeneratorSettings& g) {
      g.waveformIndexA = generator::kWFLibrary;
      g.sourceFileName = target;
    };
  };
  const std::vector<Case> cases = {
      {"a library that is /dev/zero",
       [&](const std::string& folder) {
         fs::create_symlink("/dev/zero", folder + "endless.wfl");
         WritePanel(folder + "default.psf", library(folder + "endless.wfl"));
         return "The waveform library file " + folder + "endless.wfl is not a regular file.";
       }},
      {"a library of three gigabytes",
       [&](const std::string& folder) {
         std::ofstream huge(folder + "huge.wfl", std::ios::binary);
         huge.seekp((std::int64_t{3} << 30) - 1);
         huge.put('\n');
         huge.close();
         WritePanel(folder + "default.psf", library(folder + "huge.wfl"));
         return "The waveform library file " + folder +
                "huge.wfl is larger than 64 MiB, far more than any waveform library file holds.";
       }},
      {"a tone file that is a FIFO",
       [](const std::string& folder) {
         ::mkfifo((folder + "default.tcf").c_str(), 0600);
         WritePanel(folder + "default.psf", [](generator::GeneratorSettings& g) {
           g.waveformIndexA = generator::kMultiTones;
         });
         return "The tone configuration file " + folder + "default.tcf is not a regular file.";
       }},
      {"a panel that is a FIFO",
       [](const std::string& folder) {
         ::mkfifo((folder + "default.psf").c_str(), 0600);
         return "The panel setting file " + folder + "default.psf is not a regular file.";
       }},
      {"a panel asking for 2^31 points",
       [](const std::string& folder) {
         WritePanel(
             folder + "default.psf", [](generator::GeneratorSettings&) {}, 0x80000000u);
         return std::string("Wrong sampling setting file format!");
       }},
      {"a configuration file that is a FIFO",
       [](const std::string& folder) {
         ::mkfifo((folder + "Tolva.cfg").c_str(), 0600);
         return std::string();
       }},
  };
  {
    AppRig normal(/*autoRun=*/false);  // what a start costs with no hostile file
    normal.StartAndShow();
  }
  [[maybe_unused]] const long before = PeakKiB();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    AppRig rig(/*autoRun=*/false);
    const std::string message = c.prepare(rig.folder.path);
    rig.StartAndShow();
    EXPECT_EQ(rig.ui.messages,
              message.empty() ? std::vector<std::string>{} : std::vector<std::string>{message});
    EXPECT_TRUE(rig.Frame().isVisible());
    EXPECT_EQ(rig.instrument.sampling.recordLength, 441u) << "the defaults stand";
  }
  // AddressSanitizer holds freed memory in quarantine, so its peak grows
  // with every window made and says nothing of the program's own.
#if !defined(__SANITIZE_ADDRESS__)
  EXPECT_LT(PeakKiB(), before + 16 * 1024) << "KiB at the peak";
#endif
}

}  // namespace
}  // namespace quillon::app
