"""The main window as the user sees it and as a screen reader reads it: the coloured
captions of START and STOP in their buttons, and the account table with its headings."""

import accessibility
import harness
import screen
from harness import check, check_equal

RED, DARK_GREEN = (255, 0, 0), (0, 128, 0)
# Client-area places of the buttons: left, bottom, width, height.
BUTTONS = {"STOP": ((437, 6, 115, 30), RED), "START": ((308, 6, 118, 30), DARK_GREEN)}
ACCOUNT_ROWS, COLUMNS = 11, 2


def coloured_captions(session):
    window = session.start()
    shot = session.screenshot()
    for caption, (place, colour) in BUTTONS.items():
        rect = window.client_rect(*place)
        check(colour in screen.colours_in(shot, rect),
              f"no {colour} of the {caption!r} caption inside its button at {rect} of {shot}")


def account_table(session):
    session.start()
    session.screenshot()
    app = session.accessible_application()
    tables = accessibility.find_role(app, "table")
    check_equal(len(tables), 1, f"tables in the window:\n{accessibility.outline(app)}\n")
    cells = accessibility.table_cells(tables[0])
    check_equal((len(cells), len(cells[0]) if cells else 0), (ACCOUNT_ROWS, COLUMNS),
                "rows and columns of the account table")
    check_equal(cells[0], ["Host", "Status"], "heading row")
    # Without zarn.conf nothing but the headings is written.
    check_equal(cells[1:], [["", ""]] * (ACCOUNT_ROWS - 1), "account rows")
    frames = {node.name for node in accessibility.find_role(app, "frame")}
    check("ZARN Frontend V3.2" in frames, f"windows read {sorted(frames)}")
    buttons = {node.name for node in accessibility.find_role(app, "push button")}
    check({"START", "STOP"} <= buttons, f"push buttons read {sorted(buttons)}")


harness.run([("coloured_captions", coloured_captions), ("account_table", account_table)],
            needs_accessibility=True)
