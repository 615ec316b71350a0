"""Start-up in an empty working directory: one window, where it was designed to open,
and a clean end on SIGTERM."""

import harness
from harness import DESIGNED_BOTTOM, DESIGNED_LEFT, TITLE, check_equal


def start_in_empty_directory(session):
    window = session.start()
    session.screenshot()

    own_windows = session.visible_windows()
    check_equal(own_windows, [window.id], "visible windows of the program")
    check_equal(session.window_name(window.id), TITLE, "title")
    check_equal(len(session.visible_windows(TITLE)), 1, f"visible windows titled {TITLE!r}")
    check_equal((window.left, window.bottom), (DESIGNED_LEFT, DESIGNED_BOTTOM),
                f"lower-left corner of the {window}")

    session.terminate()
    check_equal(session.wait_exit(), 0, "exit code after SIGTERM")


harness.run([("start_in_empty_directory", start_in_empty_directory)])
