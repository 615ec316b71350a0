"""The About box on the real screen: "About" in the main window's menu opens it centred,
with its texts, its picture and its OK button; Enter closes it. Chosen again while it
shows, it stays one box; Esc leaves it; after the window system's close and a move by the
user it comes back centred. The main window takes clicks while it is open."""

import subprocess
import time
from pathlib import Path

import accessibility
import harness
import screen
import window_close
from harness import SCREEN_HEIGHT, SCREEN_WIDTH, XDOTOOL, check, check_equal, wait_until

TITLE = "About ZARN Frontend"
ABOUT_ITEM = 1  # "Exit", then "About"
BOX_WIDTH, BOX_HEIGHT = 354, 269  # no window manager: no frame around the client
CENTRED = ((SCREEN_WIDTH - BOX_WIDTH) // 2, (SCREEN_HEIGHT - BOX_HEIGHT) // 2)
TEXTS = ["ZARN Frontend", "Version 3.2", "10.05.2003", "Copyright (c) 2003 ZARN authors",
         "Keeps your host names current"]
OK_CAPTION = "Ok"

# Places in the box, from its description: (left, bottom, width, height).
PANEL = (0, 48, 353, 213)
PICTURE_IN_PANEL = (5, 73, 182, 135)  # the image control; the picture is 178 x 134
OK_BUTTON = (127, 4, 100, 35)
PICTURE_FILE = Path(__file__).resolve().parents[2] / "resources" / "images" / "rnPicture.png"
PICTURE_WIDTH, PICTURE_HEIGHT = 178, 134


def open_box(session):
    """Chooses "About" and returns the box's window once it shows and is painted."""
    # A synchronous move of xdotool to where the pointer already is waits 15 s for a
    # move that never comes: the pointer leaves the menu bar first.
    subprocess.run([XDOTOOL, "mousemove", "0", "0"], env=session.display_env, check=True,
                   timeout=30)
    session.choose_menu_bar_item(ABOUT_ITEM)
    ids = wait_until(lambda: session.visible_windows(TITLE), 15, f"a window {TITLE!r}")
    check_equal(len(ids), 1, f"visible windows titled {TITLE!r}")
    box = session.geometry(ids[0])
    wait_until(lambda: screen.pixel(session.screenshot(session.artifacts / "probe.png"),
                                    box.x + box.width // 2, box.y + box.height - 2) != (0, 0, 0),
               15, "the box painted")
    return box


def check_centred(box):
    check_equal((box.left, box.bottom, box.width, box.height), (*CENTRED, BOX_WIDTH, BOX_HEIGHT),
                f"the box's lower-left corner and size on the {SCREEN_WIDTH}x{SCREEN_HEIGHT} "
                "screen: centred")


def wait_box_gone(session):
    wait_until(lambda: not session.visible_windows(TITLE), 15, f"the window {TITLE!r} gone")


def in_box(box, place, parent=None):
    """(x, y) on the screen of the upper-left corner of a place in the box or its panel."""
    left, bottom, _, height = place
    if parent is None:
        return box.x + left, box.y + BOX_HEIGHT - bottom - height
    parent_x, parent_y = in_box(box, parent)
    return parent_x + left, parent_y + parent[3] - bottom - height


def showing_nodes(app, role):
    import pyatspi

    return [node for node in accessibility.find_role(app, role)
            if node.getState().contains(pyatspi.STATE_SHOWING)]


def extents(node):
    import pyatspi

    e = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return e.x, e.y, e.width, e.height


def check_texts_and_button(session, box):
    app = session.accessible_application()
    labels = [node.name for node in showing_nodes(app, "label")]
    for text in TEXTS:
        check(text in labels, f"no label {text!r} on the screen; labels read {labels}")
    buttons = [node for node in showing_nodes(app, "push button") if node.name == OK_CAPTION]
    check_equal(len(buttons), 1, f"push buttons {OK_CAPTION!r}:\n{accessibility.outline(app)}\n")
    x, y = in_box(box, OK_BUTTON)
    check_equal(extents(buttons[0]), (x, y, OK_BUTTON[2], OK_BUTTON[3]),
                "the OK button's place: centred, (354 - 100) / 2 from the left")


def check_picture(shot, box):
    """The picture whole at the image's lower-left corner, the panel's colour beside it."""
    x, y = in_box(box, PICTURE_IN_PANEL, PANEL)
    top = y + PICTURE_IN_PANEL[3] - PICTURE_HEIGHT
    for px, py in [(0, 0), (PICTURE_WIDTH - 1, 0), (0, PICTURE_HEIGHT - 1),
                   (PICTURE_WIDTH - 1, PICTURE_HEIGHT - 1), (60, 50), (89, 120)]:
        check_equal(screen.pixel(shot, x + px, top + py), screen.pixel(PICTURE_FILE, px, py),
                    f"picture point {px}, {py} on the screen at {x + px}, {top + py} of {shot}")
    panel_colour = screen.pixel(shot, x + PICTURE_IN_PANEL[2] + 3, y + 60)
    for strip in [(x + PICTURE_WIDTH, top + 60), (x + 90, y)]:
        check_equal(screen.pixel(shot, *strip), panel_colour,
                    f"beside the picture at {strip} of {shot}: the panel")


def check_texts_whole(shot, box):
    """No text of the panel runs into its edge: the ink of the labels stays inside."""
    x, y = in_box(box, PANEL)
    inner = (x + 2, y + 2, PANEL[2] - 4, PANEL[3] - 4)
    right_strip = (x + PANEL[2] - 6, y + 2, 4, PANEL[3] - 4)
    check(not screen.ink(shot, right_strip, contrast=200),
          f"something is drawn against the panel's right edge at {right_strip}: cut? see {shot}")
    check(screen.ink(shot, inner), f"nothing drawn in the panel at {inner} of {shot}")


def opens_centred_and_enter_closes(session):
    session.start()
    box = open_box(session)
    check_centred(box)
    shot = session.screenshot(session.artifacts / "about-box.png")
    check_picture(shot, box)
    check_texts_whole(shot, box)
    check_texts_and_button(session, box)

    session.key("Return")
    wait_box_gone(session)
    check(session.visible_windows(harness.TITLE), "the main window went with the box")
    check(session.process.poll() is None, "the program ended with the box")


def focused_window(session):
    out = subprocess.run([XDOTOOL, "getwindowfocus"], env=session.display_env, check=True,
                         timeout=30, capture_output=True, text=True).stdout
    return int(out)


def comes_back_centred(session):
    window = session.start()
    box = open_box(session)
    check_equal(focused_window(session), box.id, "the window with the focus after opening")
    session.key("Escape")
    time.sleep(0.3)
    check(session.visible_windows(TITLE), "Esc closed the box")

    # The main window takes clicks: the first account's box ticks.
    session.click_rect(window.client_rect(17, 269, 17, 20))
    app = session.accessible_application()
    ticked = accessibility.check_boxes(app)
    check(ticked.get(harness.account_box_name(1)),
          f"account 1's box did not tick beside the About box: {ticked}")
    check_equal(focused_window(session), window.id, "the window with the focus after the click")

    session.choose_menu_bar_item(ABOUT_ITEM)  # again, while it shows: nothing changes
    time.sleep(0.3)
    check_equal(session.visible_windows(TITLE), [box.id], f"visible windows titled {TITLE!r}")
    again = session.geometry(box.id)
    check_equal((again.x, again.y), (box.x, box.y), "the box's place after the second choice")
    check_equal(focused_window(session), window.id, "the window with the focus: still the main one")

    window_close.send_delete_window(session.xserver.display, box.id)
    wait_box_gone(session)
    for moved_to in [(20, 30), (700, 600)]:
        box = open_box(session)
        check_centred(box)
        subprocess.run([XDOTOOL, "windowmove", "--sync", str(box.id), *map(str, moved_to)],
                       env=session.display_env, check=True, timeout=30)
        moved = session.geometry(box.id)
        check_equal((moved.x, moved.y), moved_to, "the box's place after the user moved it")
        session.click_rect(in_box(moved, OK_BUTTON) + OK_BUTTON[2:])
        wait_box_gone(session)
    check_centred(open_box(session))


harness.run([("opens_centred_and_enter_closes", opens_centred_and_enter_closes),
             ("comes_back_centred", comes_back_centred)], needs_accessibility=True)
