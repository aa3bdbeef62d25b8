#!/usr/bin/python3
"""The built tracker under a real X server, used as a user uses it.

Starts its own Xvfb on a free display and the binary with a fresh home, clicks the timer's
buttons, which it finds by their colours, resizes and moves the window, asks it to close, and
checks what the application left behind; then starts it again over the same home. Then a second
start beside a running tracker, the start after a killed one, and the icon in a system tray of
the test's own. Last, with a stand-in connector, every way the program is ended while the timer
runs: each signal to end, the window's close and the X server going away.

Usage: XServer_test.py BINARY STANDIN_MULTIPRESS
"""

import json
import os
import pathlib
import shutil
import signal
import subprocess
import sys
import tempfile
import time

from Xlib import X, display, error, protocol
from Xlib.ext import xtest

TITLE = "Qor - work time tracker"
# Every wait ends as soon as its condition holds; this only bounds a failing one.
PATIENCE_S = 30

GREEN = 0x22C55E  # Start
ORANGE = 0xF97316  # Pause
BLUE = 0x3B82F6  # Resume
RED = 0xEF4444  # Reset


def wait_for(what, condition, patience=PATIENCE_S):
    deadline = time.monotonic() + patience
    while True:
        result = condition()
        if result:
            return result
        if time.monotonic() > deadline:
            raise AssertionError("timed out waiting for " + what)
        time.sleep(0.05)


def start_x_server(size="1280x1024"):
    """Xvfb with a screen of `size` on the first free display, as it reports it."""
    read_end, write_end = os.pipe()
    server = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write_end), "-screen", "0", size + "x24", "-nolisten", "tcp"],
        pass_fds=[write_end], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_end)
    with os.fdopen(read_end) as reported:
        number = reported.readline().strip()
    if not number:
        server.kill()
        raise AssertionError("Xvfb did not start")
    return server, ":" + number


class Blob:
    """A solid area of one colour: where a button of that colour is drawn."""

    def __init__(self, left, top, right, bottom):
        self.left, self.top, self.right, self.bottom = left, top, right, bottom

    @property
    def centre(self):
        return (self.left + self.right) // 2, (self.top + self.bottom) // 2

    @property
    def area(self):
        return (self.right - self.left + 1) * (self.bottom - self.top + 1)


class Screen:
    def __init__(self, display_name):
        self.display_name = display_name
        self.display = display.Display(display_name)
        self.root = self.display.screen().root

    def window(self):
        """The application's mapped top-level window, or None."""
        found = self.framed_window()
        return found[0] if found else None

    def framed_window(self):
        """The application's window and the frame a reparenting window manager put around it
        (the window itself without one), or None."""
        def find(window, top):
            try:
                children = window.query_tree().children
            except error.XError:
                return None
            for child in children:
                try:
                    if child.get_wm_name() == TITLE and child.get_attributes().map_state == X.IsViewable:
                        return child, top or child
                    found = find(child, top or child)
                except error.XError:  # a window that went away while we looked
                    continue
                if found:
                    return found
            return None

        return find(self.root, None)

    def geometry(self, window):
        g = window.get_geometry()
        return g.x, g.y, g.width, g.height

    def pixels(self, window):
        """The window's pixels, or None when it changed size while they were read."""
        x, y, width, height = self.geometry(window)
        try:
            image = window.get_image(0, 0, width, height, X.ZPixmap, 0xFFFFFFFF)
        except error.BadMatch:
            return None
        rows = memoryview(image.data).cast("I")
        return width, height, rows

    def blob(self, window, colour):
        """The largest button-high area drawn exactly in `colour`, or None."""
        pixels = self.pixels(window)
        if pixels is None:
            return None
        width, height, rows = pixels
        runs_by_row = []
        for y in range(height):
            runs, start = [], None
            row = rows[y * width:(y + 1) * width]
            for x in range(width + 1):
                inside = x < width and (row[x] & 0xFFFFFF) == colour
                if inside and start is None:
                    start = x
                elif not inside and start is not None:
                    if x - start >= 40:
                        runs.append((start, x - 1))
                    start = None
            runs_by_row.append(runs)
        blobs, open_blobs = [], []
        for y, runs in enumerate(runs_by_row):
            still_open = []
            for left, right in runs:
                for blob in open_blobs:
                    if blob.bottom == y - 1 and left <= blob.right and right >= blob.left:
                        blob.left, blob.right, blob.bottom = min(blob.left, left), max(blob.right, right), y
                        still_open.append(blob)
                        break
                else:
                    blob = Blob(left, y, right, y)
                    blobs.append(blob)
                    still_open.append(blob)
            open_blobs = still_open
        def share(y, blob):
            if not 0 <= y < height:
                return 0.0
            row = rows[y * width + blob.left:y * width + blob.right + 1]
            return sum(1 for pixel in row if (pixel & 0xFFFFFF) == colour) / len(row)

        # A button stands alone: the timer card may wear a button's colour too, but its blue
        # goes on above and below the gaps between its lines of text.
        buttons = [b for b in blobs if 24 <= b.bottom - b.top + 1 <= 60 and
                   share(b.top - 1, b) < 0.1 and share(b.bottom + 1, b) < 0.1]
        return max(buttons, key=lambda b: b.area) if buttons else None

    def click(self, window, point):
        x, y, _, _ = self.geometry(window)
        xtest.fake_input(self.display, X.MotionNotify, x=x + point[0], y=y + point[1])
        xtest.fake_input(self.display, X.ButtonPress, 1)
        xtest.fake_input(self.display, X.ButtonRelease, 1)
        # Away again, so that what is checked next is not drawn hovered.
        xtest.fake_input(self.display, X.MotionNotify, x=x + 2, y=y + 2)
        self.display.sync()

    def configure(self, window, **changes):
        window.configure(**changes)
        self.display.sync()

    def request_close(self, window):
        protocols = self.display.intern_atom("WM_PROTOCOLS")
        delete = self.display.intern_atom("WM_DELETE_WINDOW")
        event = protocol.event.ClientMessage(window=window, client_type=protocols,
                                             data=(32, [delete, X.CurrentTime, 0, 0, 0]))
        window.send_event(event, event_mask=X.NoEventMask)
        self.display.sync()


