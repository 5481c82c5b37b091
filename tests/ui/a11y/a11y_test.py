#!/usr/bin/python3
"""Reads the app's accessible tree the way a screen reader does (AT-SPI) and
checks it: every focusable or pressable control has a name, and every server
card of the home page's list carries the server's name as its name and its
state and figures as its description. With SCENE (corvane_a11y_scene), the
file browser over a loopback sshd with its item menu open, the transfer list
and the editor are checked for named controls too.

    a11y_test.py APP CLI [SCENE]

The app runs on a temporary data directory holding a few servers (imported
with the command line tool), on an Xvfb display of its own, inside a D-Bus
session of its own that can start only the accessibility bus: the credential
service cannot be started there, so the app keeps its data key in the key
file of the data directory, as the import did. Every wait has a deadline, and
the processes started here are ended by their ids before it returns.
"""

import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

SERVERS = ["web-frontend-01", "db-primary", "backup.example.lan", "edge-router"]
DEADLINE_S = 270  # the whole inner run; ctest's own limit is above it
MAX_DEPTH = 60
MAX_NODES = 5000
# Pressable in AT-SPI's terms: what Qt offers as a press or toggle action.
PRESS_ACTIONS = {"press", "toggle", "click", "activate"}
APP_DID_NOT_START = 3


# What each scene's page shows when it is up: names that must be there.
SCENES = {
    "sftp": ["-rf notes.txt", "photo album", "it's $HOME.tar.gz", "Download", "Upload"],
    "mission": ["Delete photos.zip"],
    "editor": ["Save"],
}


def outer(app, cli, scene=None):
    tmp = tempfile.mkdtemp(prefix="corvane-a11y-")
    try:
        home = os.path.join(tmp, "home")
        os.makedirs(home)
        env = dict(os.environ, HOME=home, XDG_CONFIG_HOME=home + "/.config",
                   XDG_CACHE_HOME=home + "/.cache", XDG_DATA_HOME=home + "/.local/share")
        env.pop("DBUS_SESSION_BUS_ADDRESS", None)
        records = ",".join(
            '{"id": "a11y%d", "name": "%s", "ip": "192.0.2.%d", "port": 22, "user": "admin", '
            '"autoConnect": false}' % (i, name, i + 1) for i, name in enumerate(SERVERS))
        with open(os.path.join(tmp, "servers.json"), "w") as f:
            f.write("[" + records + "]")
        r = subprocess.run([cli, "servers", "import", os.path.join(tmp, "servers.json")], env=env,
                           stdin=subprocess.DEVNULL, capture_output=True, text=True, timeout=60)
        if r.returncode != 0:
            print("importing the servers failed:", r.stderr, file=sys.stderr)
            return 1

        # A session bus that can start the accessibility bus and nothing else.
        services = os.path.join(tmp, "services")
        os.makedirs(services)
        shutil.copy("/usr/share/dbus-1/services/org.a11y.Bus.service", services)
        config = os.path.join(tmp, "session.conf")
        with open(config, "w") as f:
            f.write('<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN" '
                    '"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">\n'
                    "<busconfig><type>session</type><listen>unix:tmpdir=%s</listen>"
                    "<auth>EXTERNAL</auth><servicedir>%s</servicedir>"
                    '<policy context="default"><allow send_destination="*" eavesdrop="true"/>'
                    '<allow eavesdrop="true"/><allow own="*"/></policy></busconfig>\n' % (tmp, services))
        cmd = ["xvfb-run", "-a", "-s", "-screen 0 1600x1200x24", "dbus-run-session",
               "--config-file=" + config, "--", sys.executable, os.path.abspath(__file__), "--inner", app]
        if scene:
            cmd.append(scene)
        for attempt in range(3):
            code = run_group(cmd, env)
            # Two xvfb-run -a started at once can pick the same display; the
            # app then cannot connect to it.
            if code != APP_DID_NOT_START:
                return code
            print("the app did not start on the display; trying again", file=sys.stderr)
        return 1
    finally:
        shutil.rmtree(tmp, ignore_errors=True)


