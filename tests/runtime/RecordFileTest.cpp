/*
 * Drives ReadRecordFile and WriteRecordFile against files in many states and compares what is
 * there before and after: content, owner, mode, attributes and the names in the directory. The
 * tables for names, owners, attributes and links share one path: the case prepares the file, the
 * test makes the call, then checks that the record was taken or that nothing changed. The
 * AtomicReplace tests break a save off, by a full disk or a signal, and expect the old or the new
 * content whole. Cases that need other users or a mount are skipped unless they run as root.
 */
#include "RecordFile.h"

#include "CaseName.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <endian.h>
#include <fcntl.h>
#include <grp.h>
#include <linux/posix_acl.h>
#include <linux/posix_acl_xattr.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// A relative name, so a test must have entered its temporary directory before using it.
const std::string kName = "record.dat";

// The bytes go in before the mode, since an ordinary user could not write to a file that is
// already 0444 or 0000. chmod also sets the mode exactly, whatever the umask.
void MakeFile(const std::string& bytes, mode_t mode) {
  WriteFileBytes(kName, bytes);
  chmod(kName.c_str(), mode);
}

// Asking whether a name exists needs no rights on the file or directory itself, so mode 0000 must
// still count as existing.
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
  // One flag for both directions: a file that its owner may not write is refused for reading as
  // well.
  bool usable;  // ReadRecordFile and WriteRecordFile may use it
};

void PrintTo(const NameCase& c, std::ostream* out) {
  *out << c.what;
}

// The owner's write bit decides: 0600 is usable, 0466 is not. The results must be the same for
// root, whom the mode alone would not stop. The pipe must be refused without waiting for a partner
// at its other end.
const NameCase kNameCases[] = {
    {"writable file", [] { MakeFile("abc", 0644); }, true},
    {"owner may write, nobody else", [] { MakeFile("abc", 0600); }, true},
    {"read-only file", [] { MakeFile("abc", 0444); }, false},
    {"only group and others may write", [] { MakeFile("abc", 0466); }, false},
    {"directory", [] { mkdir(kName.c_str(), 0755); }, false},
    {"named pipe", [] { mkfifo(kName.c_str(), 0666); }, false},
};

using RecordFileName = CaseInTempDir<NameCase>;

TEST_P(RecordFileName, ReadTakesTheFileOrLeavesTheRecordUntouched) {
  GetParam().make();
  char record[8];
  // The filler shows which bytes were touched: the 3 bytes "abc" replace the first three, and the
  // other 5 must still be 0xCC. When reading is refused, all 8 stay.
  std::memset(record, 0xCC, sizeof record);
  EXPECT_EQ(ReadRecordFile(kName, record, sizeof record), GetParam().usable);
  const std::string expected = GetParam().usable ? "abc" + std::string(5, '\xCC')  // rest kept
                                                 : std::string(8, '\xCC');
  EXPECT_EQ(std::string(record, sizeof record), expected);
}

