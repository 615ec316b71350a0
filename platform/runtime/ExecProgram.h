// Starts a program as a child process and waits for its end.
#pragma once

#include <cstddef>
#include <string>

// The longest part of an argument line that reaches the program.
inline constexpr std::size_t kMaxArgumentLine = 254;

// How a start went: the program ran and ended, or it could not be started.
struct ProgramRun {
  // 0 when the program ran; else the system's error number of the failed start (ENOENT:
  // no such program, EACCES: no right to execute it, ENOEXEC: not a program).
  int startError = 0;
  // When it ran: its exit code, 128 + the signal's number when a signal ended it, or -1
  // when its end could not be learnt.
  int exitCode = -1;

  bool Started() const { return startError == 0; }
};

// Starts `program` (from the working directory when a regular file of that name is
// there, else from PATH; never through a shell) and blocks until it has ended, without
// running any event loop. The argument line's first kMaxArgumentLine characters, up to
// a zero character, are split at runs of blanks (spaces, tabs) into the arguments;
// quotes and shell characters are plain text. The program gets `program` as its own
// name and inherits the environment, the working directory and the standard input,
// output and error; no other descriptor reaches it, and its signals start at their
// defaults.
ProgramRun ExecProgramSync(const std::string& program, const std::string& argumentLine);
