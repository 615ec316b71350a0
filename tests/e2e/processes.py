"""The processes that the tests start: each as the leader of its own process group, gone
when the harness goes, and ended with everything it started."""

import ctypes
import os
import signal
import subprocess
import time
from pathlib import Path

_PR_SET_PDEATHSIG = 1
_PR_SET_CHILD_SUBREAPER = 36


def _prctl(option, value):
    ctypes.CDLL(None, use_errno=True).prctl(option, value)




def end_with_parent():
    """A SIGTERM for this process when the one that started it goes, so that a script
    run again under another program cleans up when that program is killed."""
    _prctl(_PR_SET_PDEATHSIG, signal.SIGTERM)


def adopt_orphans():
    # Daemons that the harness's children leave behind become the harness's children, so
    # that it can end them, and so that a test runner that ends the harness's process tree
    # finds them there.
    _prctl(_PR_SET_CHILD_SUBREAPER, 1)


def _children():
    me, found = os.getpid(), []
    for entry in os.listdir("/proc"):
        if entry.isdigit():
            try:
                stat_line = Path(f"/proc/{entry}/stat").read_text()
            except OSError:
                continue
            if int(stat_line.rsplit(")", 1)[1].split()[1]) == me:
                found.append(int(entry))
    return found


def end_leftover_children():
    for _ in range(50):
        children = _children()
        if not children:
            return
        for pid in children:
            try:
                os.kill(pid, signal.SIGKILL)
            except ProcessLookupError:
                pass
        try:
            while os.waitpid(-1, os.WNOHANG)[0] > 0:
                pass
        except ChildProcessError:
            pass
        time.sleep(0.05)


def spawn(argv, death_signal=signal.SIGKILL, **kwargs):
    """Starts argv as the leader of a new process group; it gets death_signal when the
    harness goes, even by SIGKILL."""
    return subprocess.Popen(argv, start_new_session=True,
                            preexec_fn=lambda: _prctl(_PR_SET_PDEATHSIG, death_signal), **kwargs)


def spawn_group_guarded(argv, **kwargs):
    """Starts argv under a shell that ends the whole process group when the harness goes,
    for programs whose daemons outlive them."""
    guard = 'trap "kill -KILL 0" TERM; "$@" & wait'
    return spawn(["/bin/sh", "-c", guard, "guard", *argv], death_signal=signal.SIGTERM,
                 **kwargs)


def _group_alive(group):
    try:
        os.killpg(group, 0)
        return True
    except ProcessLookupError:
        return False


def stop(process, grace=5):
    """Ends a process that the harness started and everything in its process group (each
    is started as a group leader), reaping the members that were left to the harness."""
    if process is None:
        return
    group = process.pid
    for sig, wait in ((signal.SIGTERM, grace), (signal.SIGKILL, 10)):
        deadline = time.monotonic() + wait
        if _group_alive(group):
            try:
                os.killpg(group, sig)
            except ProcessLookupError:
                pass
        while time.monotonic() < deadline:
            process.poll()
            try:
                while os.waitpid(-group, os.WNOHANG)[0] > 0:
                    pass
            except ChildProcessError:
                pass
            if process.returncode is not None and not _group_alive(group):
                return
            time.sleep(0.02)
