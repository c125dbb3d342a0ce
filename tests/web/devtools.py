# Chromium's headless shell driven over the DevTools protocol on a pipe
# (--remote-debugging-pipe: commands on the browser's fd 3, replies on its
# fd 4, each a JSON text ended by a NUL byte), one page attached. No driver
# process between: through one, each command cost the browser several
# times as much, and the driver as much again.
import ctypes
import fcntl
import json
import os
import select
import shutil
import signal
import subprocess
import tempfile

PR_SET_PDEATHSIG = 1

# Modifier bits of Input.dispatchKeyEvent.
CONTROL = 2

# Keys without a character of their own: (key, code, Windows key code, text).
KEYS = {
    "Enter": ("Enter", "Enter", 13, "\r"),
    "Escape": ("Escape", "Escape", 27, ""),
    "Tab": ("Tab", "Tab", 9, ""),
    "Space": (" ", "Space", 32, " "),
}


def key_of(c):
    """The key, code and Windows key code of the character c of US keys."""
    if c.isascii() and c.isalpha():
        return c, "Key" + c.upper(), ord(c.upper())
    if c.isascii() and c.isdigit():
        return c, "Digit" + c, ord(c)
    punctuation = {"-": ("Minus", 189), "+": ("Equal", 187), "$": ("Digit4", 52),
                   ".": ("Period", 190), " ": ("Space", 32)}
    if c not in punctuation:
        raise ValueError(f"no key for {c!r}")
    return (c, *punctuation[c])


class Page:
    """A browser with one page: commands to the page, input as the user's."""

    def __init__(self, args):
        self.profile = tempfile.mkdtemp(prefix="clipdemo-chromium-")
        to_browser, commands = os.pipe()
        replies, from_browser = os.pipe()

        def on_fds_3_and_4():
            # Killed with the test, however the test ends: in a session of
            # its own, it is out of the group a timeout's signal goes to.
            ctypes.CDLL(None, use_errno=True).prctl(PR_SET_PDEATHSIG, signal.SIGKILL)
            # Out of the way of 3 and 4 first: a pipe's end may be one of them.
            r = fcntl.fcntl(to_browser, fcntl.F_DUPFD, 10)
            w = fcntl.fcntl(from_browser, fcntl.F_DUPFD, 10)
            os.dup2(r, 3)
            os.dup2(w, 4)

        self.process = subprocess.Popen(
            ["/usr/lib/chromium/chromium-headless-shell", "--remote-debugging-pipe",
             f"--user-data-dir={self.profile}", *args, "about:blank"],
            stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
            pass_fds=(3, 4), preexec_fn=on_fds_3_and_4, start_new_session=True)
        os.close(to_browser)
        os.close(from_browser)
        self.commands = os.fdopen(commands, "wb", buffering=0)
        self.replies = os.fdopen(replies, "rb", buffering=0)
        self.pending = b""
        self.last = 0
        self.events = []
        self.session = None
        self.browser("Target.setDiscoverTargets", {"discover": True})
        created = self.event("Target.targetCreated", lambda p: p["targetInfo"]["type"] == "page")
        self.session = self.browser("Target.attachToTarget", {
            "targetId": created["targetInfo"]["targetId"], "flatten": True})["sessionId"]
        self.browser("Target.setDiscoverTargets", {"discover": False})
        self("Page.enable")

    def _read(self, timeout=60):
        """The browser's next message; a browser silent for timeout seconds
        is taken for hung (a page's own waits are far shorter)."""
        while b"\0" not in self.pending:
            if not select.select([self.replies], [], [], timeout)[0]:
                raise TimeoutError(f"the browser said nothing for {timeout} s")
            chunk = self.replies.read(1 << 20)
            if not chunk:
                raise EOFError("the browser has gone")
            self.pending += chunk
        message, _, self.pending = self.pending.partition(b"\0")
        return json.loads(message)

    def _send(self, commands, session):
        """Writes the commands, (method, params) each, at once, then reads
        the replies; their results, in order."""
        first = self.last + 1
        out = b""
        for method, params in commands:
            self.last += 1
            message = {"id": self.last, "method": method, "params": params or {}}
            if session:
                message["sessionId"] = session
            out += json.dumps(message).encode() + b"\0"
        self.commands.write(out)
        results = {}
        while len(results) < len(commands):
            reply = self._read()
            if first <= reply.get("id", 0) <= self.last:
                if "error" in reply:
                    method = commands[reply["id"] - first][0]
                    raise RuntimeError(f"{method}: {reply['error']}")
                results[reply["id"]] = reply["result"]
            elif "method" in reply:
                self.events.append(reply)
        return [results[i] for i in range(first, self.last + 1)]

    def __call__(self, method, params=None):
        """A command to the page; its result."""
        return self._send([(method, params)], self.session)[0]

    def browser(self, method, params=None):
        """A command to the browser; its result."""
        return self._send([(method, params)], None)[0]

    def event(self, method, matches=lambda p: True):
        """Waits for the event method whose parameters match, noted since
        the last forget(); its parameters."""
        while True:
            for e in self.events:
                if e["method"] == method and matches(e["params"]):
                    return e["params"]
            self.events.append(self._read())

    def forget(self):
        self.events = []

    def load(self, url=None):
        """Opens url, or the page again, once its load event has fired."""
        self.forget()
        if url:
            self("Page.navigate", {"url": url})
        else:
            self("Page.reload")
        self.event("Page.loadEventFired")
        self.forget()

    def input(self, events):
        """The input events, (method, params) each, sent together: the
        browser hands them to the page in turn, as a quick user's. Each
        reply awaited before the next event cost the browser and the page
        about a tenth more in all."""
        self._send(events, self.session)

    def mouse_click(self, x, y):
        self.input(click_at(x, y))

    def press(self, name, modifiers=0):
        self.input(keystroke(name, modifiers))

    def control(self, c):
        self.input(with_control(c))

    def type(self, text):
        self.input(typing(text))

    def quit(self):
        """Ends the browser and every process it started, at once: the
        profile is thrown away, so nothing need be saved."""
        try:
            os.killpg(self.process.pid, signal.SIGKILL)
        except ProcessLookupError:
            pass
        self.process.wait()
        shutil.rmtree(self.profile, ignore_errors=True)


