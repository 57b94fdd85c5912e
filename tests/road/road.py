#!/usr/bin/env python3
"""The road test: the console of this build, as a user starts it, under a virtual X server of its
own, against the test controller run as a process of its own. See README.md beside this file.

Each walk is a list of steps; each step acts as a user does and checks what the window shows,
what the controller recorded and what the local data folder holds. A step on KNOWN_FAULTS that
fails is reported as a known fault (its open issue names the fault); any other failed step fails
the test. A screenshot of the screen after each step lands in the output folder.

  road.py --console <morv_console> --controller <morv_test_controller> --output <folder>
          --work <folder> [--walk offline|online|failures ...]
"""

import argparse
import hashlib
import json
import os
import pathlib
import shutil
import socket
import subprocess
import sys
import tempfile
import threading
import urllib.request

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
from roadlib import (Console, Controller, Road, StepFailed, VirtualScreen, check,  # noqa: E402
                     wait_until)

# The steps that fail today on a fault an open issue names, with why. Take a step off the list
# when its fix lands: a step on the list that passes is reported as such.
KNOWN_FAULTS = {
}

SITE_NAME = "Road Test Site"
ZONE_GROUP = "Road Group"
DEVICE_TYPE = "Display Zone Controller"


# ---------------------------------------------------------------------------------------------
# What the walks share


def stored_files(local_data):
    """Every stored system's files and their digests (the instance locks left out)."""
    systems = pathlib.Path(local_data) / "systems"
    found = {}
    if systems.exists():
        for path in sorted(systems.rglob("*")):
            if path.is_file():
                found[str(path.relative_to(systems))] = hashlib.sha256(path.read_bytes()).hexdigest()
    return found


def stored_systems(local_data):
    systems = pathlib.Path(local_data) / "systems"
    return sorted(p.name for p in systems.iterdir()) if systems.exists() else []


def free_loopback_port():
    """A loopback port where nothing listens (bound, then let go)."""
    with socket.socket() as probe:
        probe.bind(("127.0.0.1", 0))
        return probe.getsockname()[1]


def nav_path(tree, label):
    """The navigation tree's cell path of the item labelled `label` ("6/1")."""
    navigation = tree.one(name="TabMain")
    check(navigation is not None, "the system window shows no navigation")

    def find(items, prefix):
        for i, item in enumerate(items):
            path = prefix + [str(i)]
            if item["text"].strip() == label:
                return "/".join(path)
            deeper = find(item.get("children", []), path)
            if deeper:
                return deeper
        return None

    path = find(navigation.get("tree", []), [])
    check(path is not None, f"the navigation has no item '{label}'")
    return navigation["id"], path


def go_to(process, label, page_widget):
    """Opens a page through the navigation, as a user clicks it; waits for one of its widgets."""
    navigation, path = nav_path(process.tree(), label)
    process.ask(f"click {navigation} {path}")
    return wait_until(f"the {label} page", lambda: (lambda t: t if t.one(name=page_widget) else None)(process.tree()))


def error_text(tree):
    """What the window's error bar says, if it shows one."""
    bar = tree.one(name="ErrorText")
    return bar["text"] if bar and bar["text"].strip() else None


def check_on_screen(tree):
    """Every window the console shows fits the 1280x800 screen, as a user must be able to reach it."""
    for window in tree.windows:
        x, y, w, h = window["geometry"]
        check(w > 0 and h > 0 and x >= 0 and y >= 0 and x + w <= 1280 and y + h <= 800,
              f"the window '{window.get('title') or window['name']}' lies off the screen: {window['geometry']}")


def grid_rows(tree, name):
    grid = tree.one(name=name)
    return grid["rows"] if grid else None


def loaded_rows(tree, name):
    """The rows of an enabled grid none of whose rows says it is loading; None until then."""
    grid = tree.one(name=name)
    if not grid or not grid.get("enabled") or not grid["rows"] or any("Loading…" in row for row in grid["rows"]):
        return None
    return grid["rows"]


def tree_of(process):
    return lambda: process.tree()



SOAP_CHANGE = ("<UpdateData", "<DeleteData")


def after(requests, seq):
    return [r for r in requests if r.get("seq", 0) > seq]


def parameter_texts(request):
    return [p.get("text") or "" for p in request.get("parameters") or []]


def change_commands(requests):
    """The save's change commands: one UpdateData or DeleteData per changed object."""
    return [text for r in requests if r.get("soapOperation") == "RunSpecialCommand"
            for text in parameter_texts(r) if text.lstrip().startswith(SOAP_CHANGE)]


def posts_of_configuration(requests):
    return [r for r in requests if r.get("method") == "POST" and r.get("path") == "/data/"]


def served_site(controller):
    """The site as the controller serves it (this test's own read, on loopback)."""
    with urllib.request.urlopen(f"http://127.0.0.1:{controller.port}/data/", timeout=30) as answer:
        return json.loads(answer.read())


