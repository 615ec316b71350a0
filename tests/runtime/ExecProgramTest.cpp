/*
 * Runs small shell scripts through ExecProgramSync and learns from the log files they leave what
 * reached the child process and which program was taken. One table covers the splitting of the
 * argument line, another the choice between the working directory and PATH; single tests cover
 * inheritance, exit codes and failed starts. The scripts append to their logs, so a second run
 * would show as extra lines. The tests use relative names and rely on a fresh temporary working
 * directory, which the child shares.
 */
#include "ExecProgram.h"

#include "CaseName.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The kernel starts the file only with both the interpreter line and an execute bit.
void WriteScript(const std::string& path, const std::string& body) {
  WriteFileBytes(path, "#!/bin/sh\n" + body);
  chmod(path.c_str(), 0755);
}

// Stands in for the updater: logs its argument count and each argument on a line of
// its own, and ends with the argument count as its exit code.
void WriteArgumentLogger(const std::string& path) {
  // The braces send the count and the arguments to the log through one redirection. printf with %s
  // writes an argument as it is, where echo could interpret backslashes or a leading option.
  WriteScript(path,
              "{ echo \"$#\"; for a in \"$@\"; do printf '%s\\n' \"$a\"; done; } >> args.log\n"
              "exit $#\n");
}

// For {"p", "q"} this gives "2\np\nq\n", and for no arguments "0\n".
std::string ExpectedLog(const std::vector<std::string>& arguments) {
  std::string log = std::to_string(arguments.size()) + "\n";
  for (const std::string& argument : arguments) log += argument + "\n";
  return log;
}

struct LineCase {
  const char* what;
  // A std::string rather than a C string, since one case carries a zero character inside the line.
  std::string line;
  std::vector<std::string> arguments;
};

void PrintTo(const LineCase& c, std::ostream* out) {
  *out << c.what;
}

// Only blanks and tabs split, and at most 254 characters of the line count. In the case cut inside
// a word, 250 letters and a blank leave room for 3 more, so "abcdefgh" arrives as "abc". The
// explicit length 13 keeps the text behind the zero character in the test's line: 3 + 1 + 9.
const LineCase kLineCases[] = {
    {"words", "--host home.example.org --debug", {"--host", "home.example.org", "--debug"}},
    {"runs of blanks and tabs", "  a \t\t b   c\t ", {"a", "b", "c"}},
    {"empty line", "", {}},
    {"blanks only", " \t ", {}},
    {"shell characters are plain text",
     "a;touch one $(touch two) `touch three` |cat >four &",
     {"a;touch", "one", "$(touch", "two)", "`touch", "three`", "|cat", ">four", "&"}},
    {"quotes are plain text", "\"two words\" 'x y'", {"\"two", "words\"", "'x", "y'"}},
    {"8-bit characters pass unchanged", "caf\xE9 \xFF", {"caf\xE9", "\xFF"}},
    {"254 characters pass", std::string(253, 'y') + "z", {std::string(253, 'y') + "z"}},
    {"the 255th character is cut", std::string(254, 'y') + "w", {std::string(254, 'y')}},
    {"cut inside the last word",
     std::string(250, 'x') + " abcdefgh",
     {std::string(250, 'x'), "abc"}},
    {"a zero character ends the line", std::string("one\0two three", 13), {"one"}},
};

class ExecArgumentLine : public ::testing::TestWithParam<LineCase> {
 protected:
  TempWorkingDir dir_;
};

TEST_P(ExecArgumentLine, ArrivesSplitAtBlanks) {
  WriteArgumentLogger("ZARN.EXE");
  const auto& arguments = GetParam().arguments;
  // The logger ends with its argument count, so the exit code and the log must agree.
  EXPECT_EQ(ExecProgramSync("ZARN.EXE", GetParam().line).exitCode,
            static_cast<int>(arguments.size()));
  EXPECT_EQ(ReadFileBytes("args.log"), ExpectedLog(arguments));
  // Files with these names would appear if a shell had interpreted the line with the touch
  // commands and the redirection.
  for (const char* name : {"one", "two", "three", "four"}) EXPECT_FALSE(fs::exists(name)) << name;
}

INSTANTIATE_TEST_SUITE_P(Cases, ExecArgumentLine, ::testing::ValuesIn(kLineCases),
                         CaseName<LineCase>);

using ExecProgram = InTempDir;

TEST_F(ExecProgram, ChildInheritsEnvironmentDirectoryAndStandardDescriptorsOnly) {
  const int extra = open("extra.dat", O_CREAT | O_RDWR, 0644);  // without close-on-exec
  ASSERT_GE(extra, 0);
  // Gives the open file a fixed number that the script can name. The copy has no close-on-exec
  // flag either, so descriptor 7 is closed in the child only if ExecProgramSync sees to it.
  ASSERT_EQ(dup2(extra, 7), 7);
  setenv("ZARN_TEST_MARK", "inherited", 1);
  // $$ is the script's own process id, so the loop looks at the descriptors the shell itself was
  // given.
  WriteScript(
      "PROBE.EXE",
      "for n in 2 7; do\n"
      "  if [ -e /proc/$$/fd/$n ]; then echo \"fd $n open\"; else echo \"fd $n closed\"; fi\n"
      "done >> probe.log\n"
      "echo \"$ZARN_TEST_MARK\" >> probe.log\n"
      "pwd -P >> probe.log\n");
  const ProgramRun run = ExecProgramSync("PROBE.EXE", "");
  unsetenv("ZARN_TEST_MARK");
  close(7);
  close(extra);
  // The checks come after the variable and descriptors are put back. The path is made canonical
  // because pwd -P prints it with links resolved.
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(ReadFileBytes("probe.log"),
            "fd 2 open\nfd 7 closed\ninherited\n" + fs::canonical(dir_.Path()).string() + "\n");
}