TEST_P(RecordFileName, WriteReplacesTheFileOrLeavesItAlone) {
  GetParam().make();
  // The whole st_mode is compared later, type bits included, so a directory or pipe that had been
  // replaced by a file would be noticed.
  struct stat before {};
  lstat(kName.c_str(), &before);
  EXPECT_EQ(WriteRecordFile(kName, "12345", 5), GetParam().usable);
  struct stat after {};
  lstat(kName.c_str(), &after);
  EXPECT_EQ(after.st_mode, before.st_mode);
  if (GetParam().usable) {
    EXPECT_EQ(ReadFileBytes(kName), "12345");
  } else if (S_ISREG(after.st_mode)) {
    // Only a regular file is read back; opening the pipe here would block.
    EXPECT_EQ(ReadFileBytes(kName), "abc");
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, RecordFileName, ::testing::ValuesIn(kNameCases),
                         CaseName<NameCase>);

TEST(WriteRecordFile, CreatesAFileOfExactlyTheRecordsSize) {
  TempWorkingDir dir;
  const std::string record(2206, '\0');
  // With this mask a new file asked for as 0666 becomes 0640. The mask holds for the whole
  // process, so it is put back right after the call.
  const mode_t mask = umask(027);
  ASSERT_TRUE(WriteRecordFile(kName, record.data(), record.size()));
  umask(mask);
  EXPECT_EQ(ReadFileBytes(kName), record);
  EXPECT_EQ(PermissionBits(kName), 0640u) << "a new file is made as any new file";
  // Starts from a longer file: 3000 bytes must shrink to 2206, with no tail of the old content.
  MakeFile(std::string(3000, 'L'), 0644);
  ASSERT_TRUE(WriteRecordFile(kName, record.data(), record.size()));
  EXPECT_EQ(fs::file_size(kName), 2206u);
}

// The save must change the target and keep both the link and the target's mode; replacing the link
// itself by a file would leave target.dat with "old".
TEST(WriteRecordFile, WritesThroughASymbolicLink) {
  TempWorkingDir dir;
  WriteFileBytes("target.dat", "old");
  chmod("target.dat", 0640);
  fs::create_symlink("target.dat", kName);
  ASSERT_TRUE(WriteRecordFile(kName, "new", 3));
  EXPECT_TRUE(fs::is_symlink(kName));
  EXPECT_EQ(ReadFileBytes("target.dat"), "new");
  EXPECT_EQ(PermissionBits("target.dat"), 0640u);

  // The target's mode is what counts: now read-only, it makes a save through the link fail.
  chmod("target.dat", 0444);
  EXPECT_FALSE(WriteRecordFile(kName, "xyz", 3));
  EXPECT_EQ(ReadFileBytes("target.dat"), "new");
}

// The customary Linux ids of the user nobody and its group, used as plain numbers without a
// lookup.
constexpr uid_t kNobody = 65534;
constexpr gid_t kNogroup = 65534;

// The names in a directory, in order.
std::vector<std::string> Names(const std::string& directory) {
  // Sorted because the order of a directory's entries is not defined. Hidden names are included,
  // so a leftover temporary file shows up whatever it is called.
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(directory))
    names.push_back(entry.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

// Runs `save` in a child process as the user nobody and gives its result. Root only.
bool SavedAsNobody(const std::function<bool()>& save) {
  // The change of user cannot be undone, so it is made in a child and the test itself stays root.
  const pid_t child = fork();
  if (child == 0) {
    // The order matters: once setuid has given up root, the groups can no longer be changed. Exit
    // code 2 means the change failed, 1 that the save was refused and 0 that it succeeded.
    if (setgroups(0, nullptr) != 0 || setgid(kNogroup) != 0 || setuid(kNobody) != 0) _exit(2);
    // _exit skips the destructors and exit handlers inherited from the test, which would otherwise
    // run a second time in the child.
    _exit(save() ? 0 : 1);
  }
  int status = 0;
  waitpid(child, &status, 0);
  // Codes 0 and 1 are results of the save; a 2 or a death by signal fails the test rather than
  // passing for a refused save.
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) < 2) << "the child did not become nobody";
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// A settings file in a directory of its own, saved by root or by nobody.
struct OwnerCase {
  const char* what;
  uid_t saver;
  uid_t directoryOwner;  // the directory is 0755: only its owner may make files there
  bool file;             // a file is there before the save
  // Owner, group and mode are used only when `file` is true.
  uid_t fileOwner;
  gid_t fileGroup;
  mode_t fileMode;
  bool written;
};

void PrintTo(const OwnerCase& c, std::ostream* out) {
  *out << c.what;
}

// The owner must stay even where a new file cannot be given away: nobody may create files in its
// own directory, but could not hand one to root, so saving root's 0666 file there still has to
// leave owner 0. The read-only file is refused although nobody owns it and could change its mode.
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

using RecordFileOwner = CaseInTempDir<OwnerCase>;

TEST_P(RecordFileOwner, SaveKeepsOwnerGroupAndMode) {
  if (geteuid() != 0) GTEST_SKIP() << "giving files away and saving as nobody need root";
  const OwnerCase& c = GetParam();
  // Longer than the 10 bytes saved, so a save that rewrites the file without cutting it would
  // leave a visible tail.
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
  // Root saves in this process; nobody saves in a child that has given up root.
  EXPECT_EQ(c.saver == 0 ? save() : SavedAsNobody(save), c.written);

  const std::vector<std::string> names = Names("shared");
  if (!c.file) {
    // names.front() is evaluated only when the check fails, and then there is a name to show.
    EXPECT_TRUE(names.empty()) << names.front();
    return;
  }
  EXPECT_EQ(names, std::vector<std::string>{kName}) << "no temporary file is left";
  EXPECT_EQ(ReadFileBytes(name), c.written ? "new record" : old);
  struct stat after {};
  ASSERT_EQ(stat(name.c_str(), &after), 0);
  EXPECT_EQ(after.st_uid, c.fileOwner);
  EXPECT_EQ(after.st_gid, c.fileGroup);
  // The mask drops the file type and keeps the permission, set-id and sticky bits.
  EXPECT_EQ(after.st_mode & 07777, c.fileMode);
}

INSTANTIATE_TEST_SUITE_P(Cases, RecordFileOwner, ::testing::ValuesIn(kOwnerCases),
                         CaseName<OwnerCase>);

// A small file system of its own, mounted in the working directory and entered.
class SmallFileSystem {
 public:
  // On a failed mount the working directory stays as it was and Failure() gives the reason; the
  // caller must ask Mounted() before it makes files.
  explicit SmallFileSystem(const char* options = "size=64k") {
    mkdir("small", 0755);
    if (mount("zarn-test", "small", "tmpfs", 0, options) != 0) {
      failure_ = std::strerror(errno);
      return;
    }
    mounted_ = chdir("small") == 0;
  }
  ~SmallFileSystem() {
    if (!mounted_) return;
    // The directory is left before it is unmounted. MNT_DETACH takes the mount away even if
    // something still uses it. An object of this class has to be destroyed before the temporary
    // directory that holds the mount point.
    if (chdir("..") == 0) umount2("small", MNT_DETACH);
  }
  // A copy would leave the directory and unmount a second time.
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
  // A write that fits only in part still returns more than 0, so the loop goes on until nothing
  // more is accepted.
  while (write(fd, chunk.data(), chunk.size()) > 0) {
  }
  // Tells a full file system from another write error; errno still comes from the last write.
  EXPECT_EQ(errno, ENOSPC);
  close(fd);
}

TEST(AtomicReplace, FullDiskLeavesTheOldFileWhole) {
  if (geteuid() != 0) GTEST_SKIP() << "mounting a small tmpfs needs root";
  TempWorkingDir dir;
  SmallFileSystem small;
  if (!small.Mounted()) GTEST_SKIP() << "cannot mount a tmpfs: " << small.Failure();
  const std::string old(2206, 'o');
  // Made before the disk is filled. The new record has the same size but other letters, so only
  // the content can tell which one is there.
  MakeFile(old, 0644);
  FillUp();

  const std::string record(2206, 'n');
  EXPECT_FALSE(WriteRecordFile(kName, record.data(), record.size()));
  EXPECT_EQ(ReadFileBytes(kName), old);
  EXPECT_EQ(Names("."), (std::vector<std::string>{"filler", kName})) << "no temporary file is left";
}

// The writer is killed while it writes: the file size limit lets the kernel end it
// with SIGXFSZ once it has written the first kilobyte of the new content.
TEST(AtomicReplace, WriterKilledMidwayLeavesTheOldFileWhole) {
  TempWorkingDir dir;
  const std::string old(2206, 'o');
  MakeFile(old, 0644);
  // One megabyte, far above the limit of 1024 bytes, so the save cannot finish before the signal
  // comes.
  const std::string record(1 << 20, 'n');

  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // Set in the child only, so the test itself can go on writing files.
    const rlimit limit{1024, 1024};
    setrlimit(RLIMIT_FSIZE, &limit);
    // If SIGXFSZ were ignored, as a process can inherit it, the write would fail with an error and
    // the child would live on.
    signal(SIGXFSZ, SIG_DFL);
    WriteRecordFile(kName, record.data(), record.size());
    // Reached only when no signal came; the check of the child's status then fails.
    _exit(0);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ) << "the writer was not killed";
  EXPECT_EQ(ReadFileBytes(kName), old);
}

