"""What a screen reader reads: the program's widgets through AT-SPI, on a session bus of
the test's own."""

import os
import shutil
import subprocess
import tempfile
import time

import processes

DBUS_DAEMON = "/usr/bin/dbus-daemon"
DBUS_SEND = "/usr/bin/dbus-send"
BUS_LAUNCHER = "/usr/libexec/at-spi-bus-launcher"


def _bus_name_has_owner(name):
    out = subprocess.run(
        [DBUS_SEND, "--session", "--dest=org.freedesktop.DBus", "--print-reply",
         "/org/freedesktop/DBus", "org.freedesktop.DBus.NameHasOwner", f"string:{name}"],
        capture_output=True, text=True, timeout=10)
    return "boolean true" in out.stdout


class AccessibilityBus:
    """A session bus of the script's own with the accessibility bus launcher on it,
    started at once. It lives as long as the script: the AT-SPI client library keeps its
    first bus connection. The launcher puts its socket in the runtime folder, so the
    script gets one of its own, or tests running side by side would meet on one socket."""

    def __init__(self):
        self.runtime = tempfile.mkdtemp(prefix="zarn-e2e-bus-")
        self.session = self.launcher = None
        try:
            self._start()
        except BaseException:
            self.close()
            raise

    def _start(self):
        read_end, write_end = os.pipe()
        self.session = processes.spawn(
            [DBUS_DAEMON, "--session", "--nofork", f"--print-address={write_end}"],
            pass_fds=[write_end], stdout=subprocess.DEVNULL)
        os.close(write_end)
        with os.fdopen(read_end) as told:
            address = told.readline().strip()
        if not address:
            raise RuntimeError("the session bus told no address")
        # This process reads the widgets through the same bus.
        os.environ.update(DBUS_SESSION_BUS_ADDRESS=address, XDG_RUNTIME_DIR=self.runtime)
        os.environ.pop("AT_SPI_BUS_ADDRESS", None)
        # No DISPLAY: the launcher would otherwise publish the bus on an X server.
        env = {k: v for k, v in os.environ.items() if k != "DISPLAY"}
        # The launcher leaves its bus daemon behind when it is killed.
        self.launcher = processes.spawn_group_guarded([BUS_LAUNCHER, "--launch-immediately"],
                                                      env=env)
        deadline = time.monotonic() + 15
        while not _bus_name_has_owner("org.a11y.Bus"):
            if self.launcher.poll() is not None:
                raise RuntimeError(f"{BUS_LAUNCHER} ended with {self.launcher.returncode}")
            if time.monotonic() > deadline:
                raise RuntimeError("the accessibility bus did not come up within 15 s")
            time.sleep(0.05)

    @property
    def address(self):
        return os.environ["DBUS_SESSION_BUS_ADDRESS"]

    def close(self):
        processes.stop(self.launcher)
        processes.stop(self.session)
        shutil.rmtree(self.runtime, ignore_errors=True)


def _pyatspi():
    import pyatspi  # only on the test's own bus, after the launcher is up

    return pyatspi


def application(pid, timeout=20):
    """The accessible application of process pid, once it shows its main window."""
    pyatspi = _pyatspi()
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            try:
                if app is not None and app.get_process_id() == pid and app.childCount > 0:
                    return app
            except Exception:  # an application that just went away
                continue
        time.sleep(0.1)
    raise AssertionError(f"process {pid} did not appear on the accessibility bus "
                         f"within {timeout} s")


def descendants(root):
    """root and everything below it, depth first."""
    stack = [root]
    while stack:
        node = stack.pop()
        if node is None:
            continue
        yield node
        stack.extend(node.getChildAtIndex(i) for i in reversed(range(node.childCount)))


def role_name(node):
    return node.getRoleName()


def find_role(root, role):
    return [node for node in descendants(root) if role_name(node) == role]


def is_checked(node):
    pyatspi = _pyatspi()
    return node.getState().contains(pyatspi.STATE_CHECKED)


def check_boxes(root):
    """{accessible name: ticked} of every check box below root."""
    return {node.name: is_checked(node) for node in find_role(root, "check box")}


def table_cells(table_node):
    """The cell texts of a table as AT-SPI gives them, row by row."""
    table = table_node.queryTable()
    return [[table.getAccessibleAt(row, col).name for col in range(table.nColumns)]
            for row in range(table.nRows)]


def outline(root, limit=200):
    """Role and name of the nodes below root, for a failure message."""
    lines = []
    for node in descendants(root):
        lines.append(f"{role_name(node)} {node.name!r}")
        if len(lines) >= limit:
            lines.append("...")
            break
    return "\n".join(lines)
