"""End-to-end harness: the real program on an X server of the test's own, in a fresh
working directory, driven as a user drives it.

A test script lists its cases and hands them to run(); each case gets a Session: its own
Xvfb, its own working directory, the program started there, and the user's ways in and
out. Every process is ended and every failure leaves a screenshot."""

import argparse
import glob
import os
import re
import shutil
import signal
import stat
import subprocess
import sys
import tempfile
import time
import traceback
from dataclasses import dataclass
from pathlib import Path

import accessibility
import processes
import screen
import window_close
from processes import spawn, stop
from settings_record import SettingsRecord

SCREEN_WIDTH = 1280
SCREEN_HEIGHT = 1024
TITLE = "ZARN Frontend V3.2"
DESIGNED_LEFT, DESIGNED_BOTTOM = 273, 302
CLIENT_WIDTH = 565
CLIENT_HEIGHT = 319
# The account table in the main window's client area: left, bottom, width, height.
ACCOUNT_TABLE = (54, 47, 501, 264)
ACCOUNT_ROW_HEIGHT = 24
# The interval field in the client area.
INTERVAL_FIELD = (107, 10, 43, 22)


def account_box_name(n):
    """What a screen reader reads for the box of account n, beside table row n."""
    return f"Update account {n}"


CONF_NAME = "zarn.conf"
SETTINGS_NAME = "zarn_frontend.cfg"
UPDATER_NAME = "ZARN.EXE"
UPDATER_LOG = "updater-runs.log"
# The time a prepared settings file bears, long before any run, so that a rewrite shows
# even within the same second.
PREPARED_MTIME_NS = 978307200 * 10**9  # 2001-01-01

XVFB = "/usr/bin/Xvfb"
XDOTOOL = "/usr/bin/xdotool"
XWININFO = "/usr/bin/xwininfo"
XPROP = "/usr/bin/xprop"
XMESSAGE = "/usr/bin/xmessage"
WINDOW_MANAGER = "/usr/bin/openbox"
WINDOW_MANAGER_CONFIG = "/etc/xdg/openbox/rc.xml"
IP = shutil.which("ip", path="/usr/sbin:/sbin:/usr/bin:/bin")
# The multi-threaded build: the program's event loop is not its only thread.
FAKETIME_LIBRARIES = "/usr/lib/*/faketime/libfaketimeMT.so.1"
# Network namespaces of these tests: the prefix, then the PID of the script that made them.
NAMESPACE_PREFIX = "zarn-e2e-"


# The first line of a finding of AddressSanitizer, LeakSanitizer or
# UndefinedBehaviorSanitizer in the program's output.
SANITIZER_REPORT = re.compile(r"ERROR: (Address|Leak)Sanitizer|: runtime error: ")


class TestFailure(AssertionError):
    pass


class Skip(Exception):
    """A case that cannot run on this machine; the script then ends with SKIP_EXIT_CODE
    unless another case failed."""


SKIP_EXIT_CODE = 77


def check(condition, message):
    if not condition:
        raise TestFailure(message)


def check_equal(actual, expected, what):
    if actual != expected:
        raise TestFailure(f"{what}: expected {expected!r}, got {actual!r}")


def wait_until(condition, timeout, what, interval=0.02):
    """Calls condition until it gives a true value, and returns that value."""
    deadline = time.monotonic() + timeout
    while True:
        value = condition()
        if value:
            return value
        if time.monotonic() > deadline:
            raise TestFailure(f"{what}: not so within {timeout} s")
        time.sleep(interval)


@dataclass
class UpdaterRun:
    """One run of the stand-in ZARN.EXE. Times are the wall clock (time.time()), also
    under a sped-up clock; ended and window_visible stay None while the run goes on."""
    args: list
    began: float
    ended: float = None
    window_visible: bool = None


