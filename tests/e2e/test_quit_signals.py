"""Quit signals as the system sends them, in bursts and at awkward moments: the program
closes its main window once, writes the settings file once and whole, and ends with
exit code 0; an updater run that is going on finishes first."""

import ctypes
import os
import signal
import struct
import time

import harness
from harness import SETTINGS_NAME, check, check_equal, wait_until
from settings_record import RECORD_SIZE, SettingsRecord

BURST = 1000
QUIT_SIGNALS = (signal.SIGTERM, signal.SIGINT, signal.SIGHUP)
START_BUTTON = (308, 6, 118, 30)  # in the main window's client area
HOSTS = {1: "one.example.org", 3: "three.example.org"}

_IN_MODIFY, _IN_CLOSE_WRITE, _IN_MOVED_TO, _IN_NONBLOCK = 0x2, 0x8, 0x80, 0o4000
_EVENT_HEAD = struct.Struct("iIII")


class FileWrites:
    """Counts the writes that put a new settings file in place, from now on: a temporary
    file renamed onto it, or the file itself changed and closed."""

    def __init__(self, folder):
        self._libc = ctypes.CDLL(None, use_errno=True)
        self._fd = self._libc.inotify_init1(_IN_NONBLOCK)
        check(self._fd >= 0, f"inotify_init1: {os.strerror(ctypes.get_errno())}")
        watch = self._libc.inotify_add_watch(self._fd, str(folder).encode(),
                                             _IN_MODIFY | _IN_CLOSE_WRITE | _IN_MOVED_TO)
        check(watch >= 0, f"inotify_add_watch: {os.strerror(ctypes.get_errno())}")

    def _events(self):
        data = b""
        while True:
            try:
                chunk = os.read(self._fd, 65536)
            except BlockingIOError:
                break
            if not chunk:
                break
            data += chunk
        os.close(self._fd)
        at = 0
        while at < len(data):
            _, mask, _, length = _EVENT_HEAD.unpack_from(data, at)
            name = data[at + _EVENT_HEAD.size:at + _EVENT_HEAD.size + length].rstrip(b"\0")
            yield mask, name
            at += _EVENT_HEAD.size + length

    def count(self):
        writes, changed = 0, False
        for mask, name in self._events():
            if name != SETTINGS_NAME.encode():
                continue
            if mask & _IN_MOVED_TO:
                writes += 1
            changed = changed or bool(mask & _IN_MODIFY)
            if mask & _IN_CLOSE_WRITE and changed:
                writes, changed = writes + 1, False
        return writes


def prepare(session, *, update_at_start=0, updater_seconds=0, updater=True):
    record = SettingsRecord()
    record.win_left, record.win_bottom = harness.DESIGNED_LEFT, harness.DESIGNED_BOTTOM
    record.scan_interval = 1
    record.update_at_start = update_at_start
    for n, host in HOSTS.items():
        record.set_account(n, host=host, active=1)
    session.add_zarn_conf()
    if updater:
        session.add_updater_stand_in(updater_seconds)
    session.add_settings(record)


def send_burst(session, count=BURST):
    """count quit signals, the three kinds in turn, as fast as they go out."""
    for i in range(count):
        try:
            os.kill(session.process.pid, QUIT_SIGNALS[i % len(QUIT_SIGNALS)])
        except ProcessLookupError:
            break


def check_saved_once(session, writes):
    check_equal(session.wait_exit(timeout=30), 0, "exit code")
    check_equal(writes.count(), 1, "writes of the settings file")
    data = session.settings_path.read_bytes()
    check_equal(len(data), RECORD_SIZE, "size of the settings file")
    saved = SettingsRecord(data)
    for n, host in HOSTS.items():
        check_equal(saved.host(n), host, f"host of account {n}")
        check(saved.active(n), f"account {n} not saved as active")


def check_pass_finished(session):
    runs = session.updater_run_records()
    check_equal([run.args[1] for run in runs], list(HOSTS.values()),
                "hosts updated: the pass finished before the close")
    check(all(run.ended for run in runs), "an updater run did not end")