// Extended attributes, the ACL among them.

// A file's extended attributes, name by name.
std::map<std::string, std::string> Attributes(const std::string& name) {
  std::map<std::string, std::string> attributes;
  std::string names(65536, '\0');
  // The call gives the names one after another, each ended by a zero character. An error gives -1,
  // which becomes an empty list.
  names.resize(std::max<ssize_t>(llistxattr(name.c_str(), names.data(), names.size()), 0));
  // Jumps behind the next zero character: for the single name "user.a", 6 letters and the zero,
  // find gives 6, `at` becomes 7 and the loop ends.
  for (std::size_t at = 0; at < names.size(); at = names.find('\0', at) + 1) {
    const char* attribute = names.c_str() + at;
    std::string value(65536, '\0');
    value.resize(
        std::max<ssize_t>(lgetxattr(name.c_str(), attribute, value.data(), value.size()), 0));
    attributes[attribute] = value;
  }
  return attributes;
}

// Skips the test where the file system keeps no such attribute.
void SetAttribute(const std::string& name, const char* attribute, const std::string& value) {
  // A skip or failure returns from this function only, so the test must ask IsSkipped() and
  // HasFatalFailure() after calling it.
  if (lsetxattr(name.c_str(), attribute, value.data(), value.size(), 0) == 0) return;
  if (errno == EOPNOTSUPP) GTEST_SKIP() << "this file system keeps no " << attribute;
  FAIL() << attribute << ": " << std::strerror(errno);
}

