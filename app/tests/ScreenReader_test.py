#!/usr/bin/python3
"""The built tracker as a screen reader meets it: through the desktop's accessibility bus.

Starts its own Xvfb, a session bus and the accessibility bus of its own and the stand-in connector,
then the binary twice, each with a fresh home, and asks it through pyatspi what it shows and
hears what it tells. In English, with a connector that refuses every booking: every control is
named, the time worked can be read as text, Start can be pressed and is told once, the failed
booking is told and told again when Retry fails again, the reset question can be read. In Dutch:
the names are Dutch, and an open select is a list of named entries with the chosen one selected.

Usage: ScreenReader_test.py BINARY STANDIN_MULTIPRESS
"""

import os
import pathlib
import re
import shutil
import subprocess
import sys
import tempfile

from XServer_test import PATIENCE_S, Connector, connector_home, expect, start_x_server, wait_for

CLOCK = re.compile(r"^\d\d:\d\d:\d\d$")


def start_session_bus(environment):
    """A session bus of the test's own; its address, and the process to end."""
    bus = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--print-address=1"],
                           stdout=subprocess.PIPE, text=True, env=environment)
    address = bus.stdout.readline().strip()
    if not address:
        bus.kill()
        raise AssertionError("dbus-daemon did not start")
    return bus, address


def nodes(node, depth=0):
    """The node and all below it, depth first."""
    yield node
    if depth > 60:
        return
    for index in range(node.childCount):
        child = node.getChildAtIndex(index)
        if child is not None:
            yield from nodes(child, depth + 1)


def text_of(node):
    text = node.queryText()
    return text.getText(0, text.characterCount)


def pumped(condition):
    """The condition, asked after the events that arrived meanwhile have been handed out."""
    from gi.repository import GLib

    def pump_then_ask():
        context = GLib.MainContext.default()
        while context.pending():
            context.iteration(False)
        return condition()
    return pump_then_ask