def status_lines(tree):
    """The lines the status bar shows."""
    label = tree.one(name="Message", within=tree.one(name="StatusFadeBox")) if tree.one(name="StatusFadeBox") else None
    return {line.strip() for line in (label or {}).get("text", "").splitlines()}


def connecting_text(text):
    """Whether a text is the one that says the console connects, while it waits."""
    return text.startswith("Connecting to the controller at ")


def catch_step(probe):
    """probe()'s value, or None where it failed."""
    try:
        return probe()
    except StepFailed:
        return None


def last_seq(controller):
    requests = controller.requests()
    return requests[-1]["seq"] if requests else 0


class OnlineWalks:
    """The walks that need the test controller (mixed into Walks)."""

    def open_online(self, console, controller, state):
        address = f"127.0.0.1:{controller.port}"
        started = console.start(f"wqr:{address}")
        self.road.current = console.process(started.pid)
        process, tree = console.window_where(
            "the online system's window", lambda t: t.one(name="NavigationPane") is not None
            and (t.one(name="LblSystemName") or {}).get("text") or error_text(t))
        self.road.current = process
        state["system"] = process
        return process, tree

    def press_save(self, process, what, outcome):
        """Presses Save and waits for outcome(tree). The pre-save check's warnings ("… Continue?")
        are answered Yes, as the user who means to save does (the fixture site holds an action
        without its event and a station without its CobraNet address); the questions asked are
        kept in self.asked."""
        process.ask(f"click {process.tree().one(name='BtnSave')['id']}")

        def probe():
            tree = process.tree()
            yes = tree.one(name="PrimaryButton", text="Yes")
            question = next((t for t in tree.texts() if t.rstrip().endswith("Continue?")), None)
            self.statuses.update(status_lines(tree))
            if yes and question:
                self.asked.append(question)
                process.ask(f"click {yes['id']}")
                wait_until("the answered question to close", lambda: not any(
                    n["id"] == yes["id"] for n in process.tree().find(name="PrimaryButton")))
                return None
            return outcome(tree)
        return wait_until(what, probe)

    def save_and_wait(self, process, controller, since):
        """Presses Save; waits for the save's last message (the user log line the save ends with)
        or an error (other than one an earlier save left in the error bar)."""
        earlier = error_text(process.tree())

        def outcome(tree):
            said = error_text(tree)
            return (said if said and said != earlier else None) or next(
                (r for r in after(controller.requests(), since) if r.get("soapOperation") == "SaveUserLogAction"), None)
        return self.press_save(process, "the save to end or show an error", outcome)

    def online(self):
        console, data = self.console("online")
        controller = self.controller("online")
        state = {}
        edited = "Road Edit"

        def open_site():
            process, tree = self.open_online(console, controller, state)
            check(error_text(tree) is None, f"the online window opened with an error: {error_text(tree)}")
            name = tree.one(name="LblSystemName")["text"]
            check(name == "Main & <hall>", f"the window names the system '{name}', not the fixture site's 'Main & <hall>'")
            check_on_screen(tree)

        def sign_in():
            process = state["system"]
            process.ask(f"click {process.tree().one(name='LoginButton')['id']}")
            tree = wait_until("the sign-in dialog", lambda: (lambda t: t if t.one(name="userNameTextBox") else None)(process.tree()))
            process.ask(f"type {tree.one(name='userNameTextBox')['id']} installer")
            process.ask(f"type {tree.one(name='passwordTextBox')['id']} road")
            process.ask(f"click {tree.one(name='PrimaryButton')['id']}")
            user = wait_until("the signed-in user in the header", lambda: process.tree().one(name="UserName"))
            check(user["text"] == "installer", f"the header names the user '{user['text']}'")
            logins = [r for r in controller.requests() if r.get("soapOperation") == "Login"]
            check(logins and "installer" in parameter_texts(logins[-1]), "the controller received no sign-in of 'installer'")

        def site_loads():
            process = state["system"]
            tree = process.tree()
            status = tree.one(name="LblSystemStatus")["text"]
            check(status == "(Online)", f"the header says {status} while the controller answers")
            tree = go_to(process, "Zone Groups", "GrdZoneGroups")
            state["groups"] = groups = grid_rows(tree, "GrdZoneGroups")
            check(groups, "the zone groups page lists none")
            check(error_text(tree) is None, f"the loaded site shows an error: {error_text(tree)}")

        def every_device():
            # Every device the controller serves arrives: listed, or (one that belongs to another
            # device, which the list leaves out) named in the note below the list.
            tree = go_to(state["system"], "Devices", "GrdDevices")
            state["devices"] = devices = grid_rows(tree, "GrdDevices")
            served = sorted(d.get("Description") or "" for d in served_site(controller).get("Devices") or [])
            note = (tree.one(name="TxtUnlistedDevices") or {}).get("text") or ""
            prefix = "Not listed, as they belong to another device: "
            noted = [entry.split(", of ")[0] for entry in note[len(prefix):].rstrip(".").split("; ")] if note.startswith(prefix) else []
            shown = sorted([d[1] for d in devices] + noted)
            check(len(served) == 6, f"the fixture site serves {len(served)} devices, not six")
            check(shown == served, f"the devices page lists {[d[1] for d in devices]} and names {noted} below, "
                  f"not the served {served}")

        def edit_zone_group():
            go_to(state["system"], "Zone Groups", "GrdZoneGroups")
            process = state["system"]
            tree = process.tree()
            grid = tree.one(name="GrdZoneGroups")
            process.ask(f"select {grid['id']} 0")
            field = wait_until("the zone group's form", lambda: (lambda f: f if f and f["text"] == state["groups"][0][1] else None)(
                process.tree().one(name="Description", cls="QLineEdit")))
            process.ask(f"type {field['id']} {edited}")
            process.ask(f"key {field['id']} Tab")
            rows = wait_until("the edit in the list", lambda: (lambda r: r if r and r[0][1] == edited else None)(
                grid_rows(process.tree(), "GrdZoneGroups")))
            expected = [[edited] + g[2:] for g in state["groups"][:1]] + [g[1:] for g in state["groups"][1:]]
            check([r[1:] for r in rows] == expected, f"the edit changed more than the description: {rows}, was {state['groups']}")

        def save():
            process = state["system"]
            since = last_seq(controller)
            outcome = self.save_and_wait(process, controller, since)
            check(not isinstance(outcome, str), f"the save showed: {outcome}")
            sent = after(controller.requests(), since)
            posts = posts_of_configuration(sent)
            check(len(posts) == 1 and edited in (posts[0].get("body") or ""), "the configuration post lacks the edit")
            changes = change_commands(sent)
            check(len(changes) == 1 and edited in changes[0],
                  f"the save sent {len(changes)} change commands, not the one zone group's: "
                  + "; ".join(c.split("\n")[1].strip()[:60] if "\n" in c else c[:60] for c in changes[:8]))
            rows = grid_rows(process.tree(), "GrdZoneGroups")
            check([r[2] for r in rows] == [g[2] for g in state["groups"]], f"the save changed the zone groups' members: {rows}")
            check(error_text(process.tree()) is None, f"the save showed: {error_text(process.tree())}")

        def save_says_done():
            # A save says how it ended: "Done." once everything reached the controller.
            process = state["system"]
            check(error_text(process.tree()) is None, f"the save showed: {error_text(process.tree())}")
            # The status bar shows the save's messages a line each, newest first, and fades a few
            # seconds after the last: "Done." may have come while the save was watched. (The bound
            # keeps a text that never comes from costing the full minute.)
            wait_until("the save's 'Done.'", lambda: "Done." in self.statuses.union(status_lines(process.tree())), patience=20)

        def feed_lights_zone():
            process = state["system"]
            go_to(process, "Announcements", "ZoneMonitors")

            def zone_panel():
                tree = process.tree()
                return next((n for n in tree.find(within=tree.one(name="ZoneMonitors")) if n.get("tiles")), None)
            panel = wait_until("the announcements page's zone tiles", zone_panel)
            tile = panel["tiles"][0]
            check(tile["name"].strip().isdigit(), f"the first zone tile is named '{tile['name']}', not by its zone number")
            zone = int(tile["name"].strip())
            record = {"AnnouncementID": 9001, "Status": 0, "ZoneList": [zone], "RequestedZoneList": [zone], "AnnouncementClass": 1}
            controller.command(f"publish announcement AnnouncementMessageReceived {json.dumps([record])}")

            def lit():
                panels = [n for n in process.tree().all() if "tiles" in n]
                tiles = [t for p in panels for t in p["tiles"] if t["name"] == tile["name"]]
                return tiles and tiles[0]["background"] != tile["background"] and tiles[0]
            now = wait_until(f"zone tile {zone} to light", lit)
            check("9001" in now["comments"], f"the lit tile's tooltip does not name the announcement: {now['comments']!r}")

        def post_refused():
            process = state["system"]
            tree = go_to(process, "Zone Groups", "GrdZoneGroups")
            process.ask(f"select {tree.one(name='GrdZoneGroups')['id']} 0")
            field = wait_until("the zone group's form", lambda: process.tree().one(name="Description", cls="QLineEdit"))
            process.ask(f"type {field['id']} Road Refused")
            process.ask(f"key {field['id']} Tab")
            wait_until("the second edit in the list", lambda: (lambda r: r and r[0][1] == "Road Refused")(grid_rows(process.tree(), "GrdZoneGroups")))
            controller.command("fail /data/ 500")
            since = last_seq(controller)
            said = self.press_save(process, "the refused save's error", error_text)
            sent = after(controller.requests(), since)
            if not posts_of_configuration(sent):
                controller.command("clear")
                raise StepFailed(f"the save never posted the configuration; it showed: {said}")
            check(not change_commands(sent), "change commands went out although the configuration was refused")
            # Nothing was marked clean: the next save sends the change again.
            controller.command("clear")
            since = last_seq(controller)
            outcome = self.save_and_wait(process, controller, since)
            resent = after(controller.requests(), since)
            check(any("Road Refused" in c for c in change_commands(resent)),
                  f"after a refused post the next save did not send the change again ({outcome if isinstance(outcome, str) else 'no error'})")

        def close_writes_local_copy():
            # A save that did not go through leaves changes: the close asks, and is told yes.
            self.close_window(state["system"], confirm=True)
            stored = stored_systems(data)
            check(len(stored) == 1, f"after the online session the data folder holds {stored}")

        def local_copy_keeps_site():
            served = served_site(controller)
            morv = next((data / "systems").glob("*/morv.json"), None)
            check(morv is not None, f"no local copy was written: the data folder holds {stored_files(data)}")
            stored = json.loads(morv.read_text())

            def units(site):
                return {d.get("ID"): (d.get("Type"), len(d.get("SubUnits") or []), len(d.get("Zones") or []))
                        for d in site.get("Devices") or []}
            lost = {i: (u, units(stored).get(i)) for i, u in units(served).items() if units(stored).get(i) != u}
            check(not lost, f"the local copy differs from the served site in devices (type, sub-units, zones): {lost}")

        def reopen_unchanged():
            # The stored copy, opened as the start page opens it, looked at and closed: no byte changes.
            uid = stored_systems(data)[0]
            before = stored_files(data)
            check(any(k.endswith("/morv.json") for k in before), "there is no local copy to open")
            started = console.start(f"wqr:{uid}")
            self.road.current = console.process(started.pid)
            process, tree = self.system_window(console)
            check(tree.one(name="LblSystemName")["text"] == "Main & <hall>",
                  f"the stored copy opens as '{tree.one(name='LblSystemName')['text']}'")
            self.close_window(process)
            after_close = stored_files(data)
            # Offline, a picture the site names but the folder lacks is read as a new, empty file
            # in images/ (the local store's rule for a missing file); nothing else may change.
            empty = hashlib.sha256(b"").hexdigest()
            created = {k for k in set(after_close) - set(before) if "/images/" in k and after_close[k] == empty}
            changed = sorted(k for k in (set(after_close) | set(before)) - created if after_close.get(k) != before.get(k))
            check(not changed, f"opening and closing the stored copy with no edit rewrote {changed}")

        self.road.run_walk("online", [
            ("open", open_site, True),
            ("sign-in", sign_in, True),
            ("site-loads", site_loads, True),
            ("every-device", every_device, False),
            ("feed-lights-zone", feed_lights_zone, False),
            ("edit-zone-group", edit_zone_group, True),
            ("save", save, False),
            ("save-says-done", save_says_done, False),
            ("post-refused", post_refused, False),
            ("close", close_writes_local_copy, True),
            ("local-copy-keeps-site", local_copy_keeps_site, False),
            ("reopen-unchanged", reopen_unchanged, False),
            ("sanitizers", lambda: self.sanitizers_quiet(console), False),
        ])

    def dropped(self):
        """A load whose configuration reads the controller holds and then drops, with no local
        copy: the console says that the system could not be loaded, and opens no empty system."""
        console, data = self.console("dropped")
        controller = self.controller("dropped")

        def load_dropped():
            # Every read of the configuration is held, then dropped, resends too: the identifier
            # look-up's (whose answer the load would take) and then the load's own.
            controller.command("holddrop /data/ 1000 always")
            since = last_seq(controller)
            started = console.start(f"wqr:127.0.0.1:{controller.port}")
            self.road.current = console.process(started.pid)
            process, tree = console.window_where(
                "a message that the system could not be loaded, or a system's window", lambda t: t.one(name="NavigationPane")
                or any("could not be loaded" in text for text in t.texts()))
            self.road.current = process
            reads = [r for r in after(controller.requests(), since) if r.get("method") == "GET" and r.get("path") == "/data/"]
            check(len(reads) >= 2, f"the configuration was read {len(reads)} times: the hold did not reach the load")
            check(tree.one(name="NavigationPane") is None,
                  f"a system window opened after the failed load, named {(tree.one(name='LblSystemName') or {}).get('text')!r}"
                  f" and saying {error_text(tree)!r}")
            # With no local copy there is nothing to show or to save: the start page stays.
            check(tree.one(name="BtnAddOfflineDevice") is not None, "the start page is gone after the failed load")
            check(not stored_systems(data), f"the failed load added {stored_systems(data)}")
            check(not grid_rows(tree, "GrdOfflineSystems"), f"the start page lists {grid_rows(tree, 'GrdOfflineSystems')}")

        self.road.run_walk("dropped", [
            ("load-dropped", load_dropped, False),
            ("sanitizers", lambda: self.sanitizers_quiet(console), False),
        ])

    def held(self):
        """An activation whose look-up the controller holds: a window says at once that it is
        connecting; when the connection then drops, the start page stays and no system is added."""
        console, data = self.console("held")
        controller = self.controller("held")
        state = {}
        address = f"127.0.0.1:{controller.port}"

        def start_page():
            state["page"] = self.start_page(console)
            state["before"] = stored_systems(data)

        def connecting():
            # Every read is held (the console's HTTP client sends a dropped request again).
            controller.command("hold /data/ always")
            since = last_seq(controller)
            console.start(f"wqr:{address}")
            wait_until("the held look-up", lambda: any(r.get("path") == "/data/" for r in after(controller.requests(), since)))
            # The look-up cannot end while it is held: a window must say what is going on. (The
            # bound is no deadline of the console's: it keeps a window that never comes from
            # costing the full minute.)
            process, tree = console.window_where(
                f"a window saying it connects to {address}", lambda t: any(
                    address in text and "connect" in text.lower() for text in t.texts()), patience=10)
            self.road.current = process

        def dropped():
            # The controller drops each read from now on: the look-up's, its resend, and those of
            # the start page's own attempt once the look-up has failed.
            before = state["before"]

            def failed():
                controller.command("release")
                # A message naming the address other than the one saying that it connects.
                return console.window_where(
                    f"a message naming {address}", lambda t: any(address in text and not connecting_text(text) for text in t.texts())
                    or t.one(name="NavigationPane") is not None, patience=0.5)
            process, tree = wait_until(f"a message naming {address}", lambda: catch_step(failed))
            controller.command("clear")
            self.road.current = process
            if tree.one(name="NavigationPane") is not None:
                shown = wait_until("the system window's message or name", lambda: (lambda t: error_text(t)
                                   or (t.one(name="LblSystemName") or {}).get("text"))(process.tree()))
                raise StepFailed(f"a system window opened instead of the start page, showing {shown!r}")
            check(tree.one(name="BtnAddOfflineDevice") is not None, "the start page is gone")
            check(stored_systems(data) == before, "the failed activation added a system")

        self.road.run_walk("held", [
            ("start-page", start_page, True),
            ("connecting", connecting, False),
            ("dropped", dropped, False),
            ("sanitizers", lambda: self.sanitizers_quiet(console), False),
        ])