// Values in the machine's own byte order; AclAttribute converts them.
struct AclEntry {
  std::uint16_t tag;
  std::uint16_t permissions;
  std::uint32_t id;
};

// An ACL as the kernel gives and takes it in `system.posix_acl_access`.
std::string AclAttribute(std::initializer_list<AclEntry> entries) {
  // The version header comes first, then the entries in the given order, with all numbers
  // little-endian. Six entries of 8 bytes behind a 4-byte header make 52 bytes.
  const posix_acl_xattr_header header{htole32(POSIX_ACL_XATTR_VERSION)};
  std::string bytes(reinterpret_cast<const char*>(&header), sizeof header);
  for (const AclEntry& e : entries) {
    const posix_acl_xattr_entry entry{htole16(e.tag), htole16(e.permissions), htole32(e.id)};
    bytes.append(reinterpret_cast<const char*>(&entry), sizeof entry);
  }
  return bytes;
}

// For entries that name no particular user or group.
constexpr std::uint32_t kNoId = ACL_UNDEFINED_ID;
constexpr std::uint16_t kReadWrite = ACL_READ | ACL_WRITE;

// user:nobody:rw- and group:nogroup:r--; the owning group may only read, though the mask
// (which the group bits of the mode show) lets nobody write.
const std::string kSharedAcl = AclAttribute({{ACL_USER_OBJ, kReadWrite, kNoId},
                                             {ACL_USER, kReadWrite, kNobody},
                                             {ACL_GROUP_OBJ, ACL_READ, kNoId},
                                             {ACL_GROUP, ACL_READ, kNogroup},
                                             {ACL_MASK, kReadWrite, kNoId},
                                             {ACL_OTHER, 0, kNoId}});

// Takes all the room for new files but one's: a save's new file can still be made, but
// there is no room left on it for a large attribute.
void LeaveRoomForOneFile() {
  int count = 0;
  for (;; ++count) {
    const int fd =
        open(("filler" + std::to_string(count)).c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) break;
    close(fd);
  }
  // errno still belongs to the open that ended the loop; another error would mean the limit was
  // not reached.
  ASSERT_EQ(errno, ENOSPC);
  ASSERT_GT(count, 0);
  // Removing the last filler frees the place of exactly one file.
  unlink(("filler" + std::to_string(count - 1)).c_str());
}

struct AttributeCase {
  const char* what;
  // With nullptr the case runs in the temporary directory's own file system.
  const char* tmpfs;  // mount options of a file system of the test's own, or none
  std::function<void()> make;
  bool inPlace;  // the attributes cannot be carried to a new file
};

void PrintTo(const AttributeCase& c, std::ostream* out) {
  *out << c.what;
}