class Tracker:
    """The tracker in a home of its own on the accessibility bus, and the names it told."""

    NAME_CHANGED = "object:property-change:accessible-name"
    FOCUSED = "object:state-changed:focused"

    def __init__(self, binary, home, environment, pyatspi):
        self.pyatspi = pyatspi
        self.told = []
        # A popup is no child of the application: a reader meets it by the focus it takes.
        self.focused = []
        pyatspi.Registry.registerEventListener(self._heard, self.NAME_CHANGED)
        pyatspi.Registry.registerEventListener(self._focused, self.FOCUSED)
        self.output = open(home / "output.txt", "w")
        self.process = subprocess.Popen(
            [binary], cwd=home / "work", stdout=self.output, stderr=subprocess.STDOUT,
            env=dict(environment, HOME=str(home), XDG_CONFIG_HOME=str(home / ".config"), QT_QPA_PLATFORM="xcb",
                     QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1"))
        self.app = wait_for("the tracker on the accessibility bus", self._application)

    def _application(self):
        desktop = self.pyatspi.Registry.getDesktop(0)
        for index in range(desktop.childCount):
            candidate = desktop.getChildAtIndex(index)
            if candidate is not None and candidate.get_process_id() == self.process.pid:
                return candidate
        return None

    def _heard(self, event):
        try:
            if event.host_application.get_process_id() == self.process.pid:
                self.told.append((event.source.getRole(), event.source.name))
        except Exception:  # the node may be gone by the time the event is handed out
            pass

    def _focused(self, event):
        try:
            if event.detail1 and event.host_application.get_process_id() == self.process.pid:
                self.focused.append(event.source)
        except Exception:  # the node may be gone by the time the event is handed out
            pass

    def told_by(self, role):
        """The names told by nodes of the role, in order."""
        return [name for told_role, name in self.told if told_role == role]

    def find(self, condition):
        return next((node for node in nodes(self.app) if condition(node)), None)

    def named(self, role, name):
        return wait_for("the node %r" % name, pumped(
            lambda: self.find(lambda node: node.getRole() == role and node.name == name)))

    @staticmethod
    def press(node):
        node.queryAction().doAction(0)

    def clock(self):
        return self.find(lambda node: node.getRole() == self.pyatspi.ROLE_LABEL and CLOCK.match(node.name or ""))

    def unnamed_stops(self):
        """The controls in sight that the keyboard reaches and that have no name."""
        pyatspi = self.pyatspi
        return ["%s (%s)" % (node.getRoleName(), node.description) for node in nodes(self.app)
                if node.getState().contains(pyatspi.STATE_FOCUSABLE)
                and node.getState().contains(pyatspi.STATE_SHOWING) and not node.name]

    def end(self):
        self.pyatspi.Registry.deregisterEventListener(self._heard, self.NAME_CHANGED)
        self.pyatspi.Registry.deregisterEventListener(self._focused, self.FOCUSED)
        self.process.terminate()
        try:
            self.process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            self.process.kill()
        self.output.close()


def in_english_with_a_refusing_connector(binary, home, environment, pyatspi):
    tracker = Tracker(binary, home, environment, pyatspi)
    try:
        worked = wait_for("the time worked, readable", tracker.clock)
        expect(text_of(worked) == "00:00:00", "the time worked reads %r" % text_of(worked))
        # Once the lists are in, the status names the chosen employee and operation.
        tracker.named(pyatspi.ROLE_LABEL, "Ready to start working, Anna de Vries, Preflight")
        progress = tracker.find(lambda node: node.getRole() == pyatspi.ROLE_PROGRESS_BAR)
        expect(progress is not None and progress.queryValue().currentValue == 0,
               "the work day's progress cannot be read")
        unnamed = tracker.unnamed_stops()
        expect(not unnamed, "controls without a name: %s" % unnamed)

        told = len(tracker.told_by(pyatspi.ROLE_STATUS_BAR))
        tracker.press(tracker.named(pyatspi.ROLE_PUSH_BUTTON, "Start"))
        # The status line is a status bar that says its text, not a frame that readers take for a
        # window of its own; it tells the change once.
        working = "Currently working, Anna de Vries, Preflight"
        tracker.named(pyatspi.ROLE_STATUS_BAR, working)
        wait_for("Start told", pumped(lambda: working in tracker.told_by(pyatspi.ROLE_STATUS_BAR)))
        expect(tracker.told_by(pyatspi.ROLE_STATUS_BAR)[told:] == [working],
               "the status bar told %s" % tracker.told_by(pyatspi.ROLE_STATUS_BAR)[told:])
        expect(tracker.find(lambda node: node.getRole() == pyatspi.ROLE_FRAME
                            and node != tracker.app.getChildAtIndex(0)) is None,
               "a part of the window reads as a frame")

        # The refused booking is told as an alert, and told again when Retry fails as before.
        failed = "Start not booked in MultiPress: MultiPress refused it (status 503)"
        tracker.named(pyatspi.ROLE_ALERT, failed)
        wait_for("the failed booking told", pumped(lambda: failed in tracker.told_by(pyatspi.ROLE_ALERT)))
        told = len(tracker.told_by(pyatspi.ROLE_ALERT))
        tracker.press(tracker.named(pyatspi.ROLE_PUSH_BUTTON, "Retry"))
        wait_for("the failed retry told", pumped(lambda: len(tracker.told_by(pyatspi.ROLE_ALERT)) > told))
        expect(tracker.told_by(pyatspi.ROLE_ALERT)[told:] == [failed],
               "the retry told %s" % tracker.told_by(pyatspi.ROLE_ALERT)[told:])

        # The reset dialog reads its question.
        tracker.press(tracker.named(pyatspi.ROLE_PUSH_BUTTON, "Reset"))
        dialog = tracker.named(pyatspi.ROLE_DIALOG, "Confirm Reset")
        expect(dialog.description.startswith("Are you sure you want to reset the work timer?"),
               "the reset dialog reads %r" % dialog.description)
        tracker.press(tracker.named(pyatspi.ROLE_PUSH_BUTTON, "No"))

        # The time worked is read anew each time it is asked for, though not announced each second.
        wait_for("the time worked, counting", lambda: text_of(tracker.clock()) != "00:00:00", PATIENCE_S)
    finally:
        tracker.end()


def in_dutch(binary, home, environment, pyatspi):
    tracker = Tracker(binary, home, dict(environment, LANG="nl_NL.UTF-8"), pyatspi)
    try:
        tracker.named(pyatspi.ROLE_LABEL, "Klaar om te beginnen, Anna de Vries, Preflight")
        tracker.named(pyatspi.ROLE_PUSH_BUTTON, "Starten")
        unnamed = tracker.unnamed_stops()
        expect(not unnamed, "controls without a name: %s" % unnamed)

        tracker.press(tracker.named(pyatspi.ROLE_PUSH_BUTTON, "Menu"))
        employee = tracker.named(pyatspi.ROLE_PUSH_BUTTON, "Medewerker")
        expect(employee.description == "Anna de Vries", "the employee field reads %r" % employee.description)
        tracker.press(employee)
        # The keyboard starts on the chosen entry, an item of the list named as the field.
        entry = wait_for("an entry focused", pumped(lambda: next(
            (node for node in tracker.focused if node.getRole() == pyatspi.ROLE_LIST_ITEM), None)))
        expect(entry.name == "Anna de Vries", "the keyboard starts on %r" % entry.name)
        employees = entry.parent
        while employees is not None and employees.getRole() != pyatspi.ROLE_LIST:
            employees = employees.parent
        expect(employees is not None and employees.name == "Medewerker", "the entry is in no list named so")
        entries = [node for node in nodes(employees) if node.getRole() == pyatspi.ROLE_LIST_ITEM]
        names = [node.name for node in entries]
        expect(all(names) and {"Anna de Vries", "Bram Jansen"} <= set(names), "the entries are named %s" % names)
        selected = [node.name for node in entries if node.getState().contains(pyatspi.STATE_SELECTED)]
        expect(selected == ["Anna de Vries"], "selected: %s" % selected)
    finally:
        tracker.end()


def main():
    binary = os.path.abspath(sys.argv[1])
    standin = os.path.abspath(sys.argv[2])
    server, display_name = start_x_server()
    root = pathlib.Path(tempfile.mkdtemp(prefix="qor-a11y-"))
    processes = [server]
    connectors = []
    try:
        runtime = root / "runtime"
        runtime.mkdir(mode=0o700)
        environment = {
            "PATH": os.environ.get("PATH", "/usr/bin:/bin"),
            "HOME": str(root),
            "XDG_RUNTIME_DIR": str(runtime),
            "DISPLAY": display_name,
            "LANG": "en_US.UTF-8",
        }
        bus, address = start_session_bus(environment)
        processes.append(bus)
        environment["DBUS_SESSION_BUS_ADDRESS"] = address
        processes.append(subprocess.Popen(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"],
                                          env=environment, stdout=subprocess.DEVNULL,
                                          stderr=subprocess.DEVNULL))
        # pyatspi finds the accessibility bus through the session bus it is given here.
        os.environ.update(environment)
        import pyatspi

        # The registry answers before the tracker starts, so that the tracker's announcement of
        # itself reaches it.
        wait_for("the accessibility registry", lambda: pyatspi.Registry.getDesktop(0).childCount >= 0)

        for name, run, options in (("english", in_english_with_a_refusing_connector, ["--fail-status", "503"]),
                                   ("dutch", in_dutch, [])):
            home = root / name
            home.mkdir()
            connector = Connector(standin, home, options)
            connectors.append(connector)
            connector_home(home, connector)
            run(binary, home, environment, pyatspi)
    finally:
        for connector in connectors:
            connector.stop()
        for process in reversed(processes):
            process.terminate()
            try:
                process.wait(timeout=10)
            except subprocess.TimeoutExpired:
                process.kill()
        shutil.rmtree(root, ignore_errors=True)


if __name__ == "__main__":
    main()