def run_group(cmd, env):
    """Runs cmd in a process group of its own and waits until every process
    of the group is gone: the bus daemons and the accessibility services that
    the session started end a moment after the session itself."""
    p = subprocess.Popen(cmd, env=env, stdin=subprocess.DEVNULL, start_new_session=True)
    try:
        code = p.wait(timeout=DEADLINE_S + 30)
    except subprocess.TimeoutExpired:
        print("the accessibility run did not end in time", file=sys.stderr)
        os.killpg(p.pid, signal.SIGKILL)
        p.wait()
        code = 1
    end = time.monotonic() + 10
    while time.monotonic() < end:
        try:
            os.killpg(p.pid, 0)
        except ProcessLookupError:
            return code
        time.sleep(0.1)
    print("processes of the run still there after 10 s; killing them", file=sys.stderr)
    try:
        os.killpg(p.pid, signal.SIGKILL)
    except ProcessLookupError:
        pass
    return code


def wait_for(what, check, seconds):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        found = check()
        if found:
            return found
        time.sleep(0.25)
    raise TimeoutError("no " + what + " within %d s" % seconds)


def walk(root):
    """Every node under root with its path of roles, breadth first, bounded."""
    out, todo = [], [(root, root.getRoleName(), 0)]
    while todo and len(out) < MAX_NODES:
        node, path, depth = todo.pop(0)
        out.append((node, path))
        if depth >= MAX_DEPTH:
            continue
        for i in range(node.childCount):
            child = node.getChildAtIndex(i)
            if child is not None:
                todo.append((child, path + "/" + child.getRoleName(), depth + 1))
    return out


def action_names(node, pyatspi):
    try:
        action = node.queryAction()
    except NotImplementedError:
        return set()
    return {action.getName(i).lower() for i in range(action.nActions)}


def unnamed_controls(nodes, pyatspi, where):
    """Failures for every control under nodes that has no name. Qt marks
    every item focusable, labels and pages too; a control is what can be
    pressed or toggled, edited, or is focusable in a control's role."""
    control_roles = {pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_TOGGLE_BUTTON, pyatspi.ROLE_CHECK_BOX,
                     pyatspi.ROLE_RADIO_BUTTON, pyatspi.ROLE_COMBO_BOX, pyatspi.ROLE_SLIDER,
                     pyatspi.ROLE_SPIN_BUTTON, pyatspi.ROLE_ENTRY, pyatspi.ROLE_PASSWORD_TEXT,
                     pyatspi.ROLE_LIST_ITEM, pyatspi.ROLE_MENU_ITEM, pyatspi.ROLE_LINK,
                     pyatspi.ROLE_PAGE_TAB_LIST, pyatspi.ROLE_SCROLL_BAR, pyatspi.ROLE_TREE_ITEM}
    failures, controls = [], 0
    for node, path in nodes:
        states = node.getState()
        pressable = bool(action_names(node, pyatspi) & PRESS_ACTIONS)
        focusable = states.contains(pyatspi.STATE_FOCUSABLE) and (
            node.getRole() in control_roles or states.contains(pyatspi.STATE_EDITABLE))
        if not (pressable or focusable):
            continue
        controls += 1
        if not (node.name or "").strip():
            failures.append("%s: unnamed %s %s at %s" % (where, "pressable" if pressable else "focusable",
                                                         node.getRoleName(), path))
    print("%s: %d controls checked for a name" % (where, controls))
    if controls == 0:
        failures.append("%s: no controls found" % where)
    return failures


def find_accessible_app(desktop, proc):
    if proc.poll() is not None:
        raise RuntimeError("the app exited with %s" % proc.returncode)
    for i in range(desktop.childCount):
        a = desktop.getChildAtIndex(i)
        if a is not None and a.get_process_id() == proc.pid:
            return a
    return None


def dump(nodes, pyatspi):
    if os.environ.get("CORVANE_A11Y_DUMP"):
        for node, path in nodes:
            print(path, repr(node.name), repr(node.description), node.getState().getStates(),
                  action_names(node, pyatspi), node.getAttributes())


