// When the load fills the record and when the save may write the file.
#include "SettingsFile.h"

#include "CaseName.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <cstring>
#include <functional>
#include <string>

namespace {

const std::string kName = kSettingsFileName;

// File content in which every byte is non-zero and tells its offset apart.
std::string Pattern(std::size_t size) {
  std::string bytes(size, '\0');
  for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>(i % 251 + 1);
  return bytes;
}

std::string Image(const TSettings& settings) {
  return std::string(reinterpret_cast<const char*>(&settings), sizeof settings);
}

void MakeFile(std::size_t size, mode_t mode = 0644) {
  WriteFileBytes(kName, Pattern(size));
  chmod(kName.c_str(), mode);
}

// What lies under the file's name: its kind, permission bits and content.
struct Snapshot {
  bool exists = false;
  mode_t mode = 0;
  std::string content;
  bool operator==(const Snapshot&) const = default;
};

Snapshot Take() {
  Snapshot snapshot;
  struct stat status {};
  snapshot.exists = lstat(kName.c_str(), &status) == 0;
  snapshot.mode = status.st_mode;
  if (S_ISREG(status.st_mode)) snapshot.content = ReadFileBytes(kName);
  return snapshot;
}

struct FileCase {
  const char* what;
  std::function<void()> before;  // the working directory at start-up
  bool load;                     // the start-up loads the settings
  std::size_t loadedBytes;       // how many bytes of Pattern() the load takes
  std::function<void()> beforeSave;
  bool rewritten;  // the save writes the record, else the name stays as it was
};

void PrintTo(const FileCase& c, std::ostream* out) {
  *out << c.what;
}

void Nothing() {}

const FileCase kFileCases[] = {
    {"no file", Nothing, true, 0, Nothing, true},
    {"empty file", [] { MakeFile(0); }, true, 0, Nothing, true},
    {"short file", [] { MakeFile(100); }, true, 100, Nothing, true},
    {"long file", [] { MakeFile(3000); }, true, 2206, Nothing, true},
    {"read-only file", [] { MakeFile(100, 0444); }, true, 0, Nothing, false},
    {"directory of that name", [] { mkdir(kName.c_str(), 0755); }, true, 0, Nothing, false},
    {"file present but not loaded", [] { MakeFile(100); }, false, 0, Nothing, false},
    {"file made by another program after the load", Nothing, true, 0, [] { MakeFile(100); }, false},
};

class SettingsFileCase : public ::testing::TestWithParam<FileCase> {
 protected:
  TempWorkingDir dir_;
};

TEST_P(SettingsFileCase, LoadAndSave) {
  const FileCase& c = GetParam();
  c.before();
  TSettings settings;
  SettingsFile file;
  if (c.load) file.Load(settings);

  std::string expected(sizeof settings, '\0');
  expected.replace(0, c.loadedBytes, Pattern(c.loadedBytes));
  EXPECT_EQ(Image(settings), expected);

  c.beforeSave();
  settings.WinLeft.Set(-8);  // as the close stores it
  const Snapshot before = Take();
  file.Save(settings);
  if (c.rewritten) {
    EXPECT_EQ(ReadFileBytes(kName), Image(settings));
  } else {
    EXPECT_EQ(Take(), before);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, SettingsFileCase, ::testing::ValuesIn(kFileCases),
                         CaseName<FileCase>);

}  // namespace