class Network:
    """Network namespaces of one case: the program's own, and beyond each of its veth
    lines a namespace of the line's far end, so that nothing leaves them. Only
    documentation addresses are given; the host's own interfaces and routes are never
    touched. Raises Skip where namespaces cannot be made."""

    def __init__(self, label):
        if IP is None:
            raise Skip("no ip command")
        if os.geteuid() != 0:
            raise Skip("network namespaces need root")
        _remove_stale_namespaces()
        self._prefix = f"{NAMESPACE_PREFIX}{os.getpid()}-{label}"
        self.name = f"{self._prefix}-program"
        self._namespaces = []
        try:
            self._add_namespace(self.name)
        except subprocess.CalledProcessError as error:
            raise Skip(f"'ip netns add' fails here: {error.stderr.strip()}") from None
        try:
            self.ip("link", "set", "lo", "up")
        except BaseException:
            self.close()
            raise

    def _add_namespace(self, name):
        _run_ip("netns", "add", name)
        self._namespaces.append(name)

    def ip(self, *args):
        """An ip command inside the program's namespace."""
        _run_ip("-n", self.name, *args)

    def add_line(self, interface, address):
        """A veth line from the program's namespace, up, with address (CIDR) at this end."""
        far = f"{self._prefix}-{interface}"
        self._add_namespace(far)
        self.ip("link", "add", interface, "type", "veth", "peer", "name", "far", "netns", far)
        _run_ip("-n", far, "link", "set", "far", "up")
        self.ip("link", "set", interface, "up")
        self.ip("addr", "add", address, "dev", interface)

    def route_default_via(self, gateway):
        self.ip("route", "replace", "default", "via", gateway)

    def change_address(self, interface, old, new, gateway):
        """Puts new in place of old; the default route goes with the old address and is
        laid again."""
        self.ip("addr", "del", old, "dev", interface)
        self.ip("addr", "add", new, "dev", interface)
        self.route_default_via(gateway)

    def command(self, argv):
        return [IP, "netns", "exec", self.name, *argv]

    def close(self):
        # The far ends first: their veth peers go with them.
        for name in reversed(self._namespaces):
            subprocess.run([IP, "netns", "del", name], capture_output=True, timeout=30)
        self._namespaces = []


def _run_ip(*args):
    subprocess.run([IP, *args], check=True, capture_output=True, text=True, timeout=30)


def _remove_stale_namespaces():
    """Namespaces that a script of these tests left when it was killed: its PID is in
    their names, and it is gone."""
    try:
        names = os.listdir("/run/netns")
    except OSError:
        return
    for name in names:
        if not name.startswith(NAMESPACE_PREFIX):
            continue
        pid = name[len(NAMESPACE_PREFIX):].split("-", 1)[0]
        if pid.isdigit() and not Path(f"/proc/{pid}").exists():
            subprocess.run([IP, "netns", "del", name], capture_output=True, timeout=30)


def faketime_environment(rate):
    """Environment entries that run a program's clocks, and with them its timers, rate
    times as fast as the wall clock, starting from now."""
    found = sorted(glob.glob(FAKETIME_LIBRARIES))
    if not found:
        raise Skip(f"libfaketime is not installed ({FAKETIME_LIBRARIES})")
    preload = " ".join(filter(None, [found[0], os.environ.get("LD_PRELOAD")]))
    # A sanitized program refuses a library preloaded before its sanitizer runtime unless
    # told to let it be; only this run is told so.
    asan_options = ":".join(filter(None, [os.environ.get("ASAN_OPTIONS"),
                                          "verify_asan_link_order=0"]))
    return {"LD_PRELOAD": preload, "FAKETIME": f"+0 x{rate}", "ASAN_OPTIONS": asan_options}


class XServer:
    """Xvfb on the first free display, its number told through -displayfd."""

    def __init__(self, log_path):
        read_end, write_end = os.pipe()
        self._log = open(log_path, "wb")
        self.process = spawn(
            [XVFB, "-displayfd", str(write_end), "-screen", "0",
             f"{SCREEN_WIDTH}x{SCREEN_HEIGHT}x24", "-nolisten", "tcp", "-noreset"],
            pass_fds=[write_end], stdout=self._log, stderr=subprocess.STDOUT)
        os.close(write_end)
        number = b""
        deadline = time.monotonic() + 30
        try:
            while not number.endswith(b"\n"):
                if time.monotonic() > deadline:
                    raise RuntimeError("Xvfb told no display number within 30 s")
                chunk = os.read(read_end, 16)
                if not chunk:
                    raise RuntimeError(f"Xvfb ended before it told its display; see {log_path}")
                number += chunk
        finally:
            os.close(read_end)
        self.display = ":" + number.decode().strip()

    def close(self):
        stop(self.process)
        self._log.close()