def burst_while_idle(session):
    prepare(session)
    session.start()
    writes = FileWrites(session.workdir)
    send_burst(session)
    check_saved_once(session, writes)


def burst_while_the_updater_runs(session):
    prepare(session, updater_seconds=2)
    window = session.start()
    writes = FileWrites(session.workdir)
    session.click_rect(window.client_rect(*START_BUTTON))
    wait_until(session.updater_run_records, 10, "the first updater run begun")
    send_burst(session)
    check(session.process.poll() is None, "the program ended during the updater's run")
    check_saved_once(session, writes)
    check_pass_finished(session)


def sigterm_during_update_at_start(session):
    prepare(session, update_at_start=1, updater_seconds=1)
    session.launch()
    wait_until(session.updater_run_records, 15, "the first run of the update at start")
    writes = FileWrites(session.workdir)  # the load has been and gone
    session.terminate()
    check_saved_once(session, writes)
    check_pass_finished(session)
    check_equal(session.settings().update_at_start, 1, "Update at Start saved")


def sigterm_at_the_box_of_a_failed_update_at_start(session):
    prepare(session, update_at_start=1, updater=False)
    session.launch()
    wait_until(lambda: session.visible_windows("Error"), 15, "the box of the failed starts")
    writes = FileWrites(session.workdir)
    session.terminate()
    check_saved_once(session, writes)


def _status(pid):
    """The kernel's status lines of a process, None once it has gone."""
    try:
        with open(f"/proc/{pid}/status") as status:
            return dict(line.split(":\t", 1) for line in status.read().splitlines()
                        if ":\t" in line)
    except (FileNotFoundError, ProcessLookupError):
        return None


def _catches_sigterm(status):
    return bool(int(status["SigCgt"], 16) & (1 << (signal.SIGTERM - 1)))


def wait_for_quit_handlers(session):
    """Watches the new process until it catches SIGTERM, then gives the number of its
    threads at that moment: the toolkit's first act is to start a thread of its own."""
    deadline = time.monotonic() + 30
    while time.monotonic() < deadline:
        status = _status(session.process.pid)
        check(status is not None and session.process.poll() is None,
              "the program ended before it caught SIGTERM")
        if _catches_sigterm(status):
            return int(status["Threads"])
    raise harness.TestFailure("the program did not catch SIGTERM within 30 s")


def quit_and_check_saved(session, what):
    session.terminate()
    check_equal(session.wait_exit(timeout=30), 0, f"exit code after SIGTERM {what}")
    check(session.settings_path.exists(), f"no settings file after SIGTERM {what}")
    check_equal(len(session.settings_path.read_bytes()), RECORD_SIZE,
                f"size of the settings file after SIGTERM {what}")
    session.settings_path.unlink()


def sigterm_in_the_first_instants(session):
    """From the moment the program's own code takes the quit signals up to its window, a
    SIGTERM at any delay closes the window as a user would: the settings file is written
    and the exit code is 0. The handlers come before the toolkit starts."""
    session.add_zarn_conf()
    session.launch(log="timed-program.log")
    check_equal(wait_for_quit_handlers(session), 1,
                "threads of the program when it first caught SIGTERM")
    handlers_at = time.monotonic()
    session.wait_for_main_window()
    to_window = time.monotonic() - handlers_at
    quit_and_check_saved(session, "at the window")

    steps = 12
    for step in range(steps + 1):
        delay = to_window * step / steps
        session.launch(log=f"{step:02d}-program.log")
        wait_for_quit_handlers(session)
        time.sleep(delay)
        quit_and_check_saved(session, f"{delay * 1000:.0f} ms after the handlers")


harness.run([
    ("burst_while_idle", burst_while_idle),
    ("burst_while_the_updater_runs", burst_while_the_updater_runs),
    ("sigterm_during_update_at_start", sigterm_during_update_at_start),
    ("sigterm_at_the_box_of_a_failed_update_at_start",
     sigterm_at_the_box_of_a_failed_update_at_start),
    ("sigterm_in_the_first_instants", sigterm_in_the_first_instants),
])
