"""The saved settings at start-up: with zarn.conf the window, the account boxes, the
host column and the status cells come back as saved, and the close saves what the
window shows; without zarn.conf the same file is neither applied nor rewritten."""

import accessibility
import harness
import screen
from harness import DESIGNED_BOTTOM, DESIGNED_LEFT, PREPARED_MTIME_NS, check, check_equal
from settings_record import ACCOUNT_COUNT, SettingsRecord

ACCOUNTS = range(1, ACCOUNT_COUNT + 1)
SAVED_LEFT, SAVED_BOTTOM = 100, 200
HOSTS = {2: "a.example.org", 5: "b.example.org"}
# Any non-zero byte means active; the close writes it back as 1.
ACTIVE_BYTES = {2: 1, 5: 2}

# The account table in the window's client area: left, bottom, width, height; its rows
# and columns.
TABLE = (54, 47, 501, 264)
ROW_HEIGHT, COLUMN_WIDTH = 24, 250
CELL_MARGIN = 3  # keeps grid lines out of a cell's inside


def cell_inside(window, row, column):
    left, bottom, _, height = TABLE
    top_of_row = bottom + height - ROW_HEIGHT * row
    return window.client_rect(left + COLUMN_WIDTH * column + CELL_MARGIN,
                              top_of_row - ROW_HEIGHT + CELL_MARGIN,
                              COLUMN_WIDTH - 2 * CELL_MARGIN, ROW_HEIGHT - 2 * CELL_MARGIN)


def saved_record():
    record = SettingsRecord()
    record.win_left, record.win_bottom = SAVED_LEFT, SAVED_BOTTOM
    for n, host in HOSTS.items():
        record.set_account(n, host=host, active=ACTIVE_BYTES[n])
    return record


def prepare(session, with_conf):
    if with_conf:
        session.add_zarn_conf()
    session.add_updater_stand_in()
    session.add_settings(saved_record())


def account_view(session):
    """The account table's rows 1 to 10 and the ticks of their boxes, as read aloud."""
    app = session.accessible_application()
    tables = accessibility.find_role(app, "table")
    check(tables, f"no account table in the window:\n{accessibility.outline(app)}")
    cells = accessibility.table_cells(tables[0])
    check_equal(len(cells), ACCOUNT_COUNT + 1, "rows of the account table")
    boxes = accessibility.check_boxes(app)
    names = [harness.account_box_name(n) for n in ACCOUNTS]
    check(set(names) <= set(boxes), f"account boxes missing; check boxes read {sorted(boxes)}")
    return cells[1:], [boxes[name] for name in names]


def restored_with_zarn_conf(session):
    prepare(session, with_conf=True)
    window = session.start()
    shot = session.screenshot()
    check_equal((window.left, window.bottom), (SAVED_LEFT, SAVED_BOTTOM),
                f"lower-left corner of the {window}")
    rows, ticked = account_view(session)
    check_equal([host for host, _ in rows], [HOSTS.get(n, "") for n in ACCOUNTS], "host column")
    check_equal(ticked, [n in HOSTS for n in ACCOUNTS], "account boxes ticked")
    for n, (_, status) in zip(ACCOUNTS, rows):
        check(status.startswith("Local IP: ") if n in HOSTS else status == "",
              f"status of account {n} reads {status!r}")
    for n in ACCOUNTS:
        for column, what in ((0, "host"), (1, "status")):
            rect = cell_inside(window, n, column)
            check_equal(bool(screen.ink(shot, rect)), n in HOSTS,
                        f"text drawn in the {what} cell of account {n} at {rect} of {shot}")
    check_equal(session.updater_runs(), [], "updater runs without Update at Start")

    session.close_window()
    code = session.wait_exit()
    saved = session.settings()
    check_equal([saved.active(n) for n in ACCOUNTS], [int(n in HOSTS) for n in ACCOUNTS],
                "Active bytes saved")
    check_equal((saved.win_left, saved.win_bottom), (SAVED_LEFT, SAVED_BOTTOM),
                "window position saved")
    check_equal({n: saved.host(n) for n in HOSTS}, HOSTS, "hosts saved")
    check_equal(code, 0, "exit code")


def inert_without_zarn_conf(session):
    prepare(session, with_conf=False)
    before = session.settings_path.read_bytes()
    window = session.start()
    session.screenshot()
    check_equal((window.left, window.bottom), (DESIGNED_LEFT, DESIGNED_BOTTOM),
                f"lower-left corner of the {window}")
    rows, ticked = account_view(session)
    check_equal(ticked, [False] * ACCOUNT_COUNT, "account boxes ticked")
    check_equal(rows, [["", ""]] * ACCOUNT_COUNT, "account rows")

    session.close_window()
    code = session.wait_exit()
    # A save here would put this run's empty accounts over the saved ones.
    check(session.settings_path.read_bytes() == before, "the settings file changed at the close")
    check_equal(session.settings_mtime_ns(), PREPARED_MTIME_NS,
                "mtime of the settings file after the close")
    check_equal(session.updater_runs(), [], "updater runs")
    check_equal(code, 0, "exit code")


harness.run([("restored_with_zarn_conf", restored_with_zarn_conf),
             ("inert_without_zarn_conf", inert_without_zarn_conf)], needs_accessibility=True)
