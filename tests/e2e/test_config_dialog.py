"""The account configuration dialog on the real screen: a double click on an account row
opens it centred, showing that account; OK stores what the user typed, the host column
shows it when zarn.conf is present, and the close of the main window saves it in either
case. The dialog as drawn: every control at its place, the labels' texts whole, the
buttons' pictures visible."""

import subprocess

import accessibility
import harness
import screen
from config_dialog import (BUTTONS, FIELDS, LABELS, PORT, open_account, screen_rect,
                           wait_dialog_gone)
from harness import XDOTOOL, check, check_equal
from settings_record import ACCOUNT_COUNT, SettingsRecord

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