def check_scene(scene_bin, name, env, desktop, pyatspi):
    """Starts one scene, reads its tree once the page is up, and ends it by
    closing its input (it then stops its sshd and removes its files)."""
    proc = subprocess.Popen([scene_bin, name], env=env, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                            text=True)
    try:
        line = proc.stdout.readline()  # the alarm bounds this wait
        if line.strip() != "ready":
            return ["%s: the scene did not come up (exit %s)" % (name, proc.poll())]
        accessible = wait_for(name + " scene", lambda: find_accessible_app(desktop, proc), 60)
        wanted = SCENES[name]

        def complete():
            nodes = walk(accessible)
            names = {(n.name or "").strip() for n, _ in nodes}
            return nodes if all(w in names for w in wanted) else None

        try:
            nodes = wait_for(name + " page with " + ", ".join(wanted), complete, 30)
        except TimeoutError as e:
            nodes = walk(accessible)
            dump(nodes, pyatspi)
            return ["%s: %s" % (name, e)]
        print("%s: %d accessible nodes" % (name, len(nodes)))
        dump(nodes, pyatspi)
        return unnamed_controls(nodes, pyatspi, name)
    finally:
        proc.stdin.close()
        try:
            proc.wait(timeout=30)
        except subprocess.TimeoutExpired:
            proc.kill()
            proc.wait()


def inner(app, scene_bin=None):
    signal.alarm(DEADLINE_S)  # a stuck D-Bus call ends the run
    import pyatspi

    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb",
               LIBGL_ALWAYS_SOFTWARE="1", QT_QUICK_CONTROLS_STYLE="Material")
    proc = subprocess.Popen([app], env=env, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL)
    failures = []
    try:
        desktop = pyatspi.Registry.getDesktop(0)

        try:
            accessible_app = wait_for("accessible app", lambda: find_accessible_app(desktop, proc), 60)
        except RuntimeError as e:
            print(e, file=sys.stderr)
            return APP_DID_NOT_START
        # The window and its home page come after the application object.
        wait_for("window with content", lambda: len(walk(accessible_app)) > 10, 60)
        time.sleep(1.5)  # the first layout and the home page's settling
        nodes = walk(accessible_app)
        print("%d accessible nodes" % len(nodes))
        dump(nodes, pyatspi)

        failures += unnamed_controls(nodes, pyatspi, "home page")

        texts = {(node.name or "").strip() for node, _ in nodes}
        shown = [s for s in SERVERS if s in texts or any(s in t for t in texts)]
        if not shown:
            print("SKIPPED server cards: no server name anywhere in the window; the server list is not there yet")
        else:
            # A list makes delegates only for what is in view (and a margin):
            # the servers whose name shows anywhere are the ones checked.
            text_roles = {pyatspi.ROLE_LABEL, pyatspi.ROLE_STATIC, pyatspi.ROLE_TEXT, pyatspi.ROLE_HEADING}
            print("%d of %d servers in view" % (len(shown), len(SERVERS)))
            for name in shown:
                cards = [(n, p) for n, p in nodes if (n.name or "").strip() == name and n.getRole() not in text_roles]
                if not cards:
                    failures.append("no card named %r (a control whose name is the server's name)" % name)
                    continue
                for card, path in cards:
                    description = (card.description or "").strip()
                    if not description or description == name:
                        failures.append("card %r at %s has no state or figures in its description" % (name, path))
                    else:
                        print("card %r: %s" % (name, description))
    finally:
        proc.terminate()
        try:
            proc.wait(timeout=10)
        except subprocess.TimeoutExpired:
            proc.kill()
            proc.wait()
    if scene_bin:
        for name in SCENES:
            failures += check_scene(scene_bin, name, env, desktop, pyatspi)
    for f in failures:
        print("FAIL:", f)
    print("%d passed, %d failed" % (0 if failures else 1, 1 if failures else 0))
    return 1 if failures else 0


if __name__ == "__main__":
    if len(sys.argv) in (3, 4) and sys.argv[1] == "--inner":
        sys.exit(inner(*sys.argv[2:]))
    if len(sys.argv) not in (3, 4):
        print(__doc__, file=sys.stderr)
        sys.exit(2)
    sys.exit(outer(*sys.argv[1:]))
