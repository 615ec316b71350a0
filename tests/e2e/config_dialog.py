"""The account configuration dialog on the screen: where its description puts its
controls, and its opening by a double click on an account row."""

import time

from harness import SCREEN_HEIGHT, SCREEN_WIDTH, check, check_equal

TITLE = "Configuration"
DIALOG_WIDTH, DIALOG_HEIGHT = 373, 292  # no window manager: no frame around the client
FRAME = (6, 45, 358, 242)  # GroupBox1 in the dialog: left, bottom, width, height

# Places as the dialog's description gives them: (parent, left, bottom, width, height),
# the parent being the dialog itself or the frame.
BUTTONS = {"OK": ("dialog", 286, 9, 80, 30), "Cancel": ("dialog", 122, 9, 156, 30)}
FIELDS = {"host": ("frame", 98, 205, 237, 22), "mx_host": ("frame", 98, 173, 238, 22),
          "proxy_serv": ("frame", 98, 110, 238, 22)}
LABELS = {"Host:": ("frame", 19, 207, 37, 20), "MX Host:": ("frame", 18, 175, 58, 20),
          "Backup MX:": ("frame", 18, 137, 74, 20), "Need MX": ("frame", 125, 137, 100, 20),
          "Proxy Server:": ("frame", 19, 111, 76, 20), "Proxy Port:": ("frame", 20, 80, 68, 20),
          "Debug:": ("frame", 18, 46, 47, 20), "Static:": ("frame", 19, 16, 40, 20)}
PORT = ("frame", 99, 79, 100, 22)
BOXES = {"back_mx": ("frame", 99, 140, 16, 20), "debug": ("frame", 101, 49, 17, 20),
         "static": ("frame", 101, 20, 17, 20)}


def wait_for_dialog(session, timeout=15):
    deadline = time.monotonic() + timeout
    while True:
        ids = session.visible_windows(TITLE)
        if ids:
            check_equal(len(ids), 1, f"visible windows titled {TITLE!r}")
            return session.geometry(ids[0])
        check(time.monotonic() < deadline, f"no window {TITLE!r} within {timeout} s")
        time.sleep(0.05)


def wait_dialog_gone(session, timeout=15):
    deadline = time.monotonic() + timeout
    while session.visible_windows(TITLE):
        check(time.monotonic() < deadline, f"the window {TITLE!r} still shows")
        time.sleep(0.05)


def open_account(session, row):
    session.double_click(*session.account_row_centre(row))
    dialog = wait_for_dialog(session)
    check_equal((dialog.x, dialog.y, dialog.width, dialog.height),
                ((SCREEN_WIDTH - DIALOG_WIDTH) // 2, (SCREEN_HEIGHT - DIALOG_HEIGHT) // 2,
                 DIALOG_WIDTH, DIALOG_HEIGHT), "the dialog's place: centred on the screen")
    return dialog


def screen_rect(dialog, place):
    """(x, y, width, height) on the screen of a control placed in the dialog or its frame,
    from lower-left coordinates."""
    parent, left, bottom, width, height = place
    if parent == "frame":
        frame_left, frame_bottom, _, frame_height = FRAME
        frame_top = DIALOG_HEIGHT - frame_bottom - frame_height
        return (dialog.x + frame_left + left, dialog.y + frame_top + frame_height - bottom - height,
                width, height)
    return dialog.x + left, dialog.y + DIALOG_HEIGHT - bottom - height, width, height
