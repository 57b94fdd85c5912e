"""What the road test needs to run the console as a user meets it: a virtual X server, the
console's processes seen and driven through their test hook (src/app/testhook/TestHook.h), the
test controller as a process of its own, and steps that report passed, failed or known fault.

Standard library only. Every wait polls what it waits for (a widget, a recorded request, a file)
and gives up after a bound that only keeps a hung console from hanging the test run.
"""

import json
from xml.sax.saxutils import quoteattr
import os
import pathlib
import signal
import socket
import subprocess
import time

# A hung step gives up after this long; a sound step takes a fraction of it.
PATIENCE = 60.0
POLL = 0.1


class StepFailed(Exception):
    pass


def check(condition, message):
    if not condition:
        raise StepFailed(message)


def wait_until(what, probe, patience=PATIENCE):
    """Polls probe() until it returns something true and returns that; fails naming `what`."""
    deadline = time.monotonic() + patience
    while True:
        value = probe()
        if value:
            return value
        if time.monotonic() > deadline:
            raise StepFailed(f"gave up waiting for {what}")
        time.sleep(POLL)


# ---------------------------------------------------------------------------------------------
# The virtual screen


class VirtualScreen:
    """An Xvfb of its own, on the first free display (Xvfb picks it and says so when ready)."""

    def __init__(self, log_path):
        read, write = os.pipe()
        self.log = open(log_path, "w")
        self.process = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write), "-screen", "0", "1280x800x24", "-nolisten", "tcp"],
            pass_fds=(write,), stdout=self.log, stderr=subprocess.STDOUT, start_new_session=True)
        os.close(write)
        with os.fdopen(read) as pipe:
            number = pipe.readline().strip()
        if not number:
            self.process.kill()
            raise RuntimeError(f"Xvfb did not start (see {log_path})")
        self.display = ":" + number

    def stop(self):
        self.process.terminate()
        try:
            self.process.wait(10)
        except subprocess.TimeoutExpired:
            self.process.kill()
        self.log.close()


# ---------------------------------------------------------------------------------------------
# The console's windows, through its test hook


def walk(node):
    yield node
    for child in node.get("children", []):
        yield from walk(child)


class Tree:
    """One answer of `tree`: the visible windows of one console process."""

    def __init__(self, windows):
        self.windows = windows

    def all(self):
        for window in self.windows:
            yield from walk(window)

    def find(self, name=None, cls=None, text=None, contains=None, within=None):
        """Every visible widget that matches all that is given (class by inheritance is not known:
        `cls` is the exact class name)."""
        nodes = walk(within) if within else self.all()
        found = []
        for node in nodes:
            if name is not None and node["name"] != name:
                continue
            if cls is not None and node["class"] != cls:
                continue
            if text is not None and node["text"] != text:
                continue
            if contains is not None and contains not in node["text"]:
                continue
            found.append(node)
        return found

    def one(self, **criteria):
        found = self.find(**criteria)
        return found[0] if found else None

    def texts(self):
        """Every text the windows show, for messages that name what went wrong."""
        return [n["text"] for n in self.all() if n["text"]]

    def window(self, **criteria):
        for window in self.windows:
            if all(window.get(k) == v for k, v in criteria.items()):
                return window
        return None


class ConsoleProcess:
    """One console process, seen through its hook socket."""

    def __init__(self, pid, socket_path):
        self.pid = pid
        self.socket_path = socket_path
        self.connection = None
        self.reader = None

    def _connect(self):
        if self.connection is None:
            self.connection = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
            self.connection.settimeout(PATIENCE)
            self.connection.connect(str(self.socket_path))
            self.reader = self.connection.makefile("r", encoding="utf-8")

    def ask(self, line):
        self._connect()
        self.connection.sendall((line + "\n").encode("utf-8"))
        answer = self.reader.readline()
        if not answer:
            raise StepFailed(f"console {self.pid} closed its hook")
        reply = json.loads(answer)
        if not reply.get("ok"):
            raise StepFailed(f"console {self.pid}: '{line}': {reply.get('error')}")
        return reply

    def tree(self):
        return Tree(self.ask("tree")["windows"])

    def alive(self):
        try:
            os.kill(self.pid, 0)
        except ProcessLookupError:
            return False
        # A zombie of ours counts as gone.
        try:
            with open(f"/proc/{self.pid}/stat") as stat:
                return stat.read().split(") ")[1][0] != "Z"
        except OSError:
            return False

    def close(self):
        if self.connection:
            self.connection.close()
            self.connection = None


