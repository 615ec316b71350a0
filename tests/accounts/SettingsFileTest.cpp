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
    {"read-only file made writable before the close", [] { MakeFile(100, 0444); }, true, 0,
     [] { chmod(kName.c_str(), 0644); }, false},
    {"no file and no load", Nothing, false, 0, Nothing, true},
    {"file made by another program in a run that loaded nothing", Nothing, false, 0,
     [] { MakeFile(100); }, false},
    {"file made by another copy after a load that found none", Nothing, true, 0,
     [] { MakeFile(100); }, true},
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

// Two copies of the program in one working directory, each loading at its start and
// saving at its close.
struct TwoCopiesCase {
  const char* what;
  bool fileAtStart;
  bool firstClosesLast;
};

void PrintTo(const TwoCopiesCase& c, std::ostream* out) {
  *out << c.what;
}

const TwoCopiesCase kTwoCopiesCases[] = {
    {"no file, the second closes last", false, false},
    {"no file, the first closes last", false, true},
    {"file present, the first closes last", true, true},
};

class TwoCopies : public ::testing::TestWithParam<TwoCopiesCase> {
 protected:
  TempWorkingDir dir_;
};

TEST_P(TwoCopies, TheCopyThatClosesLastHasItsRecordKept) {
  if (GetParam().fileAtStart) MakeFile(2206);
  TSettings first;
  TSettings second;
  SettingsFile firstFile;
  SettingsFile secondFile;
  firstFile.Load(first);
  secondFile.Load(second);
  first.Accounts[0].Host.Assign("first.example.org");
  second.Accounts[0].Host.Assign("second.example.org");

  if (GetParam().firstClosesLast) {
    secondFile.Save(second);
    firstFile.Save(first);
    EXPECT_EQ(ReadFileBytes(kName), Image(first));
  } else {
    firstFile.Save(first);
    secondFile.Save(second);
    EXPECT_EQ(ReadFileBytes(kName), Image(second));
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, TwoCopies, ::testing::ValuesIn(kTwoCopiesCases),
                         CaseName<TwoCopiesCase>);

}  // namespace
