"""The windows under a real window manager, which frames them: the main window's frame
opens where it was designed to, the About box and the account dialog are centred by
their frames at every showing, and a minimised About box comes back when "About" is
chosen again."""

import harness
import screen
from harness import (DESIGNED_BOTTOM, DESIGNED_LEFT, SCREEN_HEIGHT, SCREEN_WIDTH, check,
                     check_equal, wait_until)

ABOUT_TITLE, ABOUT_ITEM = "About ZARN Frontend", 1
DIALOG_TITLE = "Configuration"


def start_framed(session):
    session.start_window_manager()
    window = session.start()
    frame = wait_until(lambda: session.frame(window.id), 15, "the main window framed")
    check_equal((frame.left, frame.bottom), (DESIGNED_LEFT, DESIGNED_BOTTOM),
                f"lower-left corner of the main window's frame {frame}")
    return window


def wait_shown(session, title):
    ids = wait_until(lambda: session.visible_windows(title), 15, f"a window {title!r}")
    check_equal(len(ids), 1, f"visible windows titled {title!r}")
    return ids[0]


def wait_gone(session, title):
    wait_until(lambda: not session.visible_windows(title), 15, f"the window {title!r} gone")


def check_centred_by_frame(session, window_id, what):
    # The frame may settle a moment after the window shows; the last place is what counts.
    def centred():
        frame = session.frame(window_id)
        if frame is None:
            return None
        wanted = ((SCREEN_WIDTH - frame.width) // 2, (SCREEN_HEIGHT - frame.height) // 2)
        return frame if (frame.left, frame.bottom) == wanted else None

    try:
        wait_until(centred, 5, what)
    except harness.TestFailure:
        frame = session.frame(window_id)
        raise harness.TestFailure(
            f"{what}: the frame {frame} is not centred on the {SCREEN_WIDTH}x{SCREEN_HEIGHT} "
            f"screen; see {session.screenshot()}") from None


def choose_about(session):
    session.click(0, 0)  # the pointer leaves the menu bar, so that the click is a new one
    session.choose_menu_bar_item(ABOUT_ITEM)


def about_box_centred_by_its_frame(session):
    start_framed(session)
    for showing in ("first", "second"):
        choose_about(session)
        box = wait_shown(session, ABOUT_TITLE)
        check_centred_by_frame(session, box, f"the About box at its {showing} showing")
        session.key("Return")
        wait_gone(session, ABOUT_TITLE)


def dialog_centred_by_its_frame(session):
    start_framed(session)
    for row in (1, 2):
        session.double_click(*session.account_row_centre(row))
        dialog = wait_shown(session, DIALOG_TITLE)
        check_centred_by_frame(session, dialog, f"the dialog opened for account {row}")
        session.close_window(dialog)
        wait_gone(session, DIALOG_TITLE)


def minimised_about_box_comes_back(session):
    start_framed(session)
    choose_about(session)
    box = wait_shown(session, ABOUT_TITLE)
    session.xdotool("windowminimize", "--sync", box)
    wait_gone(session, ABOUT_TITLE)

    choose_about(session)
    check_equal(wait_shown(session, ABOUT_TITLE), box, "the About box shown again")
    wait_until(lambda: int(session.xdotool("getactivewindow")) == box, 5,
               "the About box the active window")
    check_centred_by_frame(session, box, "the About box back from the task bar")
    shot = session.screenshot(session.artifacts / "back.png")
    frame = session.frame(box)
    check(screen.ink(shot, (frame.x, frame.y, frame.width, frame.height)),
          f"nothing drawn where the About box is back; see {shot}")


harness.run([
    ("about_box_centred_by_its_frame", about_box_centred_by_its_frame),
    ("dialog_centred_by_its_frame", dialog_centred_by_its_frame),
    ("minimised_about_box_comes_back", minimised_about_box_comes_back),
])