class Window:
    """A top-level window's own area (without a frame) as the X server places it."""

    def __init__(self, window_id, x, y, width, height):
        self.id, self.x, self.y, self.width, self.height = window_id, x, y, width, height

    @property
    def left(self):
        return self.x

    @property
    def bottom(self):
        return SCREEN_HEIGHT - (self.y + self.height)

    @property
    def menu_bar_height(self):
        return self.height - CLIENT_HEIGHT

    def client_rect(self, left, bottom, width, height):
        """Screen rectangle (x, y, width, height) of a control given in the window's
        description: client-area coordinates, origin at the lower-left corner."""
        x = self.x + left
        y = self.y + self.menu_bar_height + (CLIENT_HEIGHT - bottom - height)
        return x, y, width, height

    def __repr__(self):
        return (f"window {self.id:#x} at lower-left {self.left}, {self.bottom}, "
                f"{self.width} x {self.height}")


class Session:
    """One case: an X server, a working directory, the program and the user."""

    def __init__(self, binary, artifacts, name, bus=None):
        self.binary, self.name, self.bus = binary, name, bus
        self.artifacts = Path(artifacts) / name
        shutil.rmtree(self.artifacts, ignore_errors=True)
        self.artifacts.mkdir(parents=True)
        self._base = Path(tempfile.mkdtemp(prefix=f"zarn-e2e-{name}-"))
        self.workdir = self._base / "work"
        self._home = self._base / "home"
        self._runtime = self._base / "runtime"
        for folder in (self.workdir, self._home, self._runtime):
            folder.mkdir(mode=0o700)
        self.process = None
        self._program_log = None
        self.window = None
        self.window_found_at = None
        self.network = None
        self._window_manager = None
        try:
            self.xserver = XServer(self.artifacts / "xvfb.log")
        except BaseException:
            shutil.rmtree(self._base, ignore_errors=True)
            raise
        self.display_env = dict(_clean_environment(), DISPLAY=self.xserver.display)

    # The working directory, as the case asks for it.
    def add_zarn_conf(self):
        (self.workdir / CONF_NAME).touch()

    def add_settings(self, record, trailing=b""):
        record.write(self.settings_path, trailing)
        os.utime(self.settings_path, ns=(PREPARED_MTIME_NS, PREPARED_MTIME_NS))

    def settings_mtime_ns(self):
        return self.settings_path.stat().st_mtime_ns

    def add_updater_stand_in(self, seconds=0):
        """A ZARN.EXE that takes the given seconds, tab-separated lines to its log: when it
        begins, its PID, the time, its argument count and arguments; when it ends, its PID,
        the time and whether the main window was on the screen then."""
        log = self.workdir / UPDATER_LOG
        script = self.workdir / UPDATER_NAME
        script.write_text(
            "#!/bin/sh\n"
            "# The wall clock, also when the program runs under a sped-up one.\n"
            "unset LD_PRELOAD FAKETIME\n"
            f"{{ printf 'began\\t%s\\t%s\\t%s' $$ \"$(date +%s.%N)\" \"$#\"; "
            f"printf '\\t%s' \"$@\"; echo; }} >> '{log}'\n"
            f"sleep {seconds}\n"
            f"if {XDOTOOL} search --onlyvisible --name '^{TITLE}$' >/dev/null 2>&1; then\n"
            "  shown=1\nelse\n  shown=0\nfi\n"
            f"printf 'ended\\t%s\\t%s\\t%s\\n' $$ \"$(date +%s.%N)\" \"$shown\" >> '{log}'\n")
        script.chmod(script.stat().st_mode | stat.S_IXUSR | stat.S_IXGRP | stat.S_IXOTH)

    @property
    def settings_path(self):
        return self.workdir / SETTINGS_NAME

    def settings(self):
        return SettingsRecord.read(self.settings_path)

    def updater_run_records(self):
        """The stand-in's runs as UpdaterRun, in the order they began."""
        log = self.workdir / UPDATER_LOG
        if not log.exists():
            return []
        runs, by_pid = [], {}
        # A line is whole once its newline is there; a last line without one is still
        # being written.
        for line in log.read_text().split("\n")[:-1]:
            kind, pid, moment, *rest = line.split("\t")
            if kind == "began":
                count, *args = rest
                check_equal(len(args), int(count), f"arguments noted in {line!r}")
                by_pid[pid] = UpdaterRun(args, float(moment))
                runs.append(by_pid[pid])
            else:
                check(pid in by_pid, f"the updater log ends a run that did not begin: {line!r}")
                by_pid[pid].ended, by_pid[pid].window_visible = float(moment), rest == ["1"]
        return runs

    def updater_runs(self):
        """The argument lists of the stand-in's runs, in order, ended or not."""
        return [run.args for run in self.updater_run_records()]

    def wait_for_updater_runs(self, count, timeout=15):
        """The stand-in's runs once count of them have ended."""

        def ended():
            runs = self.updater_run_records()
            return runs if len(runs) >= count and all(r.ended for r in runs[:count]) else None

        return wait_until(ended, timeout, f"{count} ended updater runs")

    # The network.
    def isolate_network(self):
        """Network namespaces of this case, where the program is then started; see
        Network. Raises Skip where they cannot be made."""
        self.network = Network(self.name)
        return self.network

    # The program.
    def program_environment(self):
        env = dict(self.display_env, HOME=str(self._home), XDG_RUNTIME_DIR=str(self._runtime),
                   QT_QPA_PLATFORM="xcb")
        if self.bus is not None:
            env.update(DBUS_SESSION_BUS_ADDRESS=self.bus.address,
                       QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        return env

    def start(self, timeout=30, clock_rate=None, args=(), log="program.log"):
        """Starts the program, inside the case's network when it has one and with clocks
        clock_rate times as fast when that is given, and returns its main window once it is
        visible. window_found_at then holds the time it was found on the screen."""
        self.launch(clock_rate, args, log)
        return self.wait_for_main_window(timeout)

    def launch(self, clock_rate=None, args=(), log="program.log"):
        """Starts the program as start does, without waiting for its window. A case that
        runs the program more than once names each run's log (ending in program.log)."""
        env = self.program_environment()
        if clock_rate is not None:
            env.update(faketime_environment(clock_rate))
        argv = [self.binary, *args]
        if self.network is not None:
            # The X server and both buses are reached through socket files from there.
            argv = self.network.command(argv)
        if self._program_log:
            self._program_log.close()
        self._program_log = open(self.artifacts / log, "wb")
        self.process = spawn(argv, cwd=self.workdir, env=env, stdin=subprocess.DEVNULL,
                             stdout=self._program_log, stderr=subprocess.STDOUT)

    def wait_for_main_window(self, timeout=30):
        self.window = self._wait_for_window(timeout)
        self.window_found_at = time.time()
        self._wait_painted(timeout)
        return self.window

    def xdotool(self, *args, timeout=30):
        return subprocess.run([XDOTOOL, *map(str, args)], env=self.display_env, timeout=timeout,
                              capture_output=True, text=True, check=True).stdout

    def _wait_for_window(self, timeout):
        finder = subprocess.Popen(
            [XDOTOOL, "search", "--sync", "--onlyvisible", "--name", f"^{TITLE}$"],
            env=self.display_env, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        deadline = time.monotonic() + timeout
        try:
            while finder.poll() is None:
                if self.process.poll() is not None:
                    raise TestFailure(f"the program ended with {self.process.returncode} before "
                                      f"its window {TITLE!r} showed; see "
                                      f"{self.artifacts / 'program.log'}")
                if time.monotonic() > deadline:
                    tree = subprocess.run([XWININFO, "-root", "-tree"], env=self.display_env,
                                          capture_output=True, text=True, timeout=30).stdout
                    raise TestFailure(f"no visible window {TITLE!r} within {timeout} s; "
                                      f"the screen's windows:\n{tree}")
                time.sleep(0.05)
        finally:
            if finder.poll() is None:
                finder.kill()
            out = finder.communicate()[0]
        return self.geometry(int(out.split()[0]))

    def _wait_painted(self, timeout):
        # A freshly mapped window is black until Qt's first paint reaches the server.
        probe = self.artifacts / "first-paint.png"
        deadline = time.monotonic() + timeout
        while True:
            self.screenshot(probe)
            corner = screen.pixel(probe, self.window.x + self.window.width - 2,
                                  self.window.y + self.window.height - 2)
            if corner != (0, 0, 0):
                break
            check(time.monotonic() < deadline, f"the window was not painted within {timeout} s")
            time.sleep(0.1)
        probe.unlink()

    def geometry(self, window_id):
        # xwininfo rather than xdotool, which counts a window manager's frame in twice.
        out = subprocess.run([XWININFO, "-id", str(window_id)], env=self.display_env,
                             timeout=30, capture_output=True, text=True, check=True).stdout
        values = dict(line.strip().split(": ", 1) for line in out.splitlines() if ": " in line)
        return Window(window_id, int(values["Absolute upper-left X"]),
                      int(values["Absolute upper-left Y"]), int(values["Width"]),
                      int(values["Height"]))

    def frame(self, window_id):
        """The window with the frame that the window manager drew around it, or None
        while it has drawn none."""
        out = subprocess.run([XPROP, "-id", str(window_id), "_NET_FRAME_EXTENTS"],
                             env=self.display_env, timeout=30, capture_output=True,
                             text=True).stdout
        if "=" not in out:
            return None
        left, right, top, bottom = (int(v) for v in out.split("=", 1)[1].split(","))
        inner = self.geometry(window_id)
        return Window(window_id, inner.x - left, inner.y - top, inner.width + left + right,
                      inner.height + top + bottom)

    def start_window_manager(self, key_actions=None):
        """A real window manager on the case's X server: frames, title bars, minimising.
        key_actions binds keys (openbox's names, such as "W-F12") to the window manager's
        actions on the active window (such as "ToggleDecorations"), on top of Debian's
        configuration."""
        if key_actions:
            self._write_window_manager_config(key_actions)
        self._window_manager_log = open(self.artifacts / "window-manager.log", "wb")
        self._window_manager = spawn([WINDOW_MANAGER, "--sm-disable"],
                                     env=dict(self.display_env, HOME=str(self._home)),
                                     stdout=self._window_manager_log,
                                     stderr=subprocess.STDOUT)
        # Openbox says it runs before it takes windows: one mapped while it looks at the
        # windows already there is dropped. A probe window that it frames shows it ready.
        deadline = time.monotonic() + 30
        while not self._frames_a_probe_window():
            check(time.monotonic() < deadline, "the window manager framed no window in 30 s")

    def _write_window_manager_config(self, key_actions):
        bindings = "".join(f'<keybind key="{key}"><action name="{action}"/></keybind>'
                           for key, action in key_actions.items())
        config = Path(WINDOW_MANAGER_CONFIG).read_text().replace("<keyboard>",
                                                                 "<keyboard>" + bindings, 1)
        folder = self._home / ".config" / "openbox"
        folder.mkdir(parents=True)
        (folder / "rc.xml").write_text(config)

    def _frames_a_probe_window(self):
        title = f"window manager probe {os.getpid()}"
        probe = spawn([XMESSAGE, "-title", title, "probe"], env=self.display_env,
                      stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        try:
            deadline = time.monotonic() + 3
            while time.monotonic() < deadline:
                if any(self.frame(window_id) for window_id in self.visible_windows(title)):
                    return True
                time.sleep(0.05)
            return False
        finally:
            stop(probe)

    def visible_windows(self, name=None):
        """Ids of the visible windows of the program, or of any client with that title."""
        args = ["--name", f"^{name}$"] if name else ["--pid", self.process.pid]
        try:
            return [int(w) for w in self.xdotool("search", "--onlyvisible", *args).split()]
        except subprocess.CalledProcessError:  # xdotool says "none found" by exit code 1
            return []

    def window_name(self, window_id):
        return self.xdotool("getwindowname", window_id).rstrip("\n")

    # The user.
    def click(self, x, y, button=1):
        # One command: --sync would wait forever for a move when the pointer is there already.
        self.xdotool("mousemove", x, y, "click", button)

    def double_click(self, x, y):
        self.xdotool("mousemove", "--sync", x, y)
        self.xdotool("click", "--repeat", 2, "--delay", 80, 1)

    def account_row_centre(self, row):
        """A point in the host column of a row of the main window's account table."""
        left, bottom, width, height = ACCOUNT_TABLE
        x, y, _, _ = self.window.client_rect(left, bottom + height - ACCOUNT_ROW_HEIGHT * (row + 1),
                                             width // 2, ACCOUNT_ROW_HEIGHT)
        return x + width // 4, y + ACCOUNT_ROW_HEIGHT // 2

    def click_rect(self, rect):
        x, y, width, height = rect
        self.click(x + width // 2, y + height // 2)

    def key(self, *keys):
        self.xdotool("key", *keys)

    def close_window(self, window_id=None):
        """The window system's close command, as a window manager sends it, to the main
        window or the given one."""
        window_close.send_delete_window(self.xserver.display, window_id or self.window.id)

    def choose_menu_bar_item(self, index):
        """Clicks the index-th item of the menu bar, found where its caption is drawn."""
        shot = self.artifacts / "menu-bar.png"
        self.screenshot(shot)
        strip = (self.window.x, self.window.y, self.window.width, self.window.menu_bar_height)
        ink = sorted({x for x, _ in screen.ink(shot, strip)})
        captions, gap = [], 6
        for x in ink:
            if captions and x - captions[-1][1] <= gap:
                captions[-1][1] = x
            else:
                captions.append([x, x])
        check(index < len(captions),
              f"the menu bar shows {len(captions)} captions, not an item {index}; see {shot}")
        first, last = captions[index]
        self.click((first + last) // 2, self.window.y + self.window.menu_bar_height // 2)

    def terminate(self):
        self.process.send_signal(signal.SIGTERM)

    def kill(self):
        self.process.send_signal(signal.SIGKILL)

    def wait_exit(self, timeout=15):
        try:
            return self.process.wait(timeout)
        except subprocess.TimeoutExpired:
            raise TestFailure(f"the program still runs {timeout} s later") from None

    def accessible_application(self):
        check(self.bus is not None, "this case needs the accessibility bus")
        return accessibility.application(self.process.pid)

    # What the user sees.
    def screenshot(self, path=None):
        path = Path(path or self.artifacts / "screen.png")
        screen.screenshot(self.display_env, path)
        return path

    def end_program_and_check_sanitizers(self):
        """Ends the program as the system would (its leaks are counted at its end) and
        fails the case when a sanitizer reported anything in the output of any copy of
        it that the case ran."""
        stop(self.process)
        if self._program_log:
            self._program_log.close()
        for log in sorted(self.artifacts.glob("*program.log")):
            reports = [line for line in log.read_text(errors="replace").splitlines()
                       if SANITIZER_REPORT.search(line)]
            if reports:
                raise TestFailure(f"the sanitizers reported: {reports[0]}; see {log}")

    def close(self, failed):
        if failed:  # the screen as the failure left it, the program still on it
            try:
                print(f"  screenshot: {self.screenshot(self.artifacts / 'failure.png')}")
            except Exception as error:  # the X server may be what failed
                print(f"  no screenshot: {error}")
        stop(self.process)
        if self._program_log:
            self._program_log.close()
        if self.network is not None:
            self.network.close()
        if self._window_manager is not None:
            stop(self._window_manager)
            self._window_manager_log.close()
        if failed:
            shutil.copytree(self.workdir, self.artifacts / "workdir", symlinks=True,
                            dirs_exist_ok=True)
            print(f"  working directory kept in {self.artifacts / 'workdir'}")
        self.xserver.close()
        shutil.rmtree(self._base, ignore_errors=True)


def _clean_environment():
    """The caller's environment without its display, toolkit and bus settings."""
    dropped = ("DISPLAY", "WAYLAND_DISPLAY", "XAUTHORITY", "DBUS_SESSION_BUS_ADDRESS",
               "AT_SPI_BUS_ADDRESS", "SESSION_MANAGER")
    return {k: v for k, v in os.environ.items()
            if k not in dropped and not k.startswith("QT_") and not k.startswith("XDG_")}


def _raise_on_sigterm(*_):
    raise SystemExit("ended by SIGTERM")


def run(cases, *, needs_accessibility=False):
    """Runs each (name, function) of cases in a Session of its own; exits 0 when all
    pass. Arguments: the program's path and --artifacts FOLDER."""
    parser = argparse.ArgumentParser()
    parser.add_argument("binary")
    parser.add_argument("--artifacts", required=True)
    args = parser.parse_args()
    # Each case runs the program in a working directory of its own.
    binary = str(Path(args.binary).resolve())
    signal.signal(signal.SIGTERM, _raise_on_sigterm)
    processes.end_with_parent()
    processes.adopt_orphans()
    # Nothing of the caller's display reaches the test, nor its accessibility bus.
    for name in ("DISPLAY", "AT_SPI_BUS_ADDRESS"):
        os.environ.pop(name, None)

    bus, failures, skipped = None, [], []
    try:
        bus = accessibility.AccessibilityBus() if needs_accessibility else None
        for name, case in cases:
            print(f"{name}:", flush=True)
            session, failed = None, True
            try:
                session = Session(binary, args.artifacts, name, bus)
                case(session)
                session.end_program_and_check_sanitizers()
                failed = False
                print("  passed", flush=True)
            except Skip as reason:
                failed = False
                print(f"  skipped: {reason}", flush=True)
                skipped.append(name)
            except TestFailure as failure:
                print(f"  FAILED: {failure}", flush=True)
                failures.append(name)
            except Exception:
                print(f"  FAILED with an error:\n{traceback.format_exc()}", flush=True)
                failures.append(name)
            finally:
                if session:
                    session.close(failed)
    finally:
        if bus:
            bus.close()
        processes.end_leftover_children()
    passed = len(cases) - len(failures) - len(skipped)
    print(f"{passed} passed, {len(failures)} failed, {len(skipped)} skipped", flush=True)
    sys.exit(1 if failures else SKIP_EXIT_CODE if skipped else 0)
