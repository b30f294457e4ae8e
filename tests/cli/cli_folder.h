#pragma once
// A fresh folder under /tmp for each CLI test, removed after it, with the
// paths and file reads the tests make in it.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace quillon::cli::testing {

class CliFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char name[] = "/tmp/quillon-cli-XXXXXX";
    ASSERT_NE(::mkdtemp(name), nullptr);
    dir = name;
  }
  void TearDown() override { std::filesystem::remove_all(dir); }
  std::string Path(const std::string& name) const { return dir + "/" + name; }
  static std::string Slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
  }

  std::string dir;
};

}  // namespace quillon::cli::testing
