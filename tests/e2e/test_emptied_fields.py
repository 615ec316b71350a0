"""The interval and port fields emptied by the user: once the focus has left them they
stay empty, on the screen as for a screen reader, and the number in force is what the
program keeps: the scan interval saved at the close, the port that OK stores."""

import accessibility
import harness
from config_dialog import BUTTONS, PORT, open_account, screen_rect, wait_dialog_gone
from harness import INTERVAL_FIELD, check_equal, wait_until
from settings_record import SettingsRecord

SAVED_INTERVAL, SAVED_PORT = 30, 3128


def prepare(session):
    session.add_zarn_conf()
    record = SettingsRecord()
    record.scan_interval = SAVED_INTERVAL
    record.set_account(3, host="three.example.org", proxy_port=SAVED_PORT)
    session.add_settings(record)


def field(session, name):
    app = session.accessible_application()
    fields = [node for node in accessibility.find_role(app, "spin button") if node.name == name]
    check_equal(len(fields), 1, f"spin fields read as {name!r}:\n{accessibility.outline(app)}")
    return fields[0]


def text_once_left(node, what):
    """The field's text once the focus has left it, read as a screen reader reads it."""
    import pyatspi  # only on the test's own bus, after the launcher is up

    wait_until(lambda: not node.getState().contains(pyatspi.STATE_FOCUSED), 10,
               f"the focus leaves the {what}")
    return node.queryText().getText(0, -1)


def emptied_interval(session):
    prepare(session)
    window = session.start()
    session.click_rect(window.client_rect(*INTERVAL_FIELD))
    session.key("ctrl+a", "BackSpace")
    session.click(*session.account_row_centre(2))
    interval = field(session, "IP Scan Intervall:")
    check_equal(text_once_left(interval, "interval field"), "", "the emptied interval field")
    check_equal(interval.queryValue().currentValue, SAVED_INTERVAL, "the interval in force")
    session.screenshot()
    session.close_window()
    check_equal(session.wait_exit(), 0, "exit code")
    check_equal(session.settings().scan_interval, SAVED_INTERVAL, "the saved scan interval")


def emptied_port(session):
    prepare(session)
    session.start()
    dialog = open_account(session, 3)
    session.click_rect(screen_rect(dialog, PORT))
    session.key("ctrl+a", "BackSpace", "Tab")
    port = field(session, "Proxy Port:")
    check_equal(text_once_left(port, "port field"), "", "the emptied port field")
    session.screenshot()
    session.click_rect(screen_rect(dialog, BUTTONS["OK"]))
    wait_dialog_gone(session)
    session.close_window()
    check_equal(session.wait_exit(), 0, "exit code")
    check_equal(session.settings().proxy_port(3), SAVED_PORT, "the port OK stored")


harness.run([("emptied_interval", emptied_interval), ("emptied_port", emptied_port)],
            needs_accessibility=True)
