"""START, STOP and the scan timer as the user lives through them: which accounts' updaters
run, with which words, in which order, and what their status cells then read."""

import locale
import re
import time

import accessibility
import harness
import screen
from harness import check, check_equal, wait_until
from settings_record import ACCOUNT_COUNT, SettingsRecord

ACCOUNTS = range(1, ACCOUNT_COUNT + 1)
# Accounts 1 and 3 are saved as active, 2 is not; each with its own options.
SAVED_ACCOUNTS = {
    1: dict(active=1, host="a.example.org", mx_host="mx.example.org", back_mx=1,
            proxy_serv="proxy.example.org", proxy_port=80, debug=1, static=1),
    2: dict(active=0, host="b.example.org", mx_host="mx.b.example.org", static=1),
    3: dict(active=1, host="c.example.org", back_mx=1, proxy_port=8080, debug=1),
}
TICKED = [1, 3]
# The updater's argument words for each ticked account, in the order they must run.
RUN_WORDS = [
    ["--host", "a.example.org", "--mxhost", "mx.example.org", "--backmx", "--proxyserv",
     "proxy.example.org", "--poxyport", "80", "--debug", "--static"],
    ["--host", "c.example.org", "--backmx", "--poxyport", "8080", "--debug"],
]
HOSTS = [SAVED_ACCOUNTS.get(n, {}).get("host", "") for n in ACCOUNTS]

UPDATED = re.compile(r"^(?P<time>.+) Update New IP: (?P<address>.*)$")
LOCAL_IP = "Local IP: "
START_MARK, STOP_MARK = "Start Update", "Stop Update"

# The program's time texts are compared with this process's, in the same locale.
locale.setlocale(locale.LC_TIME, "")


def saved_record(update_at_start):
    record = SettingsRecord()
    record.win_left, record.win_bottom = harness.DESIGNED_LEFT, harness.DESIGNED_BOTTOM
    record.scan_interval = 1
    record.update_at_start = update_at_start
    for n, fields in SAVED_ACCOUNTS.items():
        record.set_account(n, **fields)
    return record


def prepare(session, *, with_conf=True, updater_seconds=0, update_at_start=0):
    if with_conf:
        session.add_zarn_conf()
    session.add_updater_stand_in(updater_seconds)
    session.add_settings(saved_record(update_at_start))


def time_texts(earliest, latest):
    """The long time texts of every second from earliest to latest, a second either side."""
    return {time.strftime("%X", time.localtime(t))
            for t in range(int(earliest) - 1, int(latest) + 2)}


class MainWindow:
    """The main window as a screen reader finds it; the user clicks where it says."""

    def __init__(self, session):
        self.session = session
        app = session.accessible_application()
        tables = accessibility.find_role(app, "table")
        check(tables, f"no account table in the window:\n{accessibility.outline(app)}")
        self.table = tables[0]
        self.buttons = {node.name: node for node in accessibility.find_role(app, "push button")}
        self.boxes = {node.name: node for node in accessibility.find_role(app, "check box")}

    @staticmethod
    def extents(node):
        import pyatspi  # only on the test's own bus, after the launcher is up

        box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        return box.x, box.y, box.width, box.height

    def box(self, n):
        return self.boxes[harness.account_box_name(n)]

    def press(self, caption):
        self.session.click_rect(self.extents(self.buttons[caption]))

    def tick(self, n):
        self.session.click_rect(self.extents(self.box(n)))

    def ticked(self):
        return [n for n in ACCOUNTS if accessibility.is_checked(self.box(n))]

    def rows(self):
        return accessibility.table_cells(self.table)[1:]

    def hosts(self):
        return [host for host, _ in self.rows()]

    def statuses(self):
        return [status for _, status in self.rows()]

    def cell_rect(self, n, column):
        return self.extents(self.table.queryTable().getAccessibleAt(n, column))

    def wait_for_statuses(self, condition, what, timeout=10):
        """The status column once condition holds for it: a click reaches the program on
        its own way, not with the questions of the screen reader."""

        def met():
            statuses = self.statuses()
            return statuses if condition(statuses) else None

        return wait_until(met, timeout, what)


def check_updated(statuses, n, run, address=None, earliest=None):
    """Account n's status is an update status; with address, for that address; with
    earliest, bearing the time of its run, which came after earliest."""
    match = UPDATED.match(statuses[n - 1])
    check(match, f"status of account {n} reads {statuses[n - 1]!r}, no update status")
    if address is not None:
        check_equal(match["address"], address, f"address in the status of account {n}")
    if earliest is not None:
        check(match["time"] in time_texts(earliest, run.began),
              f"status of account {n} bears {match['time']!r}, not the time of its run "
              f"({time.ctime(run.began)})")


def all_updated(statuses):
    return all(UPDATED.match(statuses[n - 1]) for n in TICKED)


