#include "RecordFile.h"

#include "CaseName.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <grp.h>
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
  const mode_t mask = umask(027);
  ASSERT_TRUE(WriteRecordFile(kName, record.data(), record.size()));
  umask(mask);
  EXPECT_EQ(ReadFileBytes(kName), record);
  EXPECT_EQ(PermissionBits(kName), 0640u) << "a new file is made as any new file";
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

constexpr uid_t kNobody = 65534;
constexpr gid_t kNogroup = 65534;

// Runs `save` in a child process as the user nobody and gives its result. Root only.
bool SavedAsNobody(const std::function<bool()>& save) {
  const pid_t child = fork();
  if (child == 0) {
    if (setgroups(0, nullptr) != 0 || setgid(kNogroup) != 0 || setuid(kNobody) != 0) _exit(2);
    _exit(save() ? 0 : 1);
  }
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) < 2) << "the child did not become nobody";
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// A settings file in a directory of its own, saved by root or by nobody.
struct OwnerCase {
  const char* what;
  uid_t saver;
  uid_t directoryOwner;  // the directory is 0755: only its owner may make files there
  bool file;             // a file is there before the save
  uid_t fileOwner;
  gid_t fileGroup;
  mode_t fileMode;
  bool written;
};

void PrintTo(const OwnerCase& c, std::ostream* out) {
  *out << c.what;
}

const OwnerCase kOwnerCases[] = {
    {"root saves another user's file", 0, 0, true, kNobody, 4242, 0640, true},
    {"own file in a directory the user cannot write", kNobody, 0, true, kNobody, kNogroup, 0644,
     true},
    {"another user's writable file in a directory the user cannot write", kNobody, 0, true, 0, 0,
     0666, true},
    {"another user's writable file in the user's own directory", kNobody, kNobody, true, 0, 0, 0666,
     true},
    {"read-only own file in a directory the user cannot write", kNobody, 0, true, kNobody, kNogroup,
     0444, false},
    {"no file in a directory the user cannot write", kNobody, 0, false, 0, 0, 0, false},
};

class RecordFileOwner : public ::testing::TestWithParam<OwnerCase> {
 protected:
  TempWorkingDir dir_;
};

TEST_P(RecordFileOwner, SaveKeepsOwnerGroupAndMode) {
  if (geteuid() != 0) GTEST_SKIP() << "giving files away and saving as nobody need root";
  const OwnerCase& c = GetParam();
  const std::string old = "old content, longer than the record";
  ASSERT_EQ(chmod(".", 0755), 0);  // nobody may come in
  ASSERT_EQ(mkdir("shared", 0755), 0);
  ASSERT_EQ(chown("shared", c.directoryOwner, c.directoryOwner), 0);
  const std::string name = "shared/" + kName;
  if (c.file) {
    WriteFileBytes(name, old);
    ASSERT_EQ(chown(name.c_str(), c.fileOwner, c.fileGroup), 0);
    ASSERT_EQ(chmod(name.c_str(), c.fileMode), 0);
  }

  const auto save = [&] { return WriteRecordFile(name, "new record", 10); };
  EXPECT_EQ(c.saver == 0 ? save() : SavedAsNobody(save), c.written);

  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator("shared"))
    names.push_back(entry.path().filename());
  if (!c.file) {
    EXPECT_TRUE(names.empty()) << names.front();
    return;
  }
  EXPECT_EQ(names, std::vector<std::string>{kName}) << "no temporary file is left";
  EXPECT_EQ(ReadFileBytes(name), c.written ? "new record" : old);
  struct stat after {};
  ASSERT_EQ(stat(name.c_str(), &after), 0);
  EXPECT_EQ(after.st_uid, c.fileOwner);
  EXPECT_EQ(after.st_gid, c.fileGroup);
  EXPECT_EQ(after.st_mode & 07777, c.fileMode);
}

INSTANTIATE_TEST_SUITE_P(Cases, RecordFileOwner, ::testing::ValuesIn(kOwnerCases),
                         CaseName<OwnerCase>);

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
