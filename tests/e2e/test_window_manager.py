"""The windows under a real window manager, which frames them: the main window's frame
opens where it was designed to, the About box and the account dialog are centred by
their frames at every showing, the About box also by a frame that changes while it is
shown, at once, unless the user has moved it, and a minimised About box comes back when
"About" is chosen again."""

import time

import harness
import screen
from harness import (DESIGNED_BOTTOM, DESIGNED_LEFT, SCREEN_HEIGHT, SCREEN_WIDTH, check,
                     check_equal, wait_until)

ABOUT_TITLE, ABOUT_ITEM = "About ZARN Frontend", 1
DIALOG_TITLE = "Configuration"
# The window manager's Un/Decorate command on a key of the user's: openbox's name of the
# key, and xdotool's.
UNDECORATE_BINDING, UNDECORATE_KEY = "W-F12", "super+F12"


def start_framed(session, key_actions=None):
    session.start_window_manager(key_actions)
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


def back_from_the_task_bar(session, box):
    """The user minimises the About box and chooses "About" again."""
    session.xdotool("windowminimize", "--sync", box)
    wait_gone(session, ABOUT_TITLE)
    choose_about(session)
    check_equal(wait_shown(session, ABOUT_TITLE), box, "the About box shown again")
    wait_until(lambda: int(session.xdotool("getactivewindow")) == box, 5,
               "the About box the active window")


def toggle_decorations(session, box):
    """The user takes the title bar off the active window, or puts it back: a new frame
    around a window that stays where it is."""
    height = session.frame(box).height
    session.key(UNDECORATE_KEY)
    wait_until(lambda: session.frame(box).height != height, 5,
               "the About box's frame changed by Un/Decorate")


def drag_by_title_bar(session, box, dx, dy):
    client = session.geometry(box)
    x, y = client.x + client.width // 2, client.y - 5
    session.xdotool("mousemove", "--sync", x, y, "mousedown", 1)
    session.xdotool("mousemove", "--sync", x + dx // 2, y + dy // 2)
    session.xdotool("mousemove", "--sync", x + dx, y + dy, "mouseup", 1)
    wait_until(lambda: session.geometry(box).x == client.x + dx, 5, "the About box dragged")


def about_box_takes_up_a_changed_frame_unless_moved(session):
    start_framed(session, {UNDECORATE_BINDING: "ToggleDecorations"})
    choose_about(session)
    box = wait_shown(session, ABOUT_TITLE)
    check_centred_by_frame(session, box, "the About box at its showing")
    toggle_decorations(session, box)
    check_centred_by_frame(session, box, "the About box with its title bar taken off")
    toggle_decorations(session, box)
    check_centred_by_frame(session, box, "the About box with its title bar back")
    back_from_the_task_bar(session, box)
    check_centred_by_frame(session, box, "the About box back from the task bar")

    drag_by_title_bar(session, box, -200, -150)
    moved = session.geometry(box)
    for change in ("a frame without title bar", "its title bar back, from the task bar"):
        toggle_decorations(session, box)
        if "task bar" in change:
            back_from_the_task_bar(session, box)
        time.sleep(0.5)  # a form that placed it again would have done so by now
        check_equal((session.geometry(box).x, session.geometry(box).y), (moved.x, moved.y),
                    f"the About box where the user dragged it, with {change}")


def minimised_about_box_comes_back(session):
    start_framed(session)
    choose_about(session)
    box = wait_shown(session, ABOUT_TITLE)
    back_from_the_task_bar(session, box)
    check_centred_by_frame(session, box, "the About box back from the task bar")
    shot = session.screenshot(session.artifacts / "back.png")
    frame = session.frame(box)
    check(screen.ink(shot, (frame.x, frame.y, frame.width, frame.height)),
          f"nothing drawn where the About box is back; see {shot}")


harness.run([
    ("about_box_centred_by_its_frame", about_box_centred_by_its_frame),
    ("dialog_centred_by_its_frame", dialog_centred_by_its_frame),
    ("minimised_about_box_comes_back", minimised_about_box_comes_back),
    ("about_box_takes_up_a_changed_frame_unless_moved",
     about_box_takes_up_a_changed_frame_unless_moved),
])
