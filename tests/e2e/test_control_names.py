"""What a screen reader reads for the controls: every control that the user acts on has
a name; the fields and boxes read as the label beside them, the account boxes by their
rows, the account table by what it holds. Each name is found at the place of the control
it names, holding what that control holds; the boxes' captions, which do not show, are
not read."""

import accessibility
import harness
from config_dialog import BOXES, FIELDS, PORT, TITLE as DIALOG_TITLE, open_account, screen_rect
from harness import ACCOUNT_TABLE, INTERVAL_FIELD, TITLE, check, check_equal
from settings_record import SettingsRecord

# The kinds of control a user acts on.
CONTROL_ROLES = ("table", "check box", "spin button", "text", "push button")
# The account boxes' bottoms in the main window's client area, for accounts 1 to 10.
BOX_BOTTOMS = (269, 246, 222, 197, 172, 148, 124, 97, 76, 51)
# The dialog's controls by what they read as: their roles and the account's fields they show.
DIALOG_NAMES = {"Host:": ("text", "host"), "MX Host:": ("text", "mx_host"),
                "Proxy Server:": ("text", "proxy_serv"),
                "Proxy Port:": ("spin button", "proxy_port"),
                "Backup MX:": ("check box", "back_mx"), "Debug:": ("check box", "debug"),
                "Static:": ("check box", "static")}
DIALOG_PLACES = dict(FIELDS, proxy_port=PORT, **BOXES)
ACCOUNT = dict(host="three.example.org", mx_host="mx3.example.org",
               proxy_serv="proxy3.example.net", proxy_port=3128, back_mx=1, debug=0, static=1)


def extents(node):
    import pyatspi  # only on the test's own bus, after the launcher is up

    box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return box.x, box.y, box.width, box.height


def window_node(session, title):
    app = session.accessible_application()
    frames = [node for node in accessibility.find_role(app, "frame") if node.name == title]
    check_equal(len(frames), 1, f"windows read {title!r}:\n{accessibility.outline(app)}")
    return frames[0]


def named_controls(window):
    """{(role, name): node} of the controls on the screen in a window; fails on a control
    without a name."""
    import pyatspi

    found = {}
    for node in accessibility.descendants(window):
        role = accessibility.role_name(node)
        if role not in CONTROL_ROLES or not node.getState().contains(pyatspi.STATE_SHOWING):
            continue
        check(node.name, f"a {role} without a name at {extents(node)}:\n"
                         f"{accessibility.outline(window)}")
        found[(role, node.name)] = node
    return found


def inside(inner, outer):
    x, y, width, height = inner
    left, top, outer_width, outer_height = outer
    return (left <= x and x + width <= left + outer_width and top <= y
            and y + height <= top + outer_height)


def check_places(controls, places):
    """Each name is read for the control at its place (a check box tells the place of its
    box alone)."""
    for (role, name), place in places.items():
        node = controls.get((role, name))
        check(node is not None, f"no {role} read as {name!r}; read: {sorted(controls)}")
        check(inside(extents(node), place),
              f"the {role} read as {name!r} is at {extents(node)}, not in its place {place}")


def main_window(session):
    window = session.start()
    session.screenshot()
    controls = named_controls(window_node(session, TITLE))
    places = {("table", "Accounts"): window.client_rect(*ACCOUNT_TABLE),
              ("spin button", "IP Scan Intervall:"): window.client_rect(*INTERVAL_FIELD)}
    for n, bottom in enumerate(BOX_BOTTOMS, 1):
        places[("check box", harness.account_box_name(n))] = window.client_rect(17, bottom, 17, 20)
    check_places(controls, places)
    captions = [name for _, name in controls if name.startswith("Cb_Host_")]
    check_equal(captions, [], "captions read aloud")
    cells = accessibility.table_cells(controls[("table", "Accounts")])
    check_equal(cells[0], ["Host", "Status"], "the account table's heading row")


def dialog(session):
    session.add_zarn_conf()
    record = SettingsRecord()
    record.scan_interval = 1
    record.set_account(3, **ACCOUNT)
    session.add_settings(record)
    session.start()
    shown = open_account(session, 3)
    session.screenshot(session.artifacts / "dialog.png")
    controls = named_controls(window_node(session, DIALOG_TITLE))
    check_places(controls, {(role, name): screen_rect(shown, DIALOG_PLACES[field])
                            for name, (role, field) in DIALOG_NAMES.items()})
    for name, (role, field) in DIALOG_NAMES.items():
        node = controls[(role, name)]
        shows = (accessibility.is_checked(node) if role == "check box"
                 else node.queryText().getText(0, -1))
        expected = bool(ACCOUNT[field]) if role == "check box" else str(ACCOUNT[field])
        check_equal(shows, expected, f"the {role} read as {name!r}")
    captions = [name for _, name in controls if name.startswith("Chb_")]
    check_equal(captions, [], "captions read aloud")


harness.run([("main_window", main_window), ("dialog", dialog)], needs_accessibility=True)