class TrayHost:
    """A system tray of the test's own, as a panel offers one by the XEmbed tray protocol: it
    owns the screen's tray selection and takes in the icon windows that ask to dock."""

    REQUEST_DOCK = 0

    def __init__(self, display_name):
        self.display = display.Display(display_name)
        screen = self.display.screen()
        self.window = screen.root.create_window(0, 1024 - 48, 240, 48, 0, screen.root_depth,
                                                background_pixel=0x303030)
        self.opcode = self.display.intern_atom("_NET_SYSTEM_TRAY_OPCODE")
        selection = self.display.intern_atom("_NET_SYSTEM_TRAY_S%d" % self.display.get_default_screen())
        self.window.set_selection_owner(selection, X.CurrentTime)
        manager = protocol.event.ClientMessage(window=screen.root, client_type=self.display.intern_atom("MANAGER"),
                                               data=(32, [X.CurrentTime, selection, self.window.id, 0, 0]))
        screen.root.send_event(manager, event_mask=X.StructureNotifyMask)
        self.window.map()
        self.display.sync()
        self.icons = []

    def docked(self):
        """The icon windows docked so far, after taking in those that asked meanwhile."""
        while self.display.pending_events():
            event = self.display.next_event()
            if event.type != X.ClientMessage or event.client_type != self.opcode:
                continue
            _, data = event.data
            if data[1] == self.REQUEST_DOCK:
                icon = self.display.create_resource_object("window", data[2])
                icon.reparent(self.window, 4 + 26 * len(self.icons), 4)
                icon.map()
                self.display.sync()
                self.icons.append(icon)
        return self.icons

    def colour(self, icon):
        """The colour below the middle of the icon, where its disc is filled."""
        try:
            g = icon.get_geometry()
            image = icon.get_image(0, 0, g.width, g.height, X.ZPixmap, 0xFFFFFFFF)
        except Exception:  # not drawn yet, or gone
            return None
        pixels = memoryview(image.data).cast("I")
        return pixels[(g.height * 7 // 8) * g.width + g.width // 2] & 0xFFFFFF

    def close(self):
        self.window.destroy()
        self.display.close()


class Tracker:
    """One run of the binary over `home`."""

    def __init__(self, binary, home, display_name, screen, extra_environment=None):
        self.home = home
        self.screen = screen
        self.output = home / ("output-%d.txt" % time.monotonic_ns())
        runtime = home / "runtime"
        runtime.mkdir(mode=0o700, exist_ok=True)
        self.environment = {
            "PATH": os.environ.get("PATH", "/usr/bin:/bin"),
            "HOME": str(home),
            "XDG_CONFIG_HOME": str(home / ".config"),
            "XDG_RUNTIME_DIR": str(runtime),
            "DISPLAY": display_name,
            "QT_QPA_PLATFORM": "xcb",
            "LANG": "en_US.UTF-8",
        }
        self.environment.update(extra_environment or {})
        # A sanitizer build keeps its options (leak suppressions) in the child.
        for name in ("ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS"):
            if name in os.environ:
                self.environment[name] = os.environ[name]
        with open(self.output, "w") as output:
            self.process = subprocess.Popen([binary], cwd=home / "work", env=self.environment,
                                            stdout=output, stderr=subprocess.STDOUT)
        self.window = wait_for("the window", screen.window)

    def printed(self):
        return self.output.read_text(errors="replace")

    def blob(self, colour, what):
        """The button of that colour once two looks in a row find it at the same place: the first
        frames after a start may still show the buttons where the layout does not leave them."""
        last = []

        def settled():
            found = self.screen.blob(self.window, colour)
            place = found and (found.left, found.top, found.right, found.bottom)
            same = found is not None and last == [place]
            last[:] = [place]
            return found if same else None

        return wait_for(what, settled)

    def click(self, blob):
        self.screen.click(self.window, blob.centre)

    def close(self):
        self.screen.request_close(self.window)
        try:
            return self.process.wait(timeout=PATIENCE_S)
        except subprocess.TimeoutExpired:
            self.process.kill()
            raise AssertionError("the close request did not end the application:\n" + self.printed())

    def kill(self):
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()


def cookies(home):
    path = home / ".config" / "qor-work-time-tracker" / "preferences.json"
    try:
        return json.loads(path.read_text())
    except (FileNotFoundError, json.JSONDecodeError):
        return {}


def expect(condition, message):
    if not condition:
        raise AssertionError(message)


def first_run(tracker):
    home = tracker.home
    wait_for("the locale decision", lambda: "Locale:  " in tracker.printed())
    expect("Locale:  en_US" in tracker.printed(), "an English system without a cookie speaks English:\n"
           + tracker.printed())

    tracker.click(tracker.blob(GREEN, "Start enabled"))
    pause = tracker.blob(ORANGE, "Pause enabled after Start")
    # Frames in shared memory would make each repaint of the ticking clock wait for the server.
    mappings = pathlib.Path("/proc/%d/maps" % tracker.process.pid).read_text()
    expect("memfd:xorg" not in mappings and "/SYSV" not in mappings,
           "the running tracker hands its frames over in shared memory")
    tracker.click(pause)
    resume = tracker.blob(BLUE, "Resume enabled after Pause")
    reset = tracker.blob(RED, "Reset enabled while paused")
    tracker.click(resume)
    tracker.blob(ORANGE, "Pause enabled after Resume")
    # The click disabled Resume; the focus must not have moved on to Reset in a way that shows.
    after = tracker.screen.blob(tracker.window, RED)
    expect(after is not None and after.area >= 0.9 * reset.area,
           "Reset is no longer red after Resume was clicked")
    tracker.click(tracker.blob(ORANGE, "Pause enabled"))
    tracker.blob(BLUE, "Resume enabled after the second Pause")

    tracker.screen.configure(tracker.window, width=700, height=720)
    tracker.screen.configure(tracker.window, x=40, y=30)
    stored = {"window.width": "700", "window.height": "720", "window.dx": "40", "window.dy": "30"}
    wait_for("the window's geometry in the cookies",
             lambda: all(cookies(home).get(k) == v for k, v in stored.items()))

    expect(tracker.close() == 0, "the application ended with a failure:\n" + tracker.printed())
    expect("QSystemTrayIcon" not in tracker.printed(), "no tray here, yet it complained:\n" + tracker.printed())

    logs = sorted((home / "worklogs").glob("worklog_*.txt"))
    events = [line.split(":")[0] for log in logs for line in log.read_text().splitlines()]
    expect(events == ["START", "PAUSE", "RESUME", "PAUSE"], "the work log holds %s" % events)
    state = (home / "worklogs" / "state.txt").read_text().splitlines()
    expect(state[0] == "state:2", "the state file holds %s" % state)


def second_run(tracker):
    # Shown first, then placed and sized.
    wait_for("the window back where it was left",
             lambda: tracker.screen.geometry(tracker.window) == (40, 30, 700, 720))
    wait_for("the locale decision", lambda: "Locale:  " in tracker.printed())
    expect("Locale:  nl_NL" in tracker.printed(), "the stored choice wins over the system:\n"
           + tracker.printed())
    # The day goes on paused where it was left.
    tracker.blob(BLUE, "Resume enabled after the restart")
    expect(tracker.screen.blob(tracker.window, GREEN) is None, "Start is enabled after the restart")
    expect(tracker.close() == 0, "the application ended with a failure:\n" + tracker.printed())


def above(screen, upper, lower):
    """Whether `upper` is stacked above `lower` among the top-level windows."""
    ids = [child.id for child in screen.root.query_tree().children]
    return upper.id in ids and lower.id in ids and ids.index(upper.id) > ids.index(lower.id)


def one_tracker_per_user(binary, tracker):
    screen, home = tracker.screen, tracker.home
    tracker.blob(BLUE, "Resume enabled in the running tracker")
    # Another program's window over the tracker's.
    cover = screen.root.create_window(0, 0, 1280, 1024, 0, screen.display.screen().root_depth,
                                      background_pixel=0)
    cover.map()
    screen.display.sync()
    wait_for("the cover above the tracker", lambda: above(screen, cover, tracker.window))

    started = time.monotonic()
    second = subprocess.run([binary], cwd=home / "work", env=tracker.environment, capture_output=True,
                            text=True, timeout=PATIENCE_S)
    print("second start ended with %d after %.2f s" % (second.returncode, time.monotonic() - started))
    expect(second.returncode == 0, "the second start failed:\n" + second.stdout + second.stderr)
    wait_for("the running tracker raised above the cover", lambda: above(screen, tracker.window, cover))
    expect(tracker.process.poll() is None, "the running tracker ended:\n" + tracker.printed())
    cover.destroy()
    screen.display.sync()

    # A crash leaves its lock file behind; it must not keep the next start from running.
    tracker.kill()
    expect((home / ".cache" / "qor-work-time-tracker" / "tracker.lock").exists(),
           "the killed tracker left no lock to take over")
    wait_for("the killed tracker's window gone", lambda: screen.window() is None)


def tray_icon_follows_the_timer(tracker, tray):
    icon = wait_for("the icon in the tray", lambda: (tray.docked() or [None])[0])
    wait_for("the paused icon", lambda: tray.colour(icon) == ORANGE)
    tracker.click(tracker.blob(BLUE, "Resume enabled"))
    wait_for("the running icon", lambda: tray.colour(icon) == GREEN)
    tracker.click(tracker.blob(ORANGE, "Pause enabled"))
    wait_for("the paused icon again", lambda: tray.colour(icon) == ORANGE)
    expect("QSystemTrayIcon" not in tracker.printed(), "the tray complained:\n" + tracker.printed())
    expect(tracker.close() == 0, "the application ended with a failure:\n" + tracker.printed())


FAKETIME_LIBRARY = "/usr/lib/x86_64-linux-gnu/faketime/libfaketime.so.1"


def clock_set_back_while_running(binary, display_name, screen):
    """The wall clock goes back an hour under the running timer (libfaketime): the time worked and
    the stamps go on from where they were."""
    home = pathlib.Path(tempfile.mkdtemp(prefix="qor-x-clock-"))
    (home / "work").mkdir()
    env_file = home / "work" / "dart_qor.env"
    env_file.write_text("PUBLISH_TO=http://127.0.0.1:9\n")
    env_file.chmod(0o600)
    offset = home / "faketime"
    offset.write_text("+0\n")
    tracker = Tracker(binary, home, display_name, screen, {
        "LD_PRELOAD": FAKETIME_LIBRARY,
        "FAKETIME_TIMESTAMP_FILE": str(offset),
        "FAKETIME_NO_CACHE": "1",
        "FAKETIME_DONT_FAKE_MONOTONIC": "1",
        "TZ": "Europe/Amsterdam",
    })
    try:
        tracker.click(tracker.blob(GREEN, "Start enabled"))
        pause = tracker.blob(ORANGE, "Pause enabled after Start")
        time.sleep(2)
        offset.write_text("-1h\n")
        time.sleep(2)
        tracker.click(pause)
        tracker.blob(BLUE, "Resume enabled after Pause")
        expect(tracker.close() == 0, "the application ended with a failure:\n" + tracker.printed())
        lines = [line for log in sorted((home / "worklogs").glob("worklog_*.txt"))
                 for line in log.read_text().splitlines()]
        expect([line.split(":")[0] for line in lines] == ["START", "PAUSE"], "the work log holds %s" % lines)
        expect(lines[1].split(": ", 1)[1] >= lines[0].split(": ", 1)[1],
               "the pause is stamped before the start: %s" % lines)
        state = dict(line.split(":", 1) for line in (home / "worklogs" / "state.txt").read_text().splitlines())
        worked = int(state["elapsedTimeSeconds"])
        expect(3 <= worked < 60, "the clock set back changed the time worked to %d s" % worked)
    finally:
        tracker.kill()
        shutil.rmtree(home, ignore_errors=True)


class Connector:
    """The stand-in connector on a free loopback port, printing each request it answers."""

    TOKEN = "ab" * 32

    def __init__(self, binary, home, options=()):
        self.output = home / "connector.txt"
        with open(self.output, "w") as output:
            self.process = subprocess.Popen([binary, "--port", "0", "--token", self.TOKEN, *options],
                                            stdout=output, stderr=subprocess.STDOUT)
        listening = wait_for("the connector listening",
                             lambda: [line for line in self.printed().splitlines() if "listening on" in line])
        self.port = listening[0].rsplit(":", 1)[1]

    def printed(self):
        return self.output.read_text(errors="replace")

    def requests(self, method):
        return [line for line in self.printed().splitlines() if line.startswith(method + " ")]

    def stop(self):
        self.process.terminate()
        self.process.wait()


def connector_home(home, connector):
    """A home whose tracker books for employee 1001 and operation 11 at the connector."""
    (home / "work").mkdir(parents=True)
    env_file = home / "work" / "dart_qor.env"
    env_file.write_text("PUBLISH_TO=http://127.0.0.1:9\n"
                        "MULTIPRESS_LIVE_HOST=127.0.0.1\nMULTIPRESS_TEST_HOST=127.0.0.1\n"
                        "MULTIPRESS_PORT=%s\nMULTIPRESS_SCHEME=http\n"
                        "MULTIPRESS_LIVE_TOKEN=%s\nMULTIPRESS_TEST_TOKEN=%s\n"
                        "MULTIPRESS_USER=standin\nMULTIPRESS_PASSWORD=standin\n"
                        % (connector.port, connector.TOKEN, connector.TOKEN))
    env_file.chmod(0o600)
    preferences = home / ".config" / "qor-work-time-tracker" / "preferences.json"
    preferences.parent.mkdir(parents=True)
    preferences.write_text(json.dumps({"employeeId": 1001, "operationId": 11}))


def ended_while_running(binary, connector, screen, home, end):
    """Starts or resumes the timer, ends the program with `end`, and checks that the stretch was paused in the
    log and the state file and booked at the connector before the process was gone."""
    tracker = Tracker(binary, home, screen.display_name, screen)
    try:
        puts = len(connector.requests("PUT"))
        posts = len(connector.requests("POST"))
        # The runs after the first come back paused.
        if (home / "worklogs" / "state.txt").exists():
            tracker.click(tracker.blob(BLUE, "Resume enabled"))
        else:
            tracker.click(tracker.blob(GREEN, "Start enabled"))
        tracker.blob(ORANGE, "Pause enabled")
        wait_for("the worksheet opened", lambda: len(connector.requests("PUT")) > puts)
        exit_code = end(tracker)
        expect(exit_code == 0, "the program ended with %s:\n%s" % (exit_code, tracker.printed()))
        expect(len(connector.requests("POST")) > posts,
               "the pause was not booked before the program ended:\n" + tracker.printed())
        logs = sorted((home / "worklogs").glob("worklog_*.txt"))
        last = logs[-1].read_text().splitlines()[-1]
        expect(last.startswith("PAUSE: "), "the log ends with %r" % last)
        state = (home / "worklogs" / "state.txt").read_text().splitlines()
        expect(state[0] == "state:2", "the state file holds %s" % state)
        expect(not (home / "worklogs" / "bookings.json").exists(), "a booking still waits in the journal")
    finally:
        tracker.kill()


def every_ending_books_the_pause(binary, standin, screen, home):
    connector = Connector(standin, home)
    try:
        connector_home(home, connector)
        for number in (signal.SIGTERM, signal.SIGINT, signal.SIGHUP):
            def by_signal(tracker, number=number):
                tracker.process.send_signal(number)
                return tracker.process.wait(timeout=PATIENCE_S)
            ended_while_running(binary, connector, screen, home, by_signal)
        ended_while_running(binary, connector, screen, home, lambda tracker: tracker.close())
        the_x_server_going_away(binary, home)
    finally:
        connector.stop()


def the_x_server_going_away(binary, home):
    """Qt ends the program at once when its X server goes away; the running stretch still ends
    in the log and the state file, and its booking waits in the journal for the next start."""
    server, display_name = start_x_server()
    tracker = None
    try:
        screen = Screen(display_name)
        tracker = Tracker(binary, home, display_name, screen)
        tracker.click(tracker.blob(BLUE, "Resume enabled"))
        tracker.blob(ORANGE, "Pause enabled")
        server.terminate()
        server.wait()
        tracker.process.wait(timeout=PATIENCE_S)
    finally:
        if tracker:
            tracker.kill()
        if server.poll() is None:
            server.terminate()
            server.wait()
    logs = sorted((home / "worklogs").glob("worklog_*.txt"))
    last = logs[-1].read_text().splitlines()[-2:]
    expect([line.split(":")[0] for line in last] == ["RESUME", "PAUSE"], "the log ends with %s" % last)
    state = (home / "worklogs" / "state.txt").read_text().splitlines()
    expect(state[0] == "state:2", "the state file holds %s" % state)
    journal = json.loads((home / "worklogs" / "bookings.json").read_text())
    expect(journal["bookings"][-1]["transition"] == "pause", "the journal holds %s" % journal)

def on_screen(screen, window):
    g = window.get_geometry()
    origin = window.translate_coords(screen.root, 0, 0)
    left, top = -origin.x, -origin.y
    return left, top, left + g.width, top + g.height


def maximized(screen, client):
    state = client.get_full_property(screen.display.intern_atom("_NET_WM_STATE"), X.AnyPropertyType)
    values = set(state.value) if state else set()
    return {screen.display.intern_atom("_NET_WM_STATE_MAXIMIZED_VERT"),
            screen.display.intern_atom("_NET_WM_STATE_MAXIMIZED_HORZ")} <= values


def fits_the_screen_it_lands_on(binary):
    """On a 1366 x 768 screen with a window manager that draws a title bar: the window, frame and
    footer included, lies wholly on the screen at scale 1, 1.25 and 2 and after a larger screen
    stored a larger window; a window closed maximized comes back maximized."""
    server, display_name = start_x_server("1366x768")
    home = pathlib.Path(tempfile.mkdtemp(prefix="qor-x-"))
    manager = tracker = None
    try:
        (home / "work").mkdir()
        (home / "work" / "dart_qor.env").write_text("PUBLISH_TO=http://127.0.0.1:9\n")
        (home / "work" / "dart_qor.env").chmod(0o600)
        manager = subprocess.Popen(["openbox", "--sm-disable"], env={
            "PATH": os.environ.get("PATH", "/usr/bin:/bin"), "HOME": str(home), "DISPLAY": display_name},
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        screen = Screen(display_name)
        wait_for("the window manager", lambda: screen.root.get_full_property(
            screen.display.intern_atom("_NET_SUPPORTING_WM_CHECK"), X.AnyPropertyType))
        preferences = home / ".config" / "qor-work-time-tracker" / "preferences.json"
        for scale, stored in (("1", None), ("1.25", None), ("2", None), ("1", (1590, 1150))):
            if preferences.exists():
                preferences.unlink()
            if stored:
                preferences.parent.mkdir(parents=True, exist_ok=True)
                preferences.write_text(json.dumps({"window.width": str(stored[0]),
                                                   "window.height": str(stored[1])}))
            process = subprocess.Popen([binary], cwd=home / "work", stdout=subprocess.DEVNULL,
                                       stderr=subprocess.STDOUT, env={
                "PATH": os.environ.get("PATH", "/usr/bin:/bin"), "HOME": str(home),
                "XDG_CONFIG_HOME": str(home / ".config"), "DISPLAY": display_name,
                "QT_QPA_PLATFORM": "xcb", "LANG": "en_US.UTF-8", "QT_SCALE_FACTOR": scale})
            try:
                client, frame = wait_for("the window framed by the window manager", lambda: (
                    lambda found: found if found and found[0] != found[1] else None)(screen.framed_window()))
                seen = []

                def wholly_on_screen():
                    seen[:] = [on_screen(screen, frame)]
                    left, top, right, bottom = seen[0]
                    return left >= 0 and top >= 0 and right <= 1366 and bottom <= 768

                try:
                    wait_for("the window on the screen", wholly_on_screen, patience=10)
                except AssertionError:
                    raise AssertionError("at scale %s, stored %s, the frame stays at %s on a 1366 x 768 screen"
                                         % (scale, stored, seen[0]))
            finally:
                process.kill()
                process.wait()

        if preferences.exists():
            preferences.unlink()
        tracker = Tracker(binary, home, display_name, screen)
        state = screen.display.intern_atom("_NET_WM_STATE")
        event = protocol.event.ClientMessage(window=tracker.window, client_type=state, data=(32, [
            1, screen.display.intern_atom("_NET_WM_STATE_MAXIMIZED_VERT"),
            screen.display.intern_atom("_NET_WM_STATE_MAXIMIZED_HORZ"), 1, 0]))
        screen.root.send_event(event, event_mask=X.SubstructureRedirectMask | X.SubstructureNotifyMask)
        screen.display.sync()
        wait_for("the window maximized", lambda: maximized(screen, tracker.window))
        wait_for("the maximized state stored", lambda: cookies(home).get("window.maximized") == "true")
        expect(tracker.close() == 0, "the maximized window closed cleanly")
        expect(cookies(home).get("window.width") in (None, "455"),
               "the maximized size was stored as the window's own: %s" % cookies(home))
        tracker = Tracker(binary, home, display_name, screen)
        wait_for("the window back maximized", lambda: maximized(screen, tracker.window))
    finally:
        if tracker:
            tracker.kill()
        if manager:
            manager.terminate()
            manager.wait()
        server.terminate()
        server.wait()
        shutil.rmtree(home, ignore_errors=True)


def main():
    binary = os.path.abspath(sys.argv[1])
    standin = os.path.abspath(sys.argv[2])
    server, display_name = start_x_server()
    home = pathlib.Path(tempfile.mkdtemp(prefix="qor-x-"))
    booking_home = pathlib.Path(tempfile.mkdtemp(prefix="qor-x-"))
    tracker = tray = None
    try:
        (home / "work").mkdir()
        # The update check stays on the loopback, at a port where nobody listens.
        env_file = home / "work" / "dart_qor.env"
        env_file.write_text("PUBLISH_TO=http://127.0.0.1:9\n")
        env_file.chmod(0o600)
        screen = Screen(display_name)

        tracker = Tracker(binary, home, display_name, screen)
        first_run(tracker)

        preferences = cookies(home)
        preferences["userlocale"] = "nl_NL"
        (home / ".config" / "qor-work-time-tracker" / "preferences.json").write_text(json.dumps(preferences))
        tracker = Tracker(binary, home, display_name, screen)
        second_run(tracker)

        tracker = Tracker(binary, home, display_name, screen)
        one_tracker_per_user(binary, tracker)

        # This start also shows that the killed tracker's lock did not keep it away.
        tray = TrayHost(display_name)
        tracker = Tracker(binary, home, display_name, screen)
        tray_icon_follows_the_timer(tracker, tray)
        tracker.kill()
        tray.close()
        tray = None

        every_ending_books_the_pause(binary, standin, screen, booking_home)

        clock_set_back_while_running(binary, display_name, screen)

        fits_the_screen_it_lands_on(binary)
    finally:
        if tray:
            tray.close()
        if tracker:
            tracker.kill()
        server.terminate()
        server.wait()
        shutil.rmtree(home, ignore_errors=True)
        shutil.rmtree(booking_home, ignore_errors=True)


if __name__ == "__main__":
    main()