def check_untouched_rows(statuses, before):
    for n in ACCOUNTS:
        if n not in TICKED:
            check_equal(statuses[n - 1], before[n - 1], f"status of account {n}")


def check_pass(session, window, earlier_runs, address, clicked_at=None):
    """After a START or a timer pass: one more run per ticked account, in order, and
    their status cells name address; with clicked_at, at the time of their own run."""
    runs = session.wait_for_updater_runs(earlier_runs + len(TICKED))
    check_equal([r.args for r in runs[earlier_runs:]], RUN_WORDS, "updater runs of the pass")
    statuses = window.wait_for_statuses(all_updated, "status texts of the ticked accounts")
    for n, run in zip(TICKED, runs[earlier_runs:]):
        check_updated(statuses, n, run, address, clicked_at)
    return runs, statuses


def press_stop(window, before):
    """STOP: the ticked accounts marked, the other rows as they were, the hosts shown."""
    window.press("STOP")
    statuses = window.wait_for_statuses(lambda s: s[TICKED[0] - 1] == STOP_MARK,
                                        "status after STOP")
    check_equal([statuses[n - 1] for n in TICKED], [STOP_MARK] * len(TICKED),
                "status of the ticked accounts after STOP")
    check_untouched_rows(statuses, before)
    check_equal(window.hosts(), HOSTS, "host column after STOP")


def start_runs_the_ticked_accounts(session):
    prepare(session)
    session.start()
    window = MainWindow(session)
    before = window.statuses()
    check_equal(window.ticked(), TICKED, "account boxes ticked at start-up")
    address = before[0][len(LOCAL_IP):]
    check(all(before[n - 1] == LOCAL_IP + address for n in TICKED),
          f"status column at start-up reads {before}")
    check_equal(session.updater_runs(), [], "updater runs before START")

    clicked_at = time.time()
    window.press("START")
    _, statuses = check_pass(session, window, 0, address, clicked_at)
    check_untouched_rows(statuses, before)
    check_equal(window.hosts(), HOSTS, "host column after START")
    session.screenshot(session.artifacts / "after-start.png")

    # Again while the timer runs, with the address unchanged: a whole pass all the same.
    clicked_at = time.time()
    window.press("START")
    check_pass(session, window, len(TICKED), address, clicked_at)

    press_stop(window, before)
    check_equal(len(session.updater_runs()), 2 * len(TICKED), "updater runs in all")


# The program's network: a line that holds the default route at first, and a second one
# that it moves to. A minute of the program's clock lasts a second.
FIRST_LINE = ("va", "198.51.100.2/24", "198.51.100.1")
SECOND_LINE = ("vc", "203.0.113.2/24", "203.0.113.1")
CHANGED_ADDRESS = "203.0.113.9/24"
CLOCK_RATE = 60
TICK_SECONDS = 60 / CLOCK_RATE
QUIET_TICKS = 3


def address_of(cidr):
    return cidr.split("/")[0]


def check_quiet(session, runs, what):
    """No updater run over a few ticks."""
    time.sleep(QUIET_TICKS * TICK_SECONDS + 0.5)
    check_equal(len(session.updater_runs()), runs, f"updater runs {what}")


def scan_timer_follows_the_address(session):
    network = session.isolate_network()
    for interface, address, _ in (FIRST_LINE, SECOND_LINE):
        network.add_line(interface, address)
    network.route_default_via(FIRST_LINE[2])
    prepare(session)
    session.start(clock_rate=CLOCK_RATE)
    window = MainWindow(session)
    first = address_of(FIRST_LINE[1])
    before = window.statuses()
    check_equal([before[n - 1] for n in TICKED], [LOCAL_IP + first] * len(TICKED),
                "status of the ticked accounts at start-up")

    window.press("START")
    check_pass(session, window, 0, first)
    # Ticks come and go unseen here; that they do come shows once the address changes.
    check_quiet(session, len(TICKED), "while the address stays")

    # The default route moves to the second line at once: no address in between.
    network.route_default_via(SECOND_LINE[2])
    moved_at = time.time()
    runs, _ = check_pass(session, window, len(TICKED), address_of(SECOND_LINE[1]))
    delay = runs[len(TICKED)].began - moved_at
    print(f"  first timer run {delay:.2f} s after the address changed")
    # Unhurried, the check would come up to a minute later.
    check(delay < 5 * TICK_SECONDS, f"the timer pass came {delay:.1f} s after the change")
    check_quiet(session, 2 * len(TICKED), "after the pass for the new address")

    press_stop(window, before)
    interface, address, gateway = SECOND_LINE
    network.change_address(interface, address, CHANGED_ADDRESS, gateway)
    check_quiet(session, 2 * len(TICKED), "after STOP and another address change")

    # The change did reach the program: the next START sends the new address.
    window.press("START")
    check_pass(session, window, 2 * len(TICKED), address_of(CHANGED_ADDRESS))


