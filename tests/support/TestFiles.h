// Test helpers: a fresh temporary working directory per test (or per case), whole-file
// reads and writes, and a directory put in front of PATH.
#pragma once

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

// Makes a new temporary directory the working directory for its lifetime, then goes
// back and removes the directory with everything in it.
class TempWorkingDir {
 public:
  TempWorkingDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "zarn-test-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) std::abort();
    path_ = pattern;
    previous_ = std::filesystem::current_path();
    std::filesystem::current_path(path_);
  }
  ~TempWorkingDir() {
    std::filesystem::current_path(previous_);
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  TempWorkingDir(const TempWorkingDir&) = delete;
  TempWorkingDir& operator=(const TempWorkingDir&) = delete;

  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
  std::filesystem::path previous_;
};

// A test that runs in its own temporary working directory.
class InTempDir : public ::testing::Test {
 protected:
  TempWorkingDir dir_;
};

// A test of a case table whose every case runs in its own temporary working directory.
template <typename Case>
class CaseInTempDir : public ::testing::TestWithParam<Case> {
 protected:
  TempWorkingDir dir_;
};

inline void WriteFileBytes(const std::string& name, const std::string& bytes) {
  std::ofstream out(name, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  ASSERT_TRUE(out.good()) << name;
}

inline std::string ReadFileBytes(const std::string& name) {
  std::ifstream in(name, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline mode_t PermissionBits(const std::string& name) {
  struct stat status {};
  stat(name.c_str(), &status);
  return status.st_mode & 07777;
}

// Puts a directory in front of PATH for the lifetime of the object.
class PathPrefix {
 public:
  explicit PathPrefix(const std::filesystem::path& directory) : old_(std::getenv("PATH")) {
    setenv("PATH", (directory.string() + ":" + old_).c_str(), 1);
  }
  ~PathPrefix() { setenv("PATH", old_.c_str(), 1); }
  PathPrefix(const PathPrefix&) = delete;
  PathPrefix& operator=(const PathPrefix&) = delete;

 private:
  std::string old_;
};
