#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/atomic_file.h"
#include "platform/program_directory.h"

namespace quillon::platform {
namespace {

namespace fs = std::filesystem;

class TempDir : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / ("quillon-test-" + std::to_string(::getpid()) + "-" +
                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override {
    fs::permissions(dir, fs::perms::owner_all, fs::perm_options::add);
    fs::remove_all(dir);
  }
  static std::string Read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
  }
  fs::path dir;
};

TEST_F(TempDir, ProgramDirectoryIsTheExecutablesFolderWhenWritable) {
  EXPECT_EQ(ProgramDirectory(dir.string()), dir.string() + "/");
}

TEST_F(TempDir, ProgramDirectoryFallsBackToTheUserConfigFolder) {
  if (::geteuid() == 0) GTEST_SKIP() << "root may write anywhere";
  const fs::path readOnly = dir / "ro";
  fs::create_directories(readOnly);
  fs::permissions(readOnly, fs::perms::owner_read | fs::perms::owner_exec);
  ::setenv("XDG_CONFIG_HOME", (dir / "cfg").c_str(), 1);
  EXPECT_EQ(ProgramDirectory(readOnly.string()), (dir / "cfg" / "quillon").string() + "/");
  EXPECT_TRUE(fs::is_directory(dir / "cfg" / "quillon"));
}

TEST_F(TempDir, ProgramDirectoryFallsBackForAMissingFolder) {
  ::setenv("XDG_CONFIG_HOME", (dir / "cfg").c_str(), 1);
  EXPECT_EQ(ProgramDirectory((dir / "missing").string()), (dir / "cfg" / "quillon").string() + "/");
}

TEST_F(TempDir, AtomicWriteReplacesTheFileWhole) {
  const fs::path file = dir / "default.psf";
  const std::string first = "first", second(100000, 'x');
  ASSERT_TRUE(WriteFileAtomically(file.string(), first));
  ASSERT_TRUE(WriteFileAtomically(file.string(), second));
  EXPECT_EQ(Read(file), second);
  EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
}

TEST_F(TempDir, AFailedAtomicWriteKeepsThePreviousFile) {
  const fs::path file = dir / "Tolva.cfg";
  ASSERT_TRUE(WriteFileAtomically(file.string(), std::string("keep")));
  // A folder in the way of the rename: the write must fail and leave no litter.
  EXPECT_FALSE(WriteFileAtomically((dir / "sub").string() + "/nope/x", std::string("y")));
  fs::create_directories(dir / "blocker");
  EXPECT_FALSE(WriteFileAtomically((dir / "blocker").string(), std::string("y")));
  EXPECT_EQ(Read(file), "keep");
  EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 2);
}

TEST_F(TempDir, AWriterDroppedBeforeCommitLeavesNothing) {
  const fs::path file = dir / "export.txt";
  ASSERT_TRUE(WriteFileAtomically(file.string(), std::string("old")));
  {
    AtomicFileWriter writer(file.string());
    ASSERT_TRUE(writer.Write(std::string("half of a new")));
  }
  EXPECT_EQ(Read(file), "old");
  EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);

  AtomicFileWriter writer(file.string());
  ASSERT_TRUE(writer.Write(std::string("new ")) && writer.Write(std::string("text")));
  ASSERT_TRUE(writer.Commit());
  EXPECT_EQ(Read(file), "new text");
}

}  // namespace
}  // namespace quillon::platform