def runs_hold_the_window(session):
    """Each run is waited for: the window takes no input meanwhile, and the next account's
    run begins only after the last one has ended."""
    updater_seconds = 2
    prepare(session, updater_seconds=updater_seconds)
    session.start()
    window = MainWindow(session)
    idle = session.screenshot(session.artifacts / "before-start.png")
    box_2 = window.extents(window.box(2))
    status_rect = {n: window.cell_rect(n, 1) for n in TICKED}

    window.press("START")
    wait_until(session.updater_runs, 10, "the first updater run")
    # The place was asked for before: the screen reader gets no answer now either. The
    # click is taken in only after the pass, so account 2 stays out of it.
    session.click_rect(box_2)
    time.sleep(0.3)
    during = session.screenshot(session.artifacts / "during-first-run.png")
    looked_at = time.time()

    runs = session.wait_for_updater_runs(len(TICKED), timeout=10 + 3 * updater_seconds)
    after = session.screenshot(session.artifacts / "after-the-pass.png")
    check(runs[0].ended > looked_at, "the first run ended before the window was looked at")
    check(runs[1].began >= runs[0].ended,
          f"the second run began {runs[0].ended - runs[1].began:.2f} s before the first ended")
    check_equal([r.args for r in runs], RUN_WORDS, "updater runs")
    check(screen.colours_in(during, box_2) == screen.colours_in(idle, box_2),
          f"the box of account 2 changed on the screen during the run; see {during}")
    # The first account's status was on the screen before its run, the third one's not yet.
    check(screen.colours_in(during, status_rect[1]) == screen.colours_in(after, status_rect[1]),
          f"the first account's status during its run ({during}) is not the one after "
          f"the pass ({after})")
    for shot in (idle, after):
        check(screen.colours_in(during, status_rect[3]) != screen.colours_in(shot, status_rect[3]),
              f"the third account's status during the first run ({during}) reads as in {shot}")

    wait_until(lambda: 2 in window.ticked(), 10, "the box of account 2 ticked after the pass")
    check_equal(len(session.updater_runs()), len(TICKED), "updater runs in all")


def update_at_start_runs_before_the_window_shows(session):
    prepare(session, updater_seconds=0.5, update_at_start=1)
    started_at = time.time()
    session.start()
    runs = session.updater_run_records()
    check_equal([r.args for r in runs], RUN_WORDS, "updater runs by the time the window showed")
    for n, run in zip(TICKED, runs):
        check(run.ended, f"the run of account {n} still went on when the window showed")
        check(not run.window_visible, f"the window was on the screen when the run of "
              f"account {n} ended")
    check(session.window_found_at > runs[-1].ended, "the window was found before the last run "
          "ended")

    window = MainWindow(session)
    statuses = window.statuses()
    for n, run in zip(TICKED, runs):
        check_updated(statuses, n, run, earliest=started_at)
    check_equal(statuses[1], "", "status of account 2")
    check_equal(window.hosts(), HOSTS, "host column")
    check_equal(window.ticked(), TICKED, "account boxes ticked")
    check_equal(len(session.updater_runs()), len(TICKED), "updater runs in all")


def inert_without_zarn_conf(session):
    prepare(session, with_conf=False)
    session.start()
    window = MainWindow(session)
    check_equal(window.ticked(), [], "account boxes ticked at start-up")
    for n in TICKED:
        window.tick(n)
    wait_until(lambda: window.ticked() == TICKED, 10, f"boxes {TICKED} ticked")

    window.press("START")
    statuses = window.wait_for_statuses(lambda s: s[0] == START_MARK, "status after START")
    # The pass has ended once the program answers: nothing may have run.
    check_equal(statuses, [START_MARK if n in TICKED else "" for n in ACCOUNTS],
                "status column after START")
    check_equal(session.updater_runs(), [], "updater runs after START")

    window.press("STOP")
    statuses = window.wait_for_statuses(lambda s: s[0] == STOP_MARK, "status after STOP")
    check_equal(statuses, [STOP_MARK if n in TICKED else "" for n in ACCOUNTS],
                "status column after STOP")
    check_equal(window.hosts(), [""] * ACCOUNT_COUNT, "host column after STOP")
    check_equal(session.updater_runs(), [], "updater runs after STOP")


harness.run([
    ("start_runs_the_ticked_accounts", start_runs_the_ticked_accounts),
    ("scan_timer_follows_the_address", scan_timer_follows_the_address),
    ("runs_hold_the_window", runs_hold_the_window),
    ("update_at_start_runs_before_the_window_shows",
     update_at_start_runs_before_the_window_shows),
    ("inert_without_zarn_conf", inert_without_zarn_conf),
], needs_accessibility=True)
