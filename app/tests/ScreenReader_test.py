#!/usr/bin/python3
"""The built tracker as a screen reader meets it: through the desktop's accessibility bus.

Starts its own Xvfb, a session bus and the accessibility bus of its own, then the binary with a
fresh home, and asks it through pyatspi what it shows: the time worked can be read as text, Start
can be pressed, and afterwards the status and the time worked say so.

Usage: ScreenReader_test.py BINARY
"""

import os
import pathlib
import re
import shutil
import subprocess
import sys
import tempfile

from XServer_test import PATIENCE_S, expect, start_x_server, wait_for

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


def main():
    binary = os.path.abspath(sys.argv[1])
    server, display_name = start_x_server()
    home = pathlib.Path(tempfile.mkdtemp(prefix="qor-a11y-"))
    processes = [server]
    try:
        (home / "work").mkdir()
        runtime = home / "runtime"
        runtime.mkdir(mode=0o700)
        env_file = home / "work" / "dart_qor.env"
        env_file.write_text("PUBLISH_TO=http://127.0.0.1:9\n")
        env_file.chmod(0o600)
        environment = {
            "PATH": os.environ.get("PATH", "/usr/bin:/bin"),
            "HOME": str(home),
            "XDG_CONFIG_HOME": str(home / ".config"),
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
        output = open(home / "output.txt", "w")
        tracker = subprocess.Popen([binary], cwd=home / "work", stdout=output, stderr=subprocess.STDOUT,
                                   env=dict(environment, QT_QPA_PLATFORM="xcb",
                                            QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1"))
        processes.append(tracker)

        def application():
            desktop = pyatspi.Registry.getDesktop(0)
            for index in range(desktop.childCount):
                candidate = desktop.getChildAtIndex(index)
                if candidate is not None and candidate.get_process_id() == tracker.pid:
                    return candidate
            return None

        app = wait_for("the tracker on the accessibility bus", application)

        def find(condition):
            return next((node for node in nodes(app) if condition(node)), None)

        def clock():
            return find(lambda node: node.getRole() == pyatspi.ROLE_LABEL and CLOCK.match(node.name or ""))

        worked = wait_for("the time worked, readable", clock)
        expect(text_of(worked) == "00:00:00", "the time worked reads %r" % text_of(worked))
        expect(find(lambda node: node.getRole() == pyatspi.ROLE_LABEL and node.name == "Ready to start working"),
               "the status line cannot be read")
        progress = find(lambda node: node.getRole() == pyatspi.ROLE_PROGRESS_BAR)
        expect(progress is not None and progress.queryValue().currentValue == 0,
               "the work day's progress cannot be read")

        start = wait_for("the Start button", lambda: find(
            lambda node: node.getRole() == pyatspi.ROLE_PUSH_BUTTON and node.name == "Start"))
        start.queryAction().doAction(0)
        wait_for("the status after Start", lambda: find(
            lambda node: node.getRole() == pyatspi.ROLE_LABEL and node.name == "Currently working"))
        # The status line is a status bar that says its text, not a frame that readers take for a
        # window of its own.
        status = find(lambda node: node.getRole() == pyatspi.ROLE_STATUS_BAR)
        expect(status is not None and status.name == "Currently working",
               "the status line is no status bar saying what it shows")
        expect(find(lambda node: node.getRole() == pyatspi.ROLE_FRAME and node != app.getChildAtIndex(0)) is None,
               "a part of the window reads as a frame")
        # The time worked is read anew each time it is asked for, though not announced each second.
        wait_for("the time worked, counting", lambda: text_of(clock()) != "00:00:00", PATIENCE_S)
    finally:
        for process in reversed(processes):
            process.terminate()
            try:
                process.wait(timeout=10)
            except subprocess.TimeoutExpired:
                process.kill()
        shutil.rmtree(home, ignore_errors=True)


if __name__ == "__main__":
    main()