const AttributeCase kAttributeCases[] = {
    {"an ACL and a user attribute", nullptr,
     [] {
       MakeFile("old content", 0640);
       // Comes after the chmod in MakeFile, because a later chmod would change the mask. The
       // file's mode becomes 0660, as its group bits now show the mask.
       SetAttribute(kName, "system.posix_acl_access", kSharedAcl);
       SetAttribute(kName, "user.zarn.origin", "desk");
     },
     false},
    {"a file without an ACL in a directory with a default ACL", nullptr,
     [] {
       MakeFile("old content", 0640);
       // Set after the file is made, so the file has no ACL itself. A replacement created in this
       // directory would inherit one, which the save must not leave on it.
       SetAttribute(".", "system.posix_acl_default", kSharedAcl);
     },
     false},
    {"a user attribute that a new file has no room for", "nr_inodes=16",
     [] {
       MakeFile("old content", 0640);
       SetAttribute(kName, "user.zarn.origin", std::string(2000, 'd'));
       // Last, since the file and its attribute need room of their own.
       LeaveRoomForOneFile();
     },
     true},
};

class RecordFileAttributes : public CaseInTempDir<AttributeCase> {
 protected:
  std::optional<SmallFileSystem> small_;  // unmounted before the directory is removed
};

TEST_P(RecordFileAttributes, SaveKeepsAttributesAndMode) {
  const AttributeCase& c = GetParam();
  if (c.tmpfs != nullptr) {
    if (geteuid() != 0) GTEST_SKIP() << "mounting a tmpfs needs root";
    small_.emplace(c.tmpfs);
    if (!small_->Mounted()) GTEST_SKIP() << "cannot mount a tmpfs: " << small_->Failure();
  }
  c.make();
  // The case's setup may have skipped or failed inside a helper; without this return the test
  // would go on with a half-prepared file.
  if (IsSkipped() || HasFatalFailure()) return;
  struct stat before {};
  ASSERT_EQ(stat(kName.c_str(), &before), 0);
  // Taken after the setup, so that the ACL and the mode it changed count as the state to keep.
  const auto attributes = Attributes(kName);

  ASSERT_TRUE(WriteRecordFile(kName, "new", 3));
  EXPECT_EQ(ReadFileBytes(kName), "new");
  EXPECT_EQ(Attributes(kName), attributes);
  struct stat after {};
  ASSERT_EQ(stat(kName.c_str(), &after), 0);
  EXPECT_EQ(after.st_mode, before.st_mode);
  EXPECT_EQ(after.st_uid, before.st_uid);
  EXPECT_EQ(after.st_gid, before.st_gid);
  // The inode number tells how the save was done: a new file put in the old one's place has
  // another number, a file rewritten in place keeps its own.
  EXPECT_EQ(after.st_ino == before.st_ino, c.inPlace) << "written in place";
}

INSTANTIATE_TEST_SUITE_P(Cases, RecordFileAttributes, ::testing::ValuesIn(kAttributeCases),
                         CaseName<AttributeCase>);

// A symbolic link in a directory that more users share.
struct LinkCase {
  const char* what;
  mode_t directoryMode;
  uid_t directoryOwner;
  uid_t linkOwner;
  bool dangling;  // the link points to no file
  // Whether a save or a read may go through the link to its target.
  bool followed;
};

void PrintTo(const LinkCase& c, std::ostream* out) {
  *out << c.what;
}

// The link is refused only when the directory is both sticky and writable by all, and the link
// belongs neither to the running user, here root, nor to the directory's owner. So nobody's link
// in root's 01777 directory is refused, but followed where nobody owns the directory, or where the
// mode is 0777 or 01755.
const LinkCase kLinkCases[] = {
    {"another user's link in a sticky world-writable directory", 01777, 0, kNobody, false, false},
    {"another user's dangling link in a sticky world-writable directory", 01777, 0, kNobody, true,
     false},
    {"own link in another user's sticky world-writable directory", 01777, kNobody, 0, false, true},
    {"the directory owner's link in a sticky world-writable directory", 01777, kNobody, kNobody,
     false, true},
    {"the directory owner's dangling link in a sticky world-writable directory", 01777, kNobody,
     kNobody, true, true},
    {"another user's link in a world-writable directory without the sticky bit", 0777, 0, kNobody,
     false, true},
    {"another user's link in a sticky directory that only its owner may write", 01755, 0, kNobody,
     false, true},
};