class Walks(OnlineWalks):
    def __init__(self, arguments, road, screen, name):
        self.arguments = arguments
        self.road = road
        self.screen = screen
        self.work = pathlib.Path(arguments.work)
        # The hook's socket paths must stay short (a Unix socket path holds 107 bytes).
        self.hooks = pathlib.Path(tempfile.mkdtemp(prefix=f"morv-road-{name}-"))
        self.consoles = []
        self.controllers = []
        self.asked = []
        self.statuses = set()  # every line the status bar showed while a save was watched

    def console(self, name):
        data = self.work / name / "data"
        shutil.rmtree(data.parent, ignore_errors=True)
        data.mkdir(parents=True)
        console = Console(self.arguments.console, self.screen.display, data, self.hooks / name,
                          self.arguments.output_path / f"console-{name}.log")
        self.consoles.append(console)
        return console, data

    def controller(self, name, site="small"):
        controller = Controller(self.arguments.controller, site, self.work / f"{name}-requests.jsonl",
                                self.arguments.output_path / f"controller-{name}.log")
        self.controllers.append(controller)
        return controller

    def stop(self):
        for console in self.consoles:
            console.stop_all()
        for controller in self.controllers:
            controller.stop()
        shutil.rmtree(self.hooks, ignore_errors=True)

    # -----------------------------------------------------------------------------------------
    # Helpers of the walks

    def start_page(self, console, *arguments):
        """Starts a console process and waits for its start page."""
        started = console.start(*arguments)
        process = console.process(started.pid)
        self.road.current = process
        wait_until("the start page", lambda: process.tree().one(name="BtnAddOfflineDevice"))
        wait_until("the start page's lists", lambda: process.tree().one(name="GrdOfflineSystems"))
        return process

    def system_window(self, console):
        """Waits for a console process other than those given to show a system's window."""
        process, tree = console.window_where(
            "a system window", lambda t: t.one(name="NavigationPane") is not None
            and (t.one(name="LblSystemName") or {}).get("text"))
        self.road.current = process
        return process, tree

    def close_window(self, process, confirm=False):
        """Closes the process's window as its close box does and waits for the process to end;
        with `confirm`, says yes when asked whether to close with unsaved changes."""
        window = process.tree().window(name="AppWindow")
        check(window is not None, "the console shows no window to close")
        process.ask(f"close {window['id']}")

        def ended_or_asked():
            if not process.alive():
                return "ended"
            try:
                tree = process.tree()
            except (OSError, StepFailed):
                return None
            question = tree.one(name="PrimaryButton", text="Yes")
            return question if question and confirm else None
        outcome = wait_until("the console to end after its window closed", ended_or_asked)
        if outcome != "ended":
            # Unsaved changes: close without saving, as the question offers.
            process.ask(f"click {outcome['id']}")
            wait_until("the console to end after its window closed", lambda: not process.alive())

    def sanitizers_quiet(self, console):
        reports = console.sanitizer_reports()
        check(not reports, "sanitizer report in the console's log: " + "; ".join(reports[:3]))

    # -----------------------------------------------------------------------------------------
    # offline: start page -> add offline system -> open -> add a device and a zone group -> save
    # -> close -> start again -> reopen; a second open-and-close changes no byte

    def offline(self):
        console, data = self.console("offline")
        state = {}

        def start_page():
            state["page"] = page = self.start_page(console)
            tree = page.tree()
            check(grid_rows(tree, "GrdOfflineSystems") == [], "a fresh data folder lists offline systems")
            check_on_screen(tree)

        def add_dialog():
            page = state["page"]
            page.ask(f"click {page.tree().one(name='BtnAddOfflineDevice')['id']}")
            wait_until("the add-offline-system dialog", lambda: page.tree().one(name="EdtDescription"))
            check_on_screen(page.tree())

        def dialog_focus():
            # Keyboard users start typing at once: the first field has the focus.
            tree = state["page"].tree()
            dialog = tree.window(name="AddOfflineSystemDialog")
            check(dialog is not None, "the add-offline-system dialog is gone")
            focused = [n["name"] or n["class"] for n in tree.find(within=dialog) if n["focus"]]
            check(focused and focused[0] == "CmbSystemType",
                  f"the dialog opens with the focus on {focused or 'nothing'}, not its first field")

        def add_system():
            page = state["page"]
            tree = page.tree()
            page.ask(f"choose {tree.one(name='CmbSystemType')['id']} WQR Morv Controller")
            page.ask(f"choose {tree.one(name='CmbSoundcardTypes')['id']} None")
            page.ask(f"type {tree.one(name='EdtDescription')['id']} {SITE_NAME}")
            ok = wait_until("the dialog's OK to be enabled",
                            lambda: (lambda b: b if b and b["enabled"] else None)(page.tree().one(name="PrimaryButton", text="OK")))
            page.ask(f"click {ok['id']}")
            rows = wait_until("the new system on the start page", lambda: grid_rows(page.tree(), "GrdOfflineSystems"))
            check(len(rows) == 1 and rows[0][0] == SITE_NAME, f"the offline list shows {rows}, not the one system '{SITE_NAME}'")
            check(len(stored_systems(data)) == 1, f"the data folder holds {stored_systems(data)}, not one system")

        def open_system():
            page = state["page"]
            grid = page.tree().one(name="GrdOfflineSystems")
            page.ask(f"dblclick {grid['id']} 0 0")
            process, tree = self.system_window(console)
            state["system"] = process
            check(tree.one(name="LblSystemName")["text"] == SITE_NAME,
                  f"the system window names '{tree.one(name='LblSystemName')['text']}', not '{SITE_NAME}'")
            check(error_text(tree) is None, f"the system window opened with an error: {error_text(tree)}")
            check_on_screen(tree)

        def add_device():
            process = state["system"]
            tree = go_to(process, "Devices", "GrdDevices")
            before = len(grid_rows(tree, "GrdDevices"))
            process.ask(f"click {tree.one(name='BtnAddNewDevice')['id']}")
            tree = wait_until("the device type dialog", lambda: (lambda t: t if t.one(name="grdDeviceTypes") else None)(process.tree()))
            types = tree.one(name="grdDeviceTypes")
            row = next((i for i, r in enumerate(types["rows"]) if r and r[0] == DEVICE_TYPE), None)
            check(row is not None, f"the device type dialog offers no '{DEVICE_TYPE}'")
            process.ask(f"dblclick {types['id']} {row} 2")
            editor = wait_until("the count's editor", lambda: process.tree().one(name="DeviceNumBox"))
            process.ask(f"type {editor['id']} 1")
            number = wait_until("the typed count", lambda: (lambda n: n if n and n["text"] == "1" else None)(process.tree().one(name="DeviceNumBox")))
            process.ask(f"key {number['id']} Return")
            ok = wait_until("the dialog's OK to be enabled",
                            lambda: (lambda b: b if b and b["enabled"] else None)(process.tree().one(name="PrimaryButton", text="OK")))
            process.ask(f"click {ok['id']}")
            rows = wait_until("the new device in the list",
                              lambda: (lambda r: r if r is not None and len(r) > before else None)(grid_rows(process.tree(), "GrdDevices")))
            check(len(rows) == before + 1 and rows[-1][0] == DEVICE_TYPE, f"the devices list shows {rows}")
            state["device"] = rows[-1][1]

        def add_zone_group():
            process = state["system"]
            tree = go_to(process, "Zone Groups", "GrdZoneGroups")
            before = len(grid_rows(tree, "GrdZoneGroups"))
            process.ask(f"click {tree.one(name='btnAddZoneGroup')['id']}")
            tree = wait_until("the new zone group's form", lambda: (lambda t: t if len(grid_rows(t, "GrdZoneGroups")) > before
                                                                     and t.one(name="Description", cls="QLineEdit") else None)(process.tree()))
            description = tree.one(name="Description", cls="QLineEdit")
            process.ask(f"type {description['id']} {ZONE_GROUP}")
            process.ask(f"key {description['id']} Tab")
            picker = tree.one(name="ZonePicker")
            zone = next((i for i, r in enumerate(picker["rows"]) if r and ":" in r[0]), None)
            check(zone is not None, f"the zone picker offers no zone of the new device: {picker['rows']}")
            state["zone"] = int(picker["rows"][zone][0].split(":")[0])
            process.ask(f"select {picker['id']} {zone}")
            process.ask(f"key {picker['id']} Space")
            rows = wait_until("the zone group's description and zone in the list", lambda: (lambda r: r if r and any(
                row[1] == ZONE_GROUP and row[2] == "1" for row in r) else None)(grid_rows(process.tree(), "GrdZoneGroups")))
            check(len(rows) == before + 1, f"the zone groups list shows {rows}")

        def save():
            process = state["system"]
            process.ask(f"click {process.tree().one(name='BtnSave')['id']}")
            morv = next((data / "systems").glob("*/morv.json"))
            # The save either writes the edits or says why not.
            outcome = wait_until("the save to write the edits or show an error", lambda: error_text(process.tree())
                                 or (ZONE_GROUP in morv.read_text(errors="replace") and "written"))
            check(outcome == "written", f"the save showed: {outcome}")
            check(error_text(process.tree()) is None, f"the save showed: {error_text(process.tree())}")

        def close():
            self.close_window(state["system"])
            self.road.current = state["page"]
            self.close_window(state["page"])
            state["stored"] = stored_files(data)
            stored = json.loads(next((data / "systems").glob("*/morv.json")).read_text())
            zone = state["zone"]
            groups = [g for g in stored.get("ZoneGroups", []) if g.get("Description") == ZONE_GROUP]
            check(groups and groups[0].get("ZoneNumbers") == [zone],
                  f"the stored zone groups lack '{ZONE_GROUP}' with zone {zone}: {stored.get('ZoneGroups')}")
            devices = [d for d in stored.get("Devices", []) if any(z.get("Number") == zone for z in d.get("Zones", []))]
            check(len(devices) == 1, f"the stored devices lack the new device of zone {zone}")

        def start_again():
            state["page"] = page = self.start_page(console)
            # The system is listed at once from its folder, saying it is loading; it can be opened
            # once the page is enabled again.
            rows = wait_until("the stored system on the start page", lambda: loaded_rows(page.tree(), "GrdOfflineSystems"))
            check([r[0] for r in rows] == [SITE_NAME], f"the offline list shows {rows}, not the one system '{SITE_NAME}'")

        def reopen():
            page = state["page"]
            page.ask(f"dblclick {page.tree().one(name='GrdOfflineSystems')['id']} 0 0")
            process, tree = self.system_window(console)
            state["system"] = process
            check(error_text(tree) is None, f"the system window opened with an error: {error_text(tree)}")
            devices = grid_rows(go_to(process, "Devices", "GrdDevices"), "GrdDevices")
            check(any(r[1] == state["device"] for r in devices), f"the devices list lacks {state['device']}: {devices}")
            groups = grid_rows(go_to(process, "Zone Groups", "GrdZoneGroups"), "GrdZoneGroups")
            check(any(r[1] == ZONE_GROUP and r[2] == "1" for r in groups), f"the zone groups list lacks '{ZONE_GROUP}' with its zone: {groups}")

        def close_unchanged():
            self.close_window(state["system"])
            self.road.current = state["page"]
            self.close_window(state["page"])
            after = stored_files(data)
            changed = sorted(k for k in set(after) | set(state["stored"]) if after.get(k) != state["stored"].get(k))
            sizes = {k: (data / "systems" / k).stat().st_size if (data / "systems" / k).exists() else None for k in changed}
            check(not changed, f"an open and close with no edit rewrote {sizes}")

        self.road.run_walk("offline", [
            ("start-page", start_page, True),
            ("add-dialog", add_dialog, True),
            ("dialog-focus", dialog_focus, False),
            ("add-system", add_system, True),
            ("open", open_system, True),
            ("add-device", add_device, True),
            ("add-zone-group", add_zone_group, True),
            ("save", save, False),
            ("close", close, True),
            ("start-again", start_again, True),
            ("reopen", reopen, True),
            ("close-unchanged", close_unchanged, False),
            ("sanitizers", lambda: self.sanitizers_quiet(console), False),
        ])

    # -----------------------------------------------------------------------------------------
    # failures: an address where nothing listens; (with the controller) a held activation, a load
    # held then dropped, a refused post

    def unanswered(self):
        console, data = self.console("unanswered")
        state = {}
        port = free_loopback_port()
        address = f"127.0.0.1:{port}"

        def start_page():
            state["page"] = self.start_page(console)

        def activate():
            # A second process forwards the activation to the running one, as the desktop does.
            before = stored_systems(data)
            forwarder = console.start(f"wqr:{address}")
            # Whichever comes first: a message naming the address (other than the one saying that
            # it connects), or a system's window.
            process, tree = console.window_where(
                f"a message naming {address}", lambda t: any(address in text and not connecting_text(text) for text in t.texts())
                or t.one(name="NavigationPane") is not None)
            self.road.current = process
            if tree.one(name="NavigationPane") is not None:
                said = wait_until("the system window's message", lambda: error_text(process.tree()))
                raise StepFailed(f"a system window opened instead of the start page, saying {said!r}")
            check(tree.one(name="BtnAddOfflineDevice") is not None,
                  f"the start page is gone; the window shows {[t for t in tree.texts() if address in t]}")
            check(stored_systems(data) == before, f"a failed activation added {sorted(set(stored_systems(data)) - set(before))}")
            rows = grid_rows(tree, "GrdOfflineSystems") or []
            check(not rows, f"a failed activation lists {rows} on the start page")
            # The process that forwarded the activation ends once the running one has it; until
            # then it is one of the console's processes and has no window of its own to close.
            try:
                forwarder.wait(timeout=60)
            except subprocess.TimeoutExpired:
                raise StepFailed("the process that forwarded the activation did not end")

        def restart_lists_nothing():
            for process in console.live():
                self.close_window(process)
            page = self.start_page(console)
            rows = grid_rows(page.tree(), "GrdOfflineSystems")
            check(not rows, f"after a failed activation the start page lists {rows}")

        self.road.run_walk("unanswered", [
            ("start-page", start_page, True),
            ("activate", activate, False),
            ("restart", restart_lists_nothing, False),
            ("sanitizers", lambda: self.sanitizers_quiet(console), False),
        ])



