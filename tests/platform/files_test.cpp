/*
 * Tests three platform helpers in a fresh scratch folder per test: how ProgramDirectory chooses
 * between the given folder and one under XDG_CONFIG_HOME, how WriteFileAtomically and
 * AtomicFileWriter replace a file whole or not at all, and how RemoveTemporaryFilesOnSignals
 * cleans up in a forked child. The TempDir fixture makes the folder in SetUp and removes it in
 * TearDown. Most tests then count the folder's entries to show that no temporary file was left
 * beside the target. Tests that rely on a refused permission skip or branch when running as root.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/atomic_file.h"
#include "platform/program_directory.h"
#include "platform/temporary_files.h"

namespace quillon::platform {
namespace {

namespace fs = std::filesystem;

// Names each folder by process id and test name, so separate test processes and separate tests
// never share one.
class TempDir : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() /
          ("quillon-test-" + std::to_string(::getpid()) + "-" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Clears anything an earlier run with the same pid and name left behind, so the entry counts
    // start from an empty folder.
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override {
    // Gives the owner full rights on the folder first, so remove_all can delete its entries even
    // if a test narrowed the folder's permissions.
    fs::permissions(dir, fs::perms::owner_all, fs::perm_options::add);
    fs::remove_all(dir);
  }
  // Reads the whole file as bytes, with no newline translation.
  static std::string Read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
  }
  fs::path dir;
};

TEST_F(TempDir, ProgramDirectoryIsTheExecutablesFolderWhenWritable) {
  // A writable existing folder comes back unchanged with one slash appended.
  EXPECT_EQ(ProgramDirectory(dir.string()), dir.string() + "/");
}

TEST_F(TempDir, ProgramDirectoryFallsBackToTheUserConfigFolder) {
  if (::geteuid() == 0) GTEST_SKIP() << "root may write anywhere";
  const fs::path readOnly = dir / "ro";
  fs::create_directories(readOnly);
  // Only read and search rights are left, so the folder exists but cannot be written, and root
  // would pass this check anyway.
  fs::permissions(readOnly, fs::perms::owner_read | fs::perms::owner_exec);
  ::setenv("XDG_CONFIG_HOME", (dir / "cfg").c_str(), 1);
  // The fallback is quillon under XDG_CONFIG_HOME with a trailing slash, and the next check shows
  // that ProgramDirectory creates it.
  EXPECT_EQ(ProgramDirectory(readOnly.string()), (dir / "cfg" / "quillon").string() + "/");
  EXPECT_TRUE(fs::is_directory(dir / "cfg" / "quillon"));
}

TEST_F(TempDir, ProgramDirectoryFallsBackForAMissingFolder) {
  ::setenv("XDG_CONFIG_HOME", (dir / "cfg").c_str(), 1);
  // A missing folder takes the same fallback without any permission setup, so this test also runs
  // as root.
  EXPECT_EQ(ProgramDirectory((dir / "missing").string()), (dir / "cfg" / "quillon").string() + "/");
}

TEST_F(TempDir, AtomicWriteReplacesTheFileWhole) {
  const fs::path file = dir / "default.psf";
  // The second content is 100000 bytes, far longer than the file it replaces.
  const std::string first = "first", second(100000, 'x');
  ASSERT_TRUE(WriteFileAtomically(file.string(), first));
  ASSERT_TRUE(WriteFileAtomically(file.string(), second));
  EXPECT_EQ(Read(file), second);
  // Exactly one entry, the target, so neither write left a temporary file behind.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
}

TEST_F(TempDir, AFailedAtomicWriteKeepsThePreviousFile) {
  const fs::path file = dir / "Tolva.cfg";
  ASSERT_TRUE(WriteFileAtomically(file.string(), std::string("keep")));
  // A folder in the way of the rename: the write must fail and leave no litter.
  EXPECT_FALSE(WriteFileAtomically((dir / "sub").string() + "/nope/x", std::string("y")));
  fs::create_directories(dir / "blocker");
  // A directory standing at the target path must make the write fail rather than be replaced.
  EXPECT_FALSE(WriteFileAtomically((dir / "blocker").string(), std::string("y")));
  EXPECT_EQ(Read(file), "keep");
  // Two entries, Tolva.cfg and blocker: the failed writes left nothing else, and the sub path was
  // not created.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 2);
}

TEST_F(TempDir, AWriterDroppedBeforeCommitLeavesNothing) {
  const fs::path file = dir / "export.txt";
  ASSERT_TRUE(WriteFileAtomically(file.string(), std::string("old")));
  {
    // A writer destroyed without Commit must throw its data away; the count of one shows its
    // temporary file went with it.
    AtomicFileWriter writer(file.string());
    ASSERT_TRUE(writer.Write(std::string("half of a new")));
  }
  EXPECT_EQ(Read(file), "old");
  EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);

  AtomicFileWriter writer(file.string());
  // Several Write calls pile up in order before a single Commit makes them the file's content.
  ASSERT_TRUE(writer.Write(std::string("new ")) && writer.Write(std::string("text")));
  ASSERT_TRUE(writer.Commit());
  EXPECT_EQ(Read(file), "new text");
}

// A link is written where it points and stays a link; a device or FIFO is
// written directly and stays what it is; a read-only folder refuses the
// write and keeps the old file. Nothing is left beside any of them.
TEST_F(TempDir, WritesRespectLinksSpecialFilesAndReadOnlyFolders) {
  const fs::path real = dir / "real.txt";
  ASSERT_TRUE(WriteFileAtomically(real.string(), std::string("old")));
  fs::create_directories(dir / "links");
  // The relative target resolves from the links folder, so it reaches real.txt one level up;
  // chained points at this link, making two hops.
  fs::create_symlink("../real.txt", dir / "links" / "relative");
  fs::create_symlink(dir / "links" / "relative", dir / "chained");
  ASSERT_TRUE(WriteFileAtomically((dir / "chained").string(), std::string("through two links")));
  EXPECT_TRUE(fs::is_symlink(dir / "chained"));
  EXPECT_TRUE(fs::is_symlink(dir / "links" / "relative"));
  EXPECT_EQ(Read(real), "through two links");
  // A dangling link: the write must create the file it names.
  fs::create_symlink(dir / "not-yet.txt", dir / "dangling");
  ASSERT_TRUE(WriteFileAtomically((dir / "dangling").string(), std::string("made")));
  EXPECT_EQ(Read(dir / "not-yet.txt"), "made");

  // A FIFO with a reader: the bytes go down the pipe.
  const fs::path fifo = dir / "pipe";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  // Opens the read end first without blocking, so a reader exists when the write opens the FIFO.
  const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  ASSERT_TRUE(WriteFileAtomically(fifo.string(), std::string("piped")));
  char got[16] = {};
  // got starts zero-filled, so after exactly five bytes arrive, the string built from it ends
  // there.
  EXPECT_EQ(::read(reader, got, sizeof got), 5);
  ::close(reader);
  EXPECT_EQ(std::string(got), "piped");
  EXPECT_TRUE(fs::is_fifo(fifo));

  // A copy of the null device, where root may make one.
  if (::geteuid() == 0) {
    const fs::path null = dir / "null";
    ASSERT_EQ(::mknod(null.c_str(), S_IFCHR | 0666, ::makedev(1, 3)), 0);
    // A 100000-byte write to the device must succeed, and the node must stay a character device.
    ASSERT_TRUE(WriteFileAtomically(null.string(), std::string(100000, 'x')));
    EXPECT_TRUE(fs::is_character_file(null));
  }

  if (::geteuid() != 0) {  // root writes into read-only folders anyway
    const fs::path locked = dir / "locked";
    fs::create_directories(locked);
    ASSERT_TRUE(WriteFileAtomically((locked / "f.txt").string(), std::string("kept")));
    // The folder can no longer take new entries, so the second write must fail.
    fs::permissions(locked, fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_FALSE(WriteFileAtomically((locked / "f.txt").string(), std::string("new")));
    // Rights come back before reading and counting; the count of one shows that no temporary file
    // was left.
    fs::permissions(locked, fs::perms::owner_all);
    EXPECT_EQ(Read(locked / "f.txt"), "kept");
    EXPECT_EQ(std::distance(fs::directory_iterator(locked), fs::directory_iterator()), 1);
  }
  for (const auto& entry : fs::directory_iterator(dir)) {
    // No name may contain .txt., which this check treats as a leftover beside one of the .txt
    // targets.
    EXPECT_EQ(entry.path().filename().string().find(".txt."), std::string::npos) << entry.path();
  }
}

// A process ended by a signal while it writes removes its temporary file
// and ends by that signal; the previous file stays whole.
TEST_F(TempDir, ASignalMidWriteRemovesTheTemporaryFile) {
  // Each signal gets its own forked child, acting on the same file, which is reset to previous
  // every round.
  for (const int signalNumber : {SIGINT, SIGTERM, SIGHUP}) {
    SCOPED_TRACE(signalNumber);
    const fs::path file = dir / "out.wav";
    ASSERT_TRUE(WriteFileAtomically(file.string(), std::string("previous")));
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // The child installs the handlers and then raises the signal while a writer is still
      // uncommitted; _exit runs only if the signal fails to end it, and it skips the test
      // framework's teardown.
      RemoveTemporaryFilesOnSignals();
      AtomicFileWriter writer(file.string());
      writer.Write(std::string("half"));
      ::raise(signalNumber);
      ::_exit(0);  // not reached
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // The status must report that same signal, not a normal exit.
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(WTERMSIG(status), signalNumber);
    EXPECT_EQ(Read(file), "previous");
    // One entry again: the temporary file from the interrupted writer was removed.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
  }
}

}  // namespace
}  // namespace quillon::platform
