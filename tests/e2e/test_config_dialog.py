"""The account configuration dialog on the real screen: a double click on an account row
opens it centred, showing that account; OK stores what the user typed, the host column
shows it when zarn.conf is present, and the close of the main window saves it in either
case. The dialog as drawn: every control at its place, the labels' texts whole, the
buttons' pictures visible."""

import subprocess
import time

import accessibility
import harness
import screen
from harness import SCREEN_HEIGHT, SCREEN_WIDTH, XDOTOOL, check, check_equal
from settings_record import ACCOUNT_COUNT, SettingsRecord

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

TICK_GREEN, CROSS_RED = (0, 255, 0), (255, 0, 0)

ACCOUNTS = {3: dict(host="three.example.org", mx_host="mx3.example.org",
                    proxy_serv="proxy3.example.net", proxy_port=3128, back_mx=1, active=1,
                    reserved=0x33),
            4: dict(host="four.example.org", mx_host="mx4.example.org", static=1, active=1,
                    reserved=0x44)}


def prepared_record():
    record = SettingsRecord()
    record.scan_interval = 1
    for n, fields in ACCOUNTS.items():
        record.set_account(n, **fields)
    return record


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


def field_texts(session, dialog):
    """{field: text} of the dialog's entry fields as a screen reader reads them, each
    found at its place."""
    import pyatspi

    found = {}
    app = session.accessible_application()
    for node in accessibility.find_role(app, "text"):
        if not node.getState().contains(pyatspi.STATE_SHOWING):
            continue
        extents = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        at = (extents.x, extents.y, extents.width, extents.height)
        for name, place in FIELDS.items():
            if at == screen_rect(dialog, place):
                found[name] = node.queryText().getText(0, -1)
    check_equal(sorted(found), sorted(FIELDS),
                f"entry fields found at their places:\n{accessibility.outline(app)}")
    return found


def host_column(session):
    app = session.accessible_application()
    tables = accessibility.find_role(app, "table")
    check(tables, f"no account table:\n{accessibility.outline(app)}")
    return [row[0] for row in accessibility.table_cells(tables[0])[1:]]


def type_into(session, dialog, field, text):
    session.click_rect(screen_rect(dialog, FIELDS[field]))
    session.key("ctrl+a", "BackSpace")
    if text:
        subprocess.run([XDOTOOL, "type", "--delay", "20", text], env=session.display_env,
                       check=True, timeout=30)


def blue_ink(shot, rect):
    """The points of rect drawn in blue, the smoothed edges of letters included."""
    return [point for (r, g, b), points in screen.colours_in(shot, rect).items()
            if b - max(r, g) > 120 for point in points]


def check_look(shot, dialog):
    """Labels drawn whole in blue inside their places, the glyphs on the buttons."""
    for caption, place in LABELS.items():
        rect = screen_rect(dialog, place)
        blue = blue_ink(shot, rect)
        check(blue, f"no blue text of the label {caption!r} at {rect} of {shot}")
        x, y, width, height = rect
        right = max(px for px, _ in blue)
        lowest = max(py for _, py in blue)
        check(right < x + width - 1 and lowest < y + height - 1,
              f"the text of {caption!r} reaches the edge of its label at {rect}: cut? see {shot}")
    for caption, colour in (("OK", TICK_GREEN), ("Cancel", CROSS_RED)):
        rect = screen_rect(dialog, BUTTONS[caption])
        check(colour in screen.colours_in(shot, rect),
              f"no {colour} of the picture on the {caption!r} button at {rect} of {shot}")
        check(screen.ink(shot, rect), f"nothing drawn on the {caption!r} button at {rect}")
    for name, place in list(FIELDS.items()) + [("port", PORT)]:
        rect = screen_rect(dialog, place)
        check(screen.ink(shot, rect, contrast=60),
              f"no edge of the {name} field at {rect} of {shot}")


def ok_with_zarn_conf(session):
    session.add_zarn_conf()
    session.add_settings(prepared_record())
    session.start()

    dialog = open_account(session, 3)
    shot = session.screenshot(session.artifacts / "dialog-account-3.png")
    check_look(shot, dialog)
    check_equal(field_texts(session, dialog),
                {k: ACCOUNTS[3][k] for k in FIELDS}, "the dialog's fields for account 3")
    session.click_rect(screen_rect(dialog, BUTTONS["Cancel"]))
    wait_dialog_gone(session)

    dialog = open_account(session, 4)
    check_equal(field_texts(session, dialog)["host"], ACCOUNTS[4]["host"], "host of account 4")
    type_into(session, dialog, "host", "abc")
    check_equal(field_texts(session, dialog)["host"], "abc", "host field after typing")
    session.click_rect(screen_rect(dialog, BUTTONS["OK"]))
    wait_dialog_gone(session)
    hosts = host_column(session)
    check_equal(hosts[3], "abc", "host column, row 4")
    check_equal(hosts[2], ACCOUNTS[3]["host"], "host column, row 3 (cancelled)")

    session.close_window()
    check_equal(session.wait_exit(), 0, "exit code")
    expected = prepared_record()
    expected.set_account(4, host="abc")
    saved = session.settings()
    check(saved.data[:-6] == expected.data[:-6],  # the window's place aside
          "the saved accounts differ at " + saved.describe_differences(expected))


def ok_without_zarn_conf(session):
    session.start()
    dialog = open_account(session, 4)
    check_equal(field_texts(session, dialog), {k: "" for k in FIELDS}, "fields of account 4")
    type_into(session, dialog, "host", "abc")
    session.click_rect(screen_rect(dialog, BUTTONS["OK"]))
    wait_dialog_gone(session)
    check_equal(host_column(session), [""] * ACCOUNT_COUNT, "host column while inert")

    session.close_window()
    check_equal(session.wait_exit(), 0, "exit code")
    saved = session.settings()
    check_equal([saved.host(n) for n in range(1, ACCOUNT_COUNT + 1)],
                ["abc" if n == 4 else "" for n in range(1, ACCOUNT_COUNT + 1)], "hosts saved")


harness.run([("ok_with_zarn_conf", ok_with_zarn_conf),
             ("ok_without_zarn_conf", ok_without_zarn_conf)], needs_accessibility=True)