class Console:
    """The console as the user starts it, and every process it starts in turn (a system's window
    is a process of its own). Each process's hook socket is console-<pid> in the hook folder."""

    def __init__(self, program, display, local_data, hook_folder, log_path):
        self.program = program
        self.hook_folder = pathlib.Path(hook_folder)
        self.hook_folder.mkdir(parents=True, exist_ok=True)
        self.env = dict(os.environ)
        self.env.update({
            "DISPLAY": display,
            "QT_QPA_PLATFORM": "xcb",
            "MORV_LOCAL_DATA": str(local_data),
            "MORV_TEST_HOOK": str(self.hook_folder),
            # The window opens where a user's would, in a known size.
            "QT_SCALE_FACTOR": "1",
        })
        self.env.pop("WAYLAND_DISPLAY", None)
        self.log_path = log_path
        self.log = open(log_path, "a")
        self.started = []
        self.processes = {}

    def start(self, *arguments):
        """Starts a console process as a user does; returns its Popen."""
        process = subprocess.Popen([self.program, *arguments], env=self.env, stdout=self.log,
                                   stderr=subprocess.STDOUT)
        self.started.append(process)
        return process

    def _scan(self):
        for path in self.hook_folder.glob("console-*"):
            pid = int(path.name.split("-")[1])
            if pid not in self.processes:
                self.processes[pid] = ConsoleProcess(pid, path)
        return [p for p in self.processes.values() if p.alive()]

    def live(self):
        return self._scan()

    def process(self, pid, patience=PATIENCE):
        return wait_until(f"the hook of console {pid}",
                          lambda: next((p for p in self._scan() if p.pid == pid and p.socket_path.exists()), None),
                          patience)

    def window_where(self, what, predicate, patience=PATIENCE):
        """Waits until some live console process shows a tree for which predicate(tree) is true;
        returns (process, tree)."""
        def probe():
            for process in self._scan():
                try:
                    tree = process.tree()
                except (OSError, StepFailed):
                    continue
                if predicate(tree):
                    return (process, tree)
            return None
        return wait_until(what, probe, patience)

    def stop_all(self):
        """Ends every console process this run started (directly or through the start page)."""
        for process in list(self.processes.values()):
            process.close()
            if process.alive():
                try:
                    os.kill(process.pid, signal.SIGTERM)
                except ProcessLookupError:
                    pass
        for started in self.started:
            if started.poll() is None:
                started.terminate()
        deadline = time.monotonic() + 30
        for process in list(self.processes.values()):
            while process.alive() and time.monotonic() < deadline:
                time.sleep(POLL)
            if process.alive():
                os.kill(process.pid, signal.SIGKILL)
        for started in self.started:
            try:
                started.wait(max(0.1, deadline - time.monotonic()))
            except subprocess.TimeoutExpired:
                started.kill()
                started.wait()
        self.processes.clear()
        for path in self.hook_folder.glob("console-*"):
            path.unlink(missing_ok=True)

    def sanitizer_reports(self):
        self.log.flush()
        text = pathlib.Path(self.log_path).read_text(errors="replace")
        marks = ("ERROR: AddressSanitizer", "ERROR: LeakSanitizer", "runtime error:")
        return [line for line in text.splitlines() if any(m in line for m in marks)]


# ---------------------------------------------------------------------------------------------
# The test controller as a process


class Controller:
    """The test controller program: a fixture site on 127.0.0.1, a request log, commands on stdin."""

    def __init__(self, program, site, log_path, stderr_path):
        self.log_path = pathlib.Path(log_path)
        self.stderr = open(stderr_path, "w")
        self.process = subprocess.Popen([program, "--site", site, "--log", str(log_path)],
                                        stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=self.stderr,
                                        text=True, bufsize=1)
        line = self.process.stdout.readline().split()
        if len(line) != 2 or line[0] != "port":
            raise RuntimeError(f"the test controller did not say its port (see {stderr_path})")
        self.port = int(line[1])

    def command(self, line):
        self.process.stdin.write(line + "\n")
        self.process.stdin.flush()
        answer = self.process.stdout.readline().strip()
        if answer != "ok":
            raise StepFailed(f"controller command '{line}': {answer or 'no answer'}")

    def requests(self):
        if not self.log_path.exists():
            return []
        records = []
        for line in self.log_path.read_text(errors="replace").splitlines():
            if line.strip():
                try:
                    records.append(json.loads(line))
                except json.JSONDecodeError:
                    pass  # the line being written
        return records

    def stop(self):
        if self.process.poll() is None:
            try:
                self.process.stdin.close()
            except OSError:
                pass
            try:
                self.process.wait(10)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
        self.stderr.close()