def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--console", required=True)
    parser.add_argument("--controller", required=True)
    parser.add_argument("--output", required=True)
    parser.add_argument("--work", required=True)
    parser.add_argument("--results", help="where to write a GoogleTest-style XML report of the steps")
    parser.add_argument("--walk", action="append", choices=["offline", "online", "dropped", "unanswered", "held"])
    arguments = parser.parse_args()
    arguments.output_path = pathlib.Path(arguments.output)
    shutil.rmtree(arguments.output_path, ignore_errors=True)
    arguments.output_path.mkdir(parents=True)
    # The sanitizers as the test run sets them, without strict string checks: the X keyboard
    # library reads strings that are not terminated, and the console would stop on its first key.
    source = pathlib.Path(__file__).resolve().parents[2]
    os.environ["ASAN_OPTIONS"] = ":".join(
        o for o in os.environ.get("ASAN_OPTIONS", "detect_leaks=1:abort_on_error=0").split(":") if not o.startswith("strict_string_checks"))
    os.environ.setdefault("LSAN_OPTIONS", f"suppressions={source}/tests/support/lsan.supp:print_suppressions=0")
    os.environ.setdefault("UBSAN_OPTIONS", "print_stacktrace=1:halt_on_error=1")

    # Each walk on a screen of its own, all at once: the walks share nothing but the programs.
    chosen = arguments.walk or ["offline", "online", "dropped", "unanswered", "held"]
    roads = {name: Road(arguments.output_path, KNOWN_FAULTS) for name in chosen}

    def run(name):
        screen = VirtualScreen(arguments.output_path / f"xvfb-{name}.log")
        walks = Walks(arguments, roads[name], screen, name)
        try:
            getattr(walks, name)()
        except Exception as error:  # the walk could not even start (a program missing)
            roads[name].outcomes.append((name, "start", "failed", f"{type(error).__name__}: {error}"))
        finally:
            walks.stop()
            screen.stop()

    threads = [threading.Thread(target=run, args=(name,)) for name in chosen]
    for thread in threads:
        thread.start()
    for thread in threads:
        thread.join()
    road = Road(arguments.output_path, KNOWN_FAULTS)
    for name in chosen:
        road.outcomes.extend(roads[name].outcomes)
    if arguments.results:
        road.write_report(arguments.results)
    print("\n" + road.summary())
    failed = road.failed()
    print(f"\nroad: {len(failed)} failed, {sum(o[2] == 'known fault' for o in road.outcomes)} known faults, "
          f"screenshots in {arguments.output_path}")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