def click_at(x, y):
    """The pointer to (x, y) in CSS pixels, the left button pressed and released."""
    return [("Input.dispatchMouseEvent", {
        "type": kind, "x": x, "y": y, "button": "none" if kind == "mouseMoved" else "left",
        "buttons": 1 if kind == "mousePressed" else 0, "clickCount": 1})
        for kind in ("mouseMoved", "mousePressed", "mouseReleased")]


def keystroke(name, modifiers=0):
    """The key name of KEYS, or a character's, pressed and released."""
    key, code, number, text = KEYS[name] if name in KEYS else (*key_of(name), name)
    down = {"type": "keyDown" if text and not modifiers else "rawKeyDown", "key": key,
            "code": code, "windowsVirtualKeyCode": number, "modifiers": modifiers}
    if text and not modifiers:
        down["text"] = text
    return [("Input.dispatchKeyEvent", down),
            ("Input.dispatchKeyEvent", {"type": "keyUp", "key": key, "code": code,
                                        "windowsVirtualKeyCode": number, "modifiers": modifiers})]


def with_control(c):
    """Control held down over the character c's key, as Ctrl+C is typed."""
    return [("Input.dispatchKeyEvent", {"type": "rawKeyDown", "key": "Control", "code": "ControlLeft",
                                        "windowsVirtualKeyCode": 17, "modifiers": CONTROL}),
            *keystroke(c, CONTROL),
            ("Input.dispatchKeyEvent", {"type": "keyUp", "key": "Control", "code": "ControlLeft",
                                        "windowsVirtualKeyCode": 17})]


def typing(text):
    return [event for c in text for event in keystroke(c)]