# ---------------------------------------------------------------------------------------------
# Steps


class Road:
    """Runs the walks' steps in order, a screenshot after each, and keeps their outcomes."""

    def __init__(self, output, known_faults):
        self.output = pathlib.Path(output)
        self.output.mkdir(parents=True, exist_ok=True)
        self.known_faults = known_faults
        self.outcomes = []  # (walk, step, outcome, detail)
        self.shots = 0
        self.current = None

    def shoot(self, process, walk_name, step):
        if process is None or not process.alive():
            return
        self.shots += 1
        path = self.output / f"{walk_name}-{self.shots:02d}-{step}.png"
        try:
            process.ask(f"shot {path}")
        except (OSError, StepFailed):
            pass

    def run_walk(self, walk_name, steps):
        """steps: list of (name, function, blocking). A blocking step that fails ends its walk:
        the next steps need what it should have done; a step that only checks does not. A step
        sets self.current to the console process whose screen is shot after it."""
        blocked = None
        for name, function, blocking in steps:
            key = f"{walk_name}/{name}"
            if blocked:
                self.outcomes.append((walk_name, name, "not reached", f"after {blocked}"))
                print(f"  {key}: not reached", flush=True)
                continue
            try:
                function()
                outcome, detail = "passed", ""
            except StepFailed as failure:
                outcome, detail = "failed", str(failure)
            except Exception as error:  # a fault of the driver, or of the console's hook
                outcome, detail = "failed", f"{type(error).__name__}: {error}"
            if outcome == "failed" and key in self.known_faults:
                outcome = "known fault"
                detail = f"{self.known_faults[key]} [{detail}]"
            elif outcome == "passed" and key in self.known_faults:
                detail = "on the known-fault list but passed: take it off the list"
            self.outcomes.append((walk_name, name, outcome, detail))
            print(f"  {key}: {outcome}{': ' + ' '.join(detail.split()) if detail else ''}", flush=True)
            self.shoot(self.current, walk_name, name)
            if outcome != "passed" and blocking:
                blocked = key

    def write_report(self, path):
        """The outcomes as GoogleTest writes its XML report, one test case a step, so that the
        test run's summary (scripts/test-summary) names them: a known fault or a step not reached
        as skipped, with why."""
        path = pathlib.Path(path)
        path.parent.mkdir(parents=True, exist_ok=True)

        def message(text):
            # GoogleTest's spelling of a line break, which the summary reads.
            return quoteattr("tests/road/road.py\n" + text).replace("&#10;", "&#x0A;")
        cases = []
        for walk_name, name, outcome, detail in self.outcomes:
            text = " ".join(detail.split())
            opening = f'    <testcase name={quoteattr(name)} status="run" classname={quoteattr("road." + walk_name)}'
            if outcome == "passed":
                cases.append(opening + "/>")
            elif outcome == "failed":
                cases.append(opening + f">\n      <failure message={message(text)}/>\n    </testcase>")
            else:
                # A known fault by its issue alone, so that steps of one fault go together.
                known = self.known_faults.get(f"{walk_name}/{name}")
                reason = f"known fault: {known}" if outcome == "known fault" and known else f"{outcome}: {text}"
                cases.append(opening + f' result="skipped">\n      <skipped message={message(reason)}/>\n    </testcase>')
        failures = sum(o[2] == "failed" for o in self.outcomes)
        path.write_text('<?xml version="1.0" encoding="UTF-8"?>\n'
                        f'<testsuites tests="{len(cases)}" failures="{failures}" name="road">\n'
                        f'  <testsuite name="road" tests="{len(cases)}" failures="{failures}">\n'
                        + "\n".join(cases) + "\n  </testsuite>\n</testsuites>\n", encoding="utf-8")

    def failed(self):
        return [o for o in self.outcomes if o[2] == "failed"]

    def summary(self):
        lines = []
        for walk_name, name, outcome, detail in self.outcomes:
            detail = " ".join(detail.split())
            if len(detail) > 300:
                detail = detail[:300] + "…"
            lines.append(f"{outcome:12} {walk_name}/{name}{': ' + detail if detail else ''}")
        return "\n".join(lines)
