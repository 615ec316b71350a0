"""Start-up in an empty working directory: one window, where it was designed to open,
and a clean end on SIGTERM. Arguments on the command line change nothing."""

import harness
import screen
from harness import DESIGNED_BOTTOM, DESIGNED_LEFT, TITLE, check, check_equal

# The toolkit's own options, which the program must not pass on: mirrored controls,
# another window system, another style.
TOOLKIT_OPTIONS = ["-reverse", "-platform", "offscreen", "-style", "windows"]
START_BUTTON, DARK_GREEN = (308, 6, 118, 30), (0, 128, 0)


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


def toolkit_options_do_not_act(session):
    # Taken, the platform option would leave no window on this X server at all.
    window = session.start(args=TOOLKIT_OPTIONS)
    check_equal((window.left, window.bottom), (DESIGNED_LEFT, DESIGNED_BOTTOM),
                f"lower-left corner of the {window}")
    # Mirrored, START would stand where STOP is.
    rect = window.client_rect(*START_BUTTON)
    shot = session.screenshot()
    check(DARK_GREEN in screen.colours_in(shot, rect),
          f"no green START caption at {rect}, its designed place; see {shot}")
    session.terminate()
    check_equal(session.wait_exit(), 0, "exit code after SIGTERM")


harness.run([("start_in_empty_directory", start_in_empty_directory),
             ("toolkit_options_do_not_act", toolkit_options_do_not_act)])
