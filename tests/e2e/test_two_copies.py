"""Two copies of the program in one working directory with zarn.conf and no settings
file: the first copy to close makes the file, and the copy that closes last writes its
own record over it."""

import os
import signal
import subprocess

import harness
from harness import PREPARED_MTIME_NS, TITLE, check, check_equal, wait_until
from processes import spawn, stop

# "Update at Start" in the main window's description: ticked in the second copy only,
# so that the two records differ.
UPDATE_AT_START_BOX = (168, 10, 112, 20)


def second_copy(session):
    """A second copy of the program in the session's working directory, and its window,
    which lies on top of the first one's."""
    log = open(session.artifacts / "second-program.log", "wb")
    process = spawn([session.binary], cwd=session.workdir, env=session.program_environment(),
                    stdin=subprocess.DEVNULL, stdout=log, stderr=subprocess.STDOUT)
    log.close()
    others = wait_until(
        lambda: [w for w in session.visible_windows(TITLE) if w != session.window.id], 30,
        "the second copy's window")
    return process, session.geometry(others[0])


def close_and_wait(process):
    process.send_signal(signal.SIGTERM)
    try:
        check_equal(process.wait(15), 0, "exit code")
    except subprocess.TimeoutExpired:
        raise harness.TestFailure("a copy still runs 15 s after SIGTERM") from None


def last_to_close(which):
    def case(session):
        session.add_zarn_conf()
        session.start()
        second, window = second_copy(session)
        try:
            session.click_rect(window.client_rect(*UPDATE_AT_START_BOX))
            copies = {"first": session.process, "second": second}
            last = copies.pop(which)
            (earlier,) = copies.values()
            close_and_wait(earlier)
            check(session.settings_path.is_file(), "the first copy to close wrote no file")
            os.utime(session.settings_path, ns=(PREPARED_MTIME_NS, PREPARED_MTIME_NS))
            close_and_wait(last)
            check(session.settings_mtime_ns() != PREPARED_MTIME_NS,
                  f"the {which} copy, which closed last, did not rewrite the settings file")
            check_equal(session.settings().update_at_start, 1 if which == "second" else 0,
                        "Update at Start in the settings file")
        finally:
            stop(second)

    return case


harness.run([
    ("second_closes_last", last_to_close("second")),
    ("first_closes_last", last_to_close("first")),
])