// The program comes from bin/, but args.log must appear in the working directory, which the child
// keeps.
TEST_F(ExecProgram, FoundOnPathWhenNotInTheWorkingDirectory) {
  fs::create_directory("bin");
  WriteArgumentLogger("bin/ONPATH.EXE");
  PathPrefix path(dir_.Path() / "bin");
  EXPECT_EQ(ExecProgramSync("ONPATH.EXE", "p q").exitCode, 2);
  EXPECT_EQ(ReadFileBytes("args.log"), ExpectedLog({"p", "q"}));
}

// Both places hold a program of that name and each logs its own word, so the log tells which one
// ran.
TEST_F(ExecProgram, WorkingDirectoryComesBeforePath) {
  fs::create_directory("bin");
  WriteScript("bin/ZARN.EXE", "echo path >> which.log\n");
  WriteScript("ZARN.EXE", "echo here >> which.log\n");
  PathPrefix path(dir_.Path() / "bin");
  EXPECT_EQ(ExecProgramSync("ZARN.EXE", "").exitCode, 0);
  EXPECT_EQ(ReadFileBytes("which.log"), "here\n");
}

// What lies under the program's name in the working directory; a stand-in that logs
// its run is on PATH.
struct StartCase {
  const char* what;
  std::function<void()> make;
  int startError;   // 0: a program ran
  // Empty when the start failed: then neither program may have run.
  const char* ran;  // which one: "here" or "path"
};

void PrintTo(const StartCase& c, std::ostream* out) {
  *out << c.what;
}

// The rule behind the rows: a regular file, reached directly or through a link, is the one taken,
// and if it cannot be executed the start fails with its error instead of falling back to PATH.
// With nothing, a directory or a dangling link under the name, the search goes on to PATH.
const StartCase kStartCases[] = {
    {"regular file", [] { WriteScript("ZARN.EXE", "echo here >> ran.log\n"); }, 0, "here"},
    {"symbolic link to a program",
     [] {
       WriteScript("real.sh", "echo here >> ran.log\n");
       fs::create_symlink("real.sh", "ZARN.EXE");
     },
     0, "here"},
    {"nothing", [] {}, 0, "path"},
    {"directory", [] { fs::create_directory("ZARN.EXE"); }, 0, "path"},
    {"dangling symbolic link", [] { fs::create_symlink("gone.sh", "ZARN.EXE"); }, 0, "path"},
    {"file without the execute bit",
     [] {
       WriteScript("ZARN.EXE", "echo here >> ran.log\n");
       chmod("ZARN.EXE", 0644);
     },
     EACCES, ""},
    {"text file that is no program",
     [] {
       // Written without an interpreter line. execvp would hand such a file to the shell; here
       // ENOEXEC is expected.
       WriteFileBytes("ZARN.EXE", "echo here >> ran.log\n");
       chmod("ZARN.EXE", 0755);
     },
     ENOEXEC, ""},
    {"binary file that is no program",
     [] {
       // The literal is split because the E would otherwise be read as another digit of the
       // hexadecimal escape. The length 8 keeps the zero character inside the string.
       WriteFileBytes("ZARN.EXE", std::string("\x7f"
                                              "ELF\0\1\2\3",
                                              8));
       chmod("ZARN.EXE", 0755);
     },
     ENOEXEC, ""},
};

class ExecStart : public ::testing::TestWithParam<StartCase> {
 protected:
  TempWorkingDir dir_;
};

TEST_P(ExecStart, TakesTheWorkingDirectorysRegularFileElsePath) {
  fs::create_directory("bin");
  // The program on PATH is there in all cases, so a wrong fallback would leave "path" in the log.
  WriteScript("bin/ZARN.EXE", "echo path >> ran.log\n");
  PathPrefix path(dir_.Path() / "bin");
  GetParam().make();
  const ProgramRun run = ExecProgramSync("ZARN.EXE", "--host x");
  EXPECT_EQ(run.startError, GetParam().startError) << std::strerror(run.startError);
  EXPECT_EQ(run.Started(), GetParam().startError == 0);
  const std::string ran = GetParam().ran;
  EXPECT_EQ(ReadFileBytes("ran.log"), ran.empty() ? "" : ran + "\n");
}

INSTANTIATE_TEST_SUITE_P(Cases, ExecStart, ::testing::ValuesIn(kStartCases), CaseName<StartCase>);

// An empty directory in front of PATH adds no match, and the unusual name keeps the rest of PATH
// from having one.
TEST_F(ExecProgram, ProgramNowhereGivesNoSuchFile) {
  fs::create_directory("empty");
  PathPrefix path(dir_.Path() / "empty");
  const ProgramRun run = ExecProgramSync("ZARN-NOWHERE.EXE", "--host x");
  EXPECT_FALSE(run.Started());
  EXPECT_EQ(run.startError, ENOENT);
}

TEST_F(ExecProgram, ReturnsTheExitCodeOrTheEndingSignal) {
  WriteScript("EXIT.EXE", "exit 42\n");
  EXPECT_EQ(ExecProgramSync("EXIT.EXE", "").exitCode, 42);
  WriteScript("KILLED.EXE", "kill -TERM $$\n");
  // The script kills itself. The result follows the shell's convention: SIGTERM is 15, so 143 is
  // expected.
  EXPECT_EQ(ExecProgramSync("KILLED.EXE", "").exitCode, 128 + SIGTERM);
}

}  // namespace
