#include "RecordFile.h"

#include "CaseName.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const std::string kName = "record.dat";

void MakeFile(const std::string& bytes, mode_t mode) {
  WriteFileBytes(kName, bytes);
  chmod(kName.c_str(), mode);
}

TEST(FileExists, FilesAndDirectoriesWhateverTheirBits) {
  TempWorkingDir dir;
  EXPECT_FALSE(FileExists(kName));
  MakeFile("x", 0000);
  EXPECT_TRUE(FileExists(kName));
  mkdir("locked", 0000);
  EXPECT_TRUE(FileExists("locked"));
  chmod("locked", 0700);  // so that the directory can be removed without root
}

// A name as it lies in the working directory before the call.
struct NameCase {
  const char* what;
  std::function<void()> make;
  bool usable;  // ReadRecordFile and WriteRecordFile may use it
};

void PrintTo(const NameCase& c, std::ostream* out) {
  *out << c.what;
}

const NameCase kNameCases[] = {
    {"writable file", [] { MakeFile("abc", 0644); }, true},
    {"owner may write, nobody else", [] { MakeFile("abc", 0600); }, true},
    {"read-only file", [] { MakeFile("abc", 0444); }, false},
    {"only group and others may write", [] { MakeFile("abc", 0466); }, false},
    {"directory", [] { mkdir(kName.c_str(), 0755); }, false},
    {"named pipe", [] { mkfifo(kName.c_str(), 0666); }, false},
};

class RecordFileName : public ::testing::TestWithParam<NameCase> {
 protected:
  TempWorkingDir dir_;
};

TEST_P(RecordFileName, ReadTakesTheFileOrLeavesTheRecordUntouched) {
  GetParam().make();
  char record[8];
  std::memset(record, 0xCC, sizeof record);
  EXPECT_EQ(ReadRecordFile(kName, record, sizeof record), GetParam().usable);
  const std::string expected = GetParam().usable ? "abc" + std::string(5, '\xCC')  // rest kept
                                                 : std::string(8, '\xCC');
  EXPECT_EQ(std::string(record, sizeof record), expected);
}

TEST_P(RecordFileName, WriteReplacesTheFileOrLeavesItAlone) {
  GetParam().make();
  struct stat before {};
  lstat(kName.c_str(), &before);
  EXPECT_EQ(WriteRecordFile(kName, "12345", 5), GetParam().usable);
  struct stat after {};
  lstat(kName.c_str(), &after);
  EXPECT_EQ(after.st_mode, before.st_mode);
  if (GetParam().usable) {
    EXPECT_EQ(ReadFileBytes(kName), "12345");
  } else if (S_ISREG(after.st_mode)) {
    EXPECT_EQ(ReadFileBytes(kName), "abc");
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, RecordFileName, ::testing::ValuesIn(kNameCases),
                         CaseName<NameCase>);

TEST(WriteRecordFile, CreatesAFileOfExactlyTheRecordsSize) {
  TempWorkingDir dir;
  const std::string record(2206, '\0');
  ASSERT_TRUE(WriteRecordFile(kName, record.data(), record.size()));
  EXPECT_EQ(ReadFileBytes(kName), record);
  MakeFile(std::string(3000, 'L'), 0644);
  ASSERT_TRUE(WriteRecordFile(kName, record.data(), record.size()));
  EXPECT_EQ(fs::file_size(kName), 2206u);
}

TEST(WriteRecordFile, WritesThroughASymbolicLink) {
  TempWorkingDir dir;
  WriteFileBytes("target.dat", "old");
  chmod("target.dat", 0640);
  fs::create_symlink("target.dat", kName);
  ASSERT_TRUE(WriteRecordFile(kName, "new", 3));
  EXPECT_TRUE(fs::is_symlink(kName));
  EXPECT_EQ(ReadFileBytes("target.dat"), "new");
  EXPECT_EQ(PermissionBits("target.dat"), 0640u);

  chmod("target.dat", 0444);
  EXPECT_FALSE(WriteRecordFile(kName, "xyz", 3));
  EXPECT_EQ(ReadFileBytes("target.dat"), "new");
}

// A small file system of its own, mounted in the working directory and entered.
class SmallFileSystem {
 public:
  SmallFileSystem() {
    mkdir("small", 0755);
    if (mount("zarn-test", "small", "tmpfs", 0, "size=64k") != 0) {
      failure_ = std::strerror(errno);
      return;
    }
    mounted_ = chdir("small") == 0;
  }
  ~SmallFileSystem() {
    if (!mounted_) return;
    if (chdir("..") == 0) umount2("small", MNT_DETACH);
  }
  SmallFileSystem(const SmallFileSystem&) = delete;
  SmallFileSystem& operator=(const SmallFileSystem&) = delete;

  bool Mounted() const { return mounted_; }
  const std::string& Failure() const { return failure_; }

 private:
  bool mounted_ = false;
  std::string failure_;
};

// Writes a filler file until the file system refuses more.
void FillUp() {
  const int fd = open("filler", O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
  ASSERT_GE(fd, 0);
  const std::string chunk(4096, 'f');
  while (write(fd, chunk.data(), chunk.size()) > 0) {
  }
  EXPECT_EQ(errno, ENOSPC);
  close(fd);
}

TEST(AtomicReplace, FullDiskLeavesTheOldFileWhole) {
  if (geteuid() != 0) GTEST_SKIP() << "mounting a small tmpfs needs root";
  TempWorkingDir dir;
  SmallFileSystem small;
  if (!small.Mounted()) GTEST_SKIP() << "cannot mount a tmpfs: " << small.Failure();
  const std::string old(2206, 'o');
  MakeFile(old, 0644);
  FillUp();

  const std::string record(2206, 'n');
  EXPECT_FALSE(WriteRecordFile(kName, record.data(), record.size()));
  EXPECT_EQ(ReadFileBytes(kName), old);
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(".")) names.push_back(entry.path().filename());
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"filler", kName})) << "no temporary file is left";
}

// The writer is killed while it writes: the file size limit lets the kernel end it
// with SIGXFSZ once it has written the first kilobyte of the new content.
TEST(AtomicReplace, WriterKilledMidwayLeavesTheOldFileWhole) {
  TempWorkingDir dir;
  const std::string old(2206, 'o');
  MakeFile(old, 0644);
  const std::string record(1 << 20, 'n');

  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    const rlimit limit{1024, 1024};
    setrlimit(RLIMIT_FSIZE, &limit);
    signal(SIGXFSZ, SIG_DFL);
    WriteRecordFile(kName, record.data(), record.size());
    _exit(0);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ) << "the writer was not killed";
  EXPECT_EQ(ReadFileBytes(kName), old);
}

}  // namespace
