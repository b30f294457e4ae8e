// quillon-cli against files that are not what they claim: endless, huge,
// a FIFO, a folder, a panel with a damaged record length. Each fails at
// once with its message, and the process stays within a few megabytes of a
// normal run. Writes go where links point and leave devices devices;
// signals leave no temporary files; listings keep one line a key.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "cli_folder.h"
#include "cli_process.h"

namespace quillon::cli {
namespace {

using testing::RunCli;
namespace fs = std::filesystem;

class CliHostile : public testing::CliFolderTest {
 protected:
  static void Put(std::string& bytes, std::size_t at, std::uint32_t value, std::size_t size) {
    for (std::size_t i = 0; i < size; ++i) bytes[at + i] = static_cast<char>(value >> (8 * i));
  }
  // The built-in default panel, as the program writes it.
  std::string DefaultPanel() {
    EXPECT_EQ(RunCli("panel defaults -o " + Path("d.psf")).status, 0);
    return Slurp(Path("d.psf"));
  }
  void Write(const std::string& name, const std::string& bytes) {
    std::ofstream(Path(name), std::ios::binary) << bytes;
  }
  // Files other tests make with sox would do as well; this needs none.
  void MakeWav(const std::string& name, const std::string& more = "") {
    ASSERT_EQ(RunCli("generate -o " + Path(name) + " --seconds 1 " + more).status, 0);
  }
};

TEST_F(CliHostile, SettingsFilesThatAreNoRealFileFailAtOnceWithTheirMessages) {
  MakeWav("good.wav");
  ASSERT_EQ(::mkfifo(Path("fifo").c_str(), 0600), 0);
  fs::create_directory(Path("folder"));
  fs::create_symlink("/dev/zero", Path("endless"));
  {
    std::ofstream huge(Path("huge"), std::ios::binary);
    huge.seekp((std::int64_t{3} << 30) - 1);
    huge.put('\n');  // three gigabytes, nearly all of them a hole
  }
  std::string panel = DefaultPanel();
  Put(panel, 70, 0x80000000u, 4);  // a record length of 2^31 points
  Write("damaged.psf", panel);

  const long normal = RunCli("info " + Path("good.wav")).peakKiB;
  ASSERT_GT(normal, 0);
  struct Case {
    std::string args;
    std::string message;
  };
  const std::string info = "info " + Path("good.wav");
  const std::vector<Case> cases = {
      {info + " --config " + Path("endless"),
       "The configuration file " + Path("endless") + " is not a regular file."},
      {info + " --config " + Path("fifo"),
       "The configuration file " + Path("fifo") + " is not a regular file."},
      {info + " --config " + Path("folder"),
       "The configuration file " + Path("folder") + " is not a regular file."},
      {info + " --panel " + Path("fifo"),
       "The panel setting file " + Path("fifo") + " is not a regular file."},
      {info + " --panel " + Path("huge"), "Wrong sampling setting file format!"},
      {info + " --panel " + Path("damaged.psf"), "Wrong sampling setting file format!"},
      {"info " + Path("fifo"), "The file " + Path("fifo") + " is not a regular file."},
      {"info " + Path("endless"), "The file " + Path("endless") + " is not a regular file."},
      {"generate -o " + Path("x.wav") + " --tones " + Path("folder"),
       "The tone configuration file " + Path("folder") + " is not a regular file."},
      {"generate -o " + Path("x.wav") + " --tones " + Path("fifo"),
       "The tone configuration file " + Path("fifo") + " is not a regular file."},
      {"generate -o " + Path("x.wav") + " --tones " + Path("huge"),
       "The tone configuration file " + Path("huge") +
           " is larger than 1 MiB, far more than any tone configuration file holds."},
      {"generate -o " + Path("x.wav") + " --library " + Path("huge"),
       "The waveform library file " + Path("huge") +
           " is larger than 64 MiB, far more than any waveform library file holds."},
      {"generate -o " + Path("x.wav") + " --library " + Path("endless"),
       "The waveform library file " + Path("endless") + " is not a regular file."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args);
    const auto run = RunCli(c.args);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, c.message + "\n");
    EXPECT_LT(run.peakKiB, normal + 8 * 1024) << "KiB at the peak";
  }
  EXPECT_FALSE(fs::exists(Path("x.wav")));
}

// Listings keep one line a key, whatever a file's notes or names hold.
TEST_F(CliHostile, ListingsEscapeWhatWouldBreakALine) {
  if (std::system("command -v ffmpeg >/dev/null") != 0) GTEST_SKIP() << "ffmpeg is not installed";
  const std::string noted = Path("noted.wav");
  ASSERT_EQ(std::system(("ffmpeg -loglevel error -f lavfi -i sine=d=0.01 -metadata "
                         "\"comment=$(printf 'one\\nsample_count=0\\t\\\\\\033[31m')\" " +
                         noted)
                            .c_str()),
            0);
  const auto info = RunCli("info " + noted);
  ASSERT_EQ(info.status, 0) << info.err;
  EXPECT_NE(info.out.find("notes=one\\nsample_count=0\\t\\\\\\x1B[31m\n"), std::string::npos)
      << info.out;
  int lines = 0;
  std::istringstream out(info.out);
  for (std::string line; std::getline(out, line);) lines += line.rfind("sample_count=", 0) == 0;
  EXPECT_EQ(lines, 1) << "one line a key";

  std::string panel = DefaultPanel();
  Put(panel, 94, 8, 2);  // waveform A: WFLibrary
  const std::string name = "lib\nrary=\xE9.wfl";
  Put(panel, 146, static_cast<std::uint32_t>(name.size()), 2);
  Write("named.psf", panel + name);
  const auto shown = RunCli("panel show " + Path("named.psf"));
  ASSERT_EQ(shown.status, 0) << shown.err;
  EXPECT_NE(shown.out.find("library_file=lib\\nrary=\\xE9.wfl\n"), std::string::npos) << shown.out;
}

// A link is written where it points; a copy of the null device stays a
// device; a read-only folder refuses the export and keeps the old file.
TEST_F(CliHostile, ExportsRespectLinksDevicesAndReadOnlyFolders) {
  MakeWav("in.wav");
  Write("real.txt", "old");
  fs::create_symlink(Path("real.txt"), Path("link.txt"));
  ASSERT_EQ(RunCli("export " + Path("in.wav") + " -o " + Path("link.txt")).status, 0);
  EXPECT_TRUE(fs::is_symlink(Path("link.txt")));
  EXPECT_GT(fs::file_size(Path("real.txt")), 1000u);
  if (::geteuid() == 0) {
    ASSERT_EQ(::mknod(Path("null").c_str(), S_IFCHR | 0666, ::makedev(1, 3)), 0);
    const auto run = RunCli("export " + Path("in.wav") + " -o " + Path("null"));
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(fs::is_character_file(Path("null")));
  } else {
    fs::create_directory(Path("locked"));
    Write("locked/old.txt", "kept");
    fs::permissions(Path("locked"), fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_EQ(RunCli("export " + Path("in.wav") + " -o " + Path("locked/old.txt")).status, 1);
    fs::permissions(Path("locked"), fs::perms::owner_all);
    EXPECT_EQ(Slurp(Path("locked/old.txt")), "kept");
  }
}

// A picture is written like every other output: a planted ".part" link is
// never followed, and a document's warning does not stop the picture.
TEST_F(CliHostile, RenderWritesAtomicallyAndGoesOnAfterAWarning) {
  if (std::system("command -v sox >/dev/null") != 0) GTEST_SKIP() << "sox is not installed";
  Write("victim", "untouched");
  fs::create_symlink(Path("victim"), Path("out.png.part"));
  // 16 kHz is no rate of the instrument's lists: "Sampling Frequency not recognized".
  ASSERT_EQ(std::system(
                ("sox -n -r 16000 -c 1 -b 16 " + Path("in.wav") + " synth 0.05 sine 1000").c_str()),
            0);
  const auto run = RunCli("render " + Path("in.wav") + " --scope " + Path("out.png"));
  EXPECT_EQ(run.status, 0);
  EXPECT_NE(run.err.find("Sampling Frequency not recognized\n"), std::string::npos) << run.err;
  EXPECT_GT(fs::file_size(Path("out.png")), 1000u);
  EXPECT_EQ(Slurp(Path("victim")), "untouched");
  EXPECT_TRUE(fs::is_symlink(Path("out.png.part")));
}

// SIGINT, SIGTERM or SIGHUP while generate or export writes: the process
// ends by that signal, leaves no temporary file, and the old output stays.
TEST_F(CliHostile, ASignalMidWriteLeavesNoTemporaryFile) {
  MakeWav("long.wav", "--seconds 200 --rate 96000 --channels AB");
  struct Case {
    std::string args;
    int signalNumber;
  };
  const std::vector<Case> cases = {
      {"generate -o " + Path("out.wav") + " --seconds 500 --rate 96000 --channels AB", SIGINT},
      {"export " + Path("long.wav") + " -o " + Path("out.wav"), SIGTERM},
      {"generate -o " + Path("out.wav") + " --seconds 500 --rate 96000 --channels AB", SIGHUP},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args);
    Write("out.wav", "previous");
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      const std::string command =
          "exec " + std::string(QUILLON_CLI) + " " + c.args + " >/dev/null 2>&1";
      ::execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
      ::_exit(127);
    }
    // Wait until the temporary file beside out.wav is being written. Reading
    // 200 s of record first takes a while under a sanitizer on a loaded
    // machine, so the wait is bounded generously and ends early if the
    // child ended without writing.
    bool writing = false;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    while (!writing && std::chrono::steady_clock::now() < deadline) {
      for (const auto& entry : fs::directory_iterator(dir)) {
        writing = writing || entry.path().filename().string().rfind("out.wav.", 0) == 0;
      }
      if (writing) break;
      int early = 0;
      ASSERT_EQ(::waitpid(child, &early, WNOHANG), 0) << "the command ended before writing";
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ASSERT_TRUE(writing) << "no temporary file appeared";
    ::kill(child, c.signalNumber);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(WTERMSIG(status), c.signalNumber);
    EXPECT_EQ(Slurp(Path("out.wav")), "previous");
    for (const auto& entry : fs::directory_iterator(dir)) {
      EXPECT_NE(entry.path().filename().string().rfind("out.wav.", 0), 0u) << entry.path();
    }
  }
}

}  // namespace
}  // namespace quillon::cli