using RecordFileLink = CaseInTempDir<LinkCase>;

// The link points out of the shared directory, to a file of the running user.
TEST_P(RecordFileLink, FollowedOnlyWhereTheSharedDirectoryAllows) {
  if (geteuid() != 0) GTEST_SKIP() << "links of other users need root";
  const LinkCase& c = GetParam();
  const std::string target = "target.dat";
  const std::string link = "shared/" + kName;
  ASSERT_EQ(mkdir("shared", 0700), 0);
  ASSERT_EQ(chown("shared", c.directoryOwner, c.directoryOwner), 0);
  // Set by chmod because the umask would cut the mode given to mkdir.
  ASSERT_EQ(chmod("shared", c.directoryMode), 0);
  if (!c.dangling) WriteFileBytes(target, "old record");
  // The target is relative to the link's directory, so "../target.dat" leads back to the working
  // directory.
  ASSERT_EQ(symlink(("../" + target).c_str(), link.c_str()), 0);
  // lchown changes the owner of the link itself; chown would follow it to the target.
  ASSERT_EQ(lchown(link.c_str(), c.linkOwner, c.linkOwner), 0);

  char record[10];
  std::memset(record, 'x', sizeof record);
  // A dangling link gives nothing to read even where it may be followed, so the record must keep
  // its filler.
  EXPECT_EQ(ReadRecordFile(link, record, sizeof record), c.followed && !c.dangling);
  EXPECT_EQ(std::string(record, sizeof record),
            c.followed && !c.dangling ? "old record" : std::string(10, 'x'));

  EXPECT_EQ(WriteRecordFile(link, "new record", 10), c.followed);
  // Whether the save was made or refused, the link stays a link and nothing else is left beside
  // it.
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(Names("shared"), std::vector<std::string>{kName});
  if (c.dangling) {
    // A save through a dangling link that may be followed creates the target.
    EXPECT_EQ(fs::exists(target), c.followed);
  } else {
    EXPECT_EQ(ReadFileBytes(target), c.followed ? "new record" : "old record");
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, RecordFileLink, ::testing::ValuesIn(kLinkCases),
                         CaseName<LinkCase>);

// A copy that saves over and over is killed at many moments; then one save runs through.
TEST(AtomicReplace, KilledSavesLeaveNoTemporaryFileBehind) {
  TempWorkingDir dir;
  const std::string first(2206, 'a');
  const std::string second(2206, 'b');
  ASSERT_TRUE(WriteRecordFile(kName, first.data(), first.size()));
  // Seeded with the default value, so the delays are the same in every run; where a kill hits
  // still depends on the scheduler.
  std::mt19937 random;
  int killsThatLeftOne = 0;
  for (int kill = 0; kill < 60; ++kill) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // The child never leaves this loop, so only the kill ends it and it cannot run on into the
      // test's own code.
      for (;;) {
        WriteRecordFile(kName, second.data(), second.size());
        WriteRecordFile(kName, first.data(), first.size());
      }
    }
    // Waits up to 4 milliseconds, so the kills fall at different stages of the saves.
    usleep(std::uniform_int_distribution<useconds_t>(0, 4000)(random));
    ::kill(child, SIGKILL);
    ASSERT_EQ(waitpid(child, nullptr, 0), child);
    const std::string content = ReadFileBytes(kName);
    // The two records differ in every byte, so a mixed or shortened file equals neither.
    EXPECT_TRUE(content == first || content == second) << "the file is whole after a kill";
    // Any name besides record.dat is a temporary file that a killed save left behind.
    if (Names(".").size() > 1) ++killsThatLeftOne;
  }
  EXPECT_GT(killsThatLeftOne, 0) << "no kill met a temporary file: the test shows nothing";

  // One undisturbed save has to clear away whatever the killed ones left, as the list of names
  // then shows.
  ASSERT_TRUE(WriteRecordFile(kName, second.data(), second.size()));
  EXPECT_EQ(Names("."), std::vector<std::string>{kName});
  EXPECT_EQ(ReadFileBytes(kName), second);
}

}  // namespace
