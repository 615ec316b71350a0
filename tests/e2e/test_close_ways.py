"""The ways out of the program with zarn.conf present: every close of the main window
rewrites the settings file, a killed program leaves it alone."""

import harness
from harness import DESIGNED_BOTTOM, DESIGNED_LEFT, PREPARED_MTIME_NS, check, check_equal
from settings_record import HOST, RECORD_SIZE, SettingsRecord, account_offset

TRAILING = b"\xee" * 100  # a longer file must come back with exactly one record


def prepared_record():
    """A record whose window settings are those the window shows anyway, so that the
    rewrite must give it back byte for byte whatever the start-up restores."""
    record = SettingsRecord()
    record.win_left, record.win_bottom = DESIGNED_LEFT, DESIGNED_BOTTOM
    record.scan_interval = 1
    record.set_account(3, host="keep.example.org", reserved=0x5A, mx_host="mx.example.org",
                       proxy_serv="proxy.example.org", proxy_port=8080, back_mx=1, static=1)
    # What a longer host once left behind the text is carried along too.
    stale = account_offset(3) + HOST + 1 + len("keep.example.org")
    record.data[stale:stale + 5] = b"stale"
    return record


def prepare(session):
    session.add_zarn_conf()
    session.add_settings(prepared_record(), TRAILING)


def check_rewritten(session, window):
    data = session.settings_path.read_bytes()
    check_equal(len(data), RECORD_SIZE, "size of the settings file after the close")
    check(session.settings_mtime_ns() != PREPARED_MTIME_NS,
          "the settings file was not rewritten at the close")
    expected = prepared_record()
    expected.win_left, expected.win_bottom = window.left, window.bottom
    saved = SettingsRecord(data)
    check(saved.data == expected.data, "the rewritten record differs from the loaded one at "
          + saved.describe_differences(expected))


def close_way(close):
    def case(session):
        prepare(session)
        window = session.start()
        close(session)
        check_equal(session.wait_exit(), 0, "exit code")
        check_rewritten(session, window)

    return case


def killed_program_leaves_the_file(session):
    prepare(session)
    session.start()
    session.kill()
    session.wait_exit()
    check_equal(session.settings_mtime_ns(), PREPARED_MTIME_NS,
                "mtime of the settings file after SIGKILL")
    check(session.settings_path.read_bytes() == bytes(prepared_record().data) + TRAILING,
          "the settings file changed after SIGKILL")


def first_close_creates_the_file(session):
    session.add_zarn_conf()
    window = session.start()
    session.close_window()
    check_equal(session.wait_exit(), 0, "exit code")
    check(session.settings_path.is_file(), "the close wrote no settings file")
    saved = session.settings()
    expected = SettingsRecord()
    expected.win_left, expected.win_bottom, expected.scan_interval = window.left, window.bottom, 1
    check(saved.data == expected.data, "a first close wrote more than the window's settings: "
          + saved.describe_differences(expected))


harness.run([
    ("window_system_close", close_way(lambda s: s.close_window())),
    ("menu_exit", close_way(lambda s: s.choose_menu_bar_item(0))),
    ("sigterm", close_way(lambda s: s.terminate())),
    ("sigkill", killed_program_leaves_the_file),
    ("first_close_creates_the_file", first_close_creates_the_file),
])
