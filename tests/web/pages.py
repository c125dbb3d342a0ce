#!/usr/bin/python3
# The web pages in Debian's Chromium headless shell, opened from disk and driven
# over the DevTools protocol with real input (the browser's mouse and key
# events; pasting is Input.insertText), from the same tables as the X11 and
# Wine tests: segclip's clicks checked in the canvas's pixels against the
# oracle's pictures at the page's scale, a bad field's error box and its
# keys, Tab order, the exit button (clicked, and with Space) and the close
# box; varclip's picture and its close box; the screen's pixels against the
# canvases'; the hostile texts pasted through the clipboard (Ctrl+V), each
# field's text then what a browser's field holds, its error box showing it
# literally. Every wait is on a condition, with a timeout, and made in the
# page.
#   pages.py SITE CLICKS TEXTS PIXELS RATIO PICTURES [RATIO PICTURES]...
#     both pages at each devicePixelRatio RATIO against the oracle's
#     pictures in PICTURES, one after the other in one browser
import base64
import hashlib
import json
import os
import re
import subprocess
import sys
import traceback

import devtools

failures = 0


program = ""


def check(name, want, got):
    global failures
    if want == got:
        print(f"ok   {program}: {name}")
    else:
        failures += 1
        print(f"FAIL {program}: {name}: wanted {want!r}, got {got!r}")


def device(v, ratio):
    """Device pixels for v of the layer's, rounded as the layer's scale rounds."""
    return int(v * ratio + 0.5)


def browser():
    # Chromium's headless shell: Blink, V8 and the compositor of the full
    # browser without its windows, tabs and profile services, which cost
    # the full browser's headless mode a quarter more CPU for the same run.
    return devtools.Page(["--no-sandbox", "--window-size=1024,768", "--lang=ru", "--disable-gpu",
                          "--force-color-profile=srgb", "--disable-background-networking"])


def js(d, body, *args, gesture=False):
    """Runs body, an async function's, in the page with its arguments as a;
    its value; with gesture, as if the user had acted."""
    r = d("Runtime.evaluate", {
        "expression": f"(async (...a) => {{ {body} }})(...{json.dumps(args)})",
        "awaitPromise": True, "returnByValue": True, "userGesture": gesture})
    if "exceptionDetails" in r:
        raise RuntimeError(f"in the page: {r['exceptionDetails']}")
    return r["result"].get("value")


def wait(d, condition, *args, timeout=10):
    """Waits in the page until condition, a function body of a, returns a
    true value; that value, or None after the timeout. One call: the page
    tries again each 10 ms, nothing crossing to the test meanwhile; the
    condition may await."""
    return js(d, f"""const test = async () => {{ {condition} }};
        for (const until = performance.now() + {timeout * 1000}; ;) {{
            const v = await test();
            if (v || performance.now() > until) return v || null;
            await new Promise(r => setTimeout(r, 10));
        }}""", *args)


def q(css):
    """The page's expression for the first element css matches."""
    return f"document.querySelector({json.dumps(css)})"


def click(d, element):
    """A click in the middle of the page's expression element, scrolled
    into view first where it is not, as WebDriver scrolls it."""
    x, y = js(d, f"""const e = {element};
        const middle = r => [r.x + r.width / 2, r.y + r.height / 2];
        const [x, y] = middle(e.getBoundingClientRect());
        if (x < 0 || y < 0 || x >= innerWidth || y >= innerHeight)
            e.scrollIntoView({{block: 'end', inline: 'nearest'}});
        return middle(e.getBoundingClientRect());""")
    d.mouse_click(x, y)


def select_all(d, element):
    """A click in the field the page's expression element is, then Ctrl+A."""
    click(d, element)
    d.control("a")


def open_page(d, site, name, ratio):
    """Opens the page at the ratio, the page 1000 × 700 CSS pixels."""
    d("Emulation.setDeviceMetricsOverride",
      {"width": 1000, "height": 700, "deviceScaleFactor": ratio, "mobile": False})
    d.load(f"file://{site}/{name}.html")
    shown = wait(d, "return document.querySelector('.vcl-window:not([hidden])') !== null")
    # One file: the module, the styles and the icon are inside it.
    check(f"{name}: nothing fetched", [], js(
        d, "return performance.getEntriesByType('resource').map(e => e.name)"))
    return shown


# The RGB rows of the pixels in (x, y, w, h) = a of the canvas CANVAS is.
RGB = """
const [x, y, w, h] = a;
const d = (CANVAS).getContext('2d').getImageData(x, y, w, h).data;
const rgb = new Uint8Array(w * h * 3);
for (let i = 0, j = 0; i < d.length; i += 4, j += 3) {
    rgb[j] = d[i]; rgb[j + 1] = d[i + 1]; rgb[j + 2] = d[i + 2];
}
"""


def base64_of(array):
    """The page's statements that return the bytes array as base64, a
    slice at a time (one character a byte would build the text slowly)."""
    return f"""let s = '';
        for (let i = 0; i < {array}.length; i += 0x8000)
            s += String.fromCharCode.apply(null, {array}.subarray(i, i + 0x8000));
        return btoa(s);"""


def canvas_rgb(d, canvas, x, y, w, h):
    """The pixels of the canvas the page's expression canvas is, as RGB rows."""
    return base64.b64decode(js(d, RGB.replace("CANVAS", canvas) + base64_of("rgb"), x, y, w, h))


# The SHA-256 of those rows, in hex.
DIGEST = RGB + """
const sum = new Uint8Array(await crypto.subtle.digest('SHA-256', rgb));
const digest = Array.from(sum, b => b.toString(16).padStart(2, '0')).join('');
"""


def shows_rgb(d, canvas, w, h, want):
    """Waits until the canvas's (0, 0, w, h) holds the RGB rows want; whether
    it does. The page compares the rows' SHA-256 with want's at each try:
    the pixels cross to the test only where they differ."""
    return bool(wait(d, DIGEST.replace("CANVAS", canvas) + "return digest === a[4];",
                     0, 0, w, h, hashlib.sha256(want).hexdigest()))


def read_ppm(path):
    with open(path, "rb") as f:
        return parse_ppm(f.read())


def parse_ppm(data):
    # P6, width, height, maxval, then one whitespace and the pixels.
    fields, at = [], 0
    while len(fields) < 4:
        while data[at:at + 1].isspace():
            at += 1
        end = at
        while not data[end:end + 1].isspace():
            end += 1
        fields.append(data[at:end])
        at = end
    return int(fields[1]), int(fields[2]), data[at + 1:]


def crop(width, rgb, x, y, w, h):
    return b"".join(rgb[((y + r) * width + x) * 3:((y + r) * width + x + w) * 3] for r in range(h))


def differing(a, b):
    return sum(1 for i in range(0, min(len(a), len(b)), 3) if a[i:i + 3] != b[i:i + 3]) + \
        abs(len(a) - len(b)) // 3


def screen_rgb(d, x, y, w, h, ratio):
    """The page as it reached the screen in the device pixels (x, y, w, h):
    width, height, RGB. Only that part is copied out and encoded, the
    clip in CSS pixels on the device's grid, so not resampled."""
    png = base64.b64decode(d("Page.captureScreenshot", {
        "format": "png", "optimizeForSpeed": True,
        "clip": {"x": x / ratio, "y": y / ratio, "width": w / ratio, "height": h / ratio, "scale": 1}})["data"])
    ppm = subprocess.run(["convert", "png:-", "-depth", "8", "ppm:-"], input=png,
                         capture_output=True, check=True).stdout
    return parse_ppm(ppm)


def canvas_rgba(d, canvas, w, h):
    """The canvas's pixels in (0, 0, w, h) as RGBA: the glyphs' have
    see-through ones."""
    return base64.b64decode(js(d, f"""
        const p = ({canvas}).getContext('2d').getImageData(0, 0, a[0], a[1]).data;
        {base64_of("p")}""", w, h))


def page_box(d, element):
    """The box of the page's expression element in the page's CSS pixels,
    its ancestors' transforms included."""
    return js(d, f"""const r = ({element}).getBoundingClientRect();
        return {{x: r.x, y: r.y, width: r.width, height: r.height}};""")


def on_screen(d, canvas, w, h, ratio):
    """How many of the canvas's opaque pixels in (0, 0, w, h) differ on the
    screen at its layout box in device pixels: none where the bitmap is shown
    one to one, on the device's grid."""
    at = page_box(d, canvas)
    sw, sh, shown = screen_rgb(d, round(at["x"] * ratio), round(at["y"] * ratio), w, h, ratio)
    if (sw, sh) != (w, h):
        return w * h
    # Opaque throughout, the canvas is shown if its digest is the screen's.
    if js(d, DIGEST.replace("CANVAS", canvas) + """
            for (let i = 3; i < d.length; i += 4) if (d[i] !== 255) return null;
            return digest;""", 0, 0, w, h) == hashlib.sha256(shown).hexdigest():
        return 0
    rgba = canvas_rgba(d, canvas, w, h)
    return sum(1 for p in range(w * h)
               if rgba[4 * p + 3] == 255 and rgba[4 * p:4 * p + 3] != shown[3 * p:3 * p + 3])


def sharp(d, canvas, w, h, ratio, what="the picture"):
    check(f"{what} reaches the screen pixel for pixel", 0, on_screen(d, canvas, w, h, ratio))


def sharp_whole(d, css, ratio, what):
    w, h = js(d, f"const c = {q(css)}; return [c.width, c.height]")
    sharp(d, q(css), w, h, ratio, what)


def dialog_text(d):
    return wait(d, """
        const b = document.querySelector('dialog[open]');
        return b && Array.from(b.querySelectorAll('.vcl-box-text > div'), l => l.textContent).join(' ');""")


def table_texts(path):
    """The hostile texts a browser's field takes: (id, text, what the field
    then holds, description). The bytes reach the page decoded as a browser
    decodes UTF-8, which Python's decoder matches (one U+FFFD for each
    invalid sequence)."""
    rows = []
    with open(path, "rb") as table:
        for line in table:
            f = line.rstrip(b"\n").split(b"\t")
            if not f[0] or f[0].startswith(b"#") or f[5] == b"-":
                continue
            unescaped = re.sub(rb"\\(x[0-9a-fA-F]{2}|\\)",
                               lambda m: b"\\" if m[1] == b"\\" else bytes([int(m[1][1:], 16)]), f[1])
            text = (unescaped * int(f[2])).decode("utf-8", "replace")
            rows.append((f[0].decode(), text, held(f[5].decode(), text), f[6].decode()))
    return rows


def held(outcome, text):
    if outcome == "refused":
        return None  # what the field held before
    if outcome == "as":
        return text
    if outcome == "spaced":
        # A single-line <input> drops the breaks that end the text and makes
        # each other CR LF, CR or LF one blank.
        return re.sub(r"\r\n|\r|\n", " ", text.rstrip("\r\n"))
    raise ValueError(f"no browser outcome {outcome!r}")


def shows_message(lines, message):
    """Whether the box's lines spell message: each break where a blank was
    dropped or between two characters, and, where the box shortened it, one
    "…" in place of a part of the quoted text."""
    def spelled(part):
        return " ?".join(re.escape(line) for line in part.split("\n"))

    head, cut, tail = "\n".join(lines).partition("\u2026")
    if not cut:
        return re.fullmatch(spelled(head), message) is not None
    # Each end on its own, the tail read backwards: no pattern spans the cut.
    front = re.match(spelled(head), message)
    back = re.match(spelled(tail[::-1]), message[::-1])
    return bool(front and back) and 1 <= front.end() < len(message) - back.end() <= message.rindex("'")


# The open box: its lines, and whether each one's text lies within the
# box; how many elements its text holds other than its lines; whether
# the box lies within the page.
BOX = """
const box = document.querySelector('dialog[open] .vcl-box');
if (!box) return null;
const b = box.getBoundingClientRect();
const lines = Array.from(document.querySelectorAll('dialog[open] .vcl-box-text > div'), l => {
  const range = document.createRange();
  range.selectNodeContents(l);
  const r = range.getBoundingClientRect();
  return [l.textContent, r.left >= b.left && r.right <= b.right && r.top >= b.top && r.bottom <= b.bottom];
});
return {lines, markup: document.querySelectorAll('dialog[open] .vcl-box-text *:not(div)').length,
        inside: b.left >= 0 && b.top >= 0 && b.right <= innerWidth && b.bottom <= innerHeight};"""


def segclip(d, site, pictures, clicks, texts, ratio):
    if not open_page(d, site, "segclip", ratio):
        check("the form is shown", True, False)
        return
    check("page title", "Кирус-Бек", js(d, "return document.title"))
    check("page language", "ru", js(d, "return document.documentElement.lang"))
    canvas = q(".vcl-window .vcl-canvas")
    window = q(".vcl-window")
    # Centred in the page, frame and all (the page is 1000 × 700).
    at = page_box(d, window)
    outer = [round(at["width"] * ratio), round(at["height"] * ratio)]
    check("centred in the page", [(round(1000 * ratio) - outer[0]) // 2,
                                  (round(700 * ratio) - outer[1]) // 2],
          [round(at["x"] * ratio), round(at["y"] * ratio)])
    check("canvas in device pixels", [device(631, ratio), device(255, ratio)],
          js(d, f"return [{canvas}.width, {canvas}.height]"))
    # The panel's edits in their place: X1, Y1, X2, Y2 from the top.
    edits = [f"document.querySelectorAll('.vcl-edit')[{i}]" for i in js(d, """
        const tops = Array.from(document.querySelectorAll('.vcl-edit'), e => e.getBoundingClientRect().y);
        return tops.map((_, i) => i).sort((i, j) => tops[i] - tops[j]);""")]
    clip, leave = (f"Array.from(document.querySelectorAll('.vcl-window .vcl-button'))"
                   f".find(b => b.innerText.includes({json.dumps(t)}))" for t in ("Отсечь", "Выход"))

    # The exit button's glyph, where the probes are worked out (100 %
    # and 200 %): its pixels as the layer's geometry puts them.
    if ratio in (1, 2):
        size = 16 * int(ratio)
        glyph = ("Array.from(document.querySelectorAll('.vcl-window .vcl-button'))"
                 ".find(b => b.textContent.includes('Выход')).querySelector('.vcl-glyph')")
        rgba = canvas_rgba(d, glyph, size, size)
        colours = {"frame": (64, 64, 64, 255), "door": (160, 96, 40, 255),
                   "arrow": (0, 128, 0, 255)}
        wrong = []
        with open(os.path.join(os.path.dirname(texts), "..", "vcl", "close_glyph_probes.txt")) as f:
            for line in f:
                if line.startswith("#") or not line.strip():
                    continue
                scale, x, y, part, *what = line.split()
                if int(scale) != ratio:
                    continue
                at = 4 * (int(y) * size + int(x))
                shown = tuple(rgba[at:at + 4])
                if shown != colours.get(part, shown[:3] + (0,)):
                    wrong.append(f"({x}, {y}) {' '.join(what)}: {shown}")
        check("the exit button's glyph as its geometry puts it", [], wrong)

    def fields(*texts):
        for e, t in zip(edits, texts):
            select_all(d, e)
            d.type(t)

    # Left of the panel, where the canvas shows whole, as on the desktop.
    seen = [device(455, ratio), device(255, ratio)]

    def shows(name):
        """Whether the canvas comes to show the oracle's picture name,
        and else how many pixels differ."""
        w, h, want = read_ppm(f"{pictures}/{name}.ppm")
        want = crop(w, want, 0, 0, *seen)
        if shows_rgb(d, canvas, *seen, want):
            return "0 pixels differ"
        return f"{differing(want, canvas_rgb(d, canvas, 0, 0, *seen))} pixels differ"

    with open(clicks) as table:
        for line in table:
            row = line.split()
            if not row or row[0].startswith("#"):
                continue
            fields(*row[1:5])
            click(d, clip)
            check(f"click {row[0]}: the oracle's picture", "0 pixels differ", shows(row[0]))

    # A bad field, typed and pasted: the box, within the page, its text
    # ending as the layer's; the field keeps its text; Escape, then Enter
    # dismiss it and the program goes on.
    for how, key in (("typed", "Escape"), ("pasted", "Enter")):
        bad = "abc" if how == "typed" else "<b>1</b>&amp;"
        if how == "typed":
            fields(bad, "1", "9", "3")
        else:
            select_all(d, edits[0])
            d("Input.insertText", {"text": bad})
        click(d, clip)
        text = dialog_text(d)
        check(f"{how} bad text: the error box", True, bool(text))
        if not text:
            continue
        check(f"{how} bad text: the box's message", True,
              text.endswith("is not a valid integer value."))
        check(f"{how} bad text: shown literally", True, bad in text)
        check(f"{how} bad text: the box's title", "segclip", js(
            d, "return document.querySelector('dialog[open] .vcl-caption').textContent"))
        inside = js(d, """
            const r = document.querySelector('dialog[open] .vcl-box').getBoundingClientRect();
            return r.left >= 0 && r.top >= 0 && r.right <= innerWidth && r.bottom <= innerHeight;""")
        check(f"{how} bad text: the box within the page", True, inside)
        if how == "typed":
            sharp_whole(d, "dialog[open] .vcl-box-icon", ratio, "the box's icon")
        if how == "typed" and ratio == 1:
            # Zoomed to 200 % and back while it is open: the box follows.
            form = page_box(d, window)["width"]
            for zoom, css in ((2, (500, 350)), (1, (1000, 700))):
                d("Emulation.setDeviceMetricsOverride", {
                    "width": css[0], "height": css[1], "deviceScaleFactor": zoom, "mobile": False})
                check(f"the box re-scaled at {zoom * 100} %", True, bool(wait(
                    d, "return document.querySelector('dialog[open] .vcl-box-icon').width === a[0]",
                    32 * zoom)))
                sharp_whole(d, "dialog[open] .vcl-box-icon", zoom, f"at {zoom * 100} %, the box's icon")
                check(f"at {zoom * 100} %, the box centred", True, js(d, """
                    const r = document.querySelector('dialog[open] .vcl-box').getBoundingClientRect();
                    return Math.abs(r.left + r.right - innerWidth) <= 1
                        && Math.abs(r.top + r.bottom - innerHeight) <= 1;"""))
                # The program waits in the box: its form is laid out
                # anew only after, and meanwhile keeps its size.
                check(f"at {zoom * 100} %, the form behind the box keeps its size", form,
                      page_box(d, window)["width"])
        check(f"{how} bad text: OK has the focus", "OK",
              js(d, "return document.activeElement.textContent"))
        d.press(key)
        gone = wait(d, NO_DIALOG)
        check(f"{how} bad text: {'Escape' if how == 'typed' else 'Enter'} dismisses the box",
              True, bool(gone))
        check(f"{how} bad text: the field intact", bad, js(d, f"return {FIRST_EDIT}.value"))

    # Each hostile text pasted through the clipboard over the field's
    # text, by Ctrl+V; clicked, the box shows the text as the field
    # holds it, markup as it is, every line within the box; Enter
    # dismisses it. Beyond ratio 1, the short texts alone.
    fields("9", "1", "9", "3")
    d.browser("Browser.grantPermissions",
              {"permissions": ["clipboardReadWrite", "clipboardSanitizedWrite"]})
    for name, text, want, _ in table_texts(texts):
        if ratio != 1 and len(text) > 100:
            continue
        select_all(d, edits[0])
        written, held_before = js(d, f"""return [await navigator.clipboard.writeText(a[0])
            .then(() => '', e => String(e)), {FIRST_EDIT}.value];""", text)
        if written:
            check(f"{name}: on the clipboard", "", written)
            continue
        if want is None:
            want = held_before
        d.control("v")
        got = (wait(d, f"const v = {FIRST_EDIT}.value; return v === a[0] && [v]", want)
               or [js(d, f"return {FIRST_EDIT}.value")])[0]
        at = next(i for i, (a, b) in enumerate(zip(got + "\0", want + "\1")) if a != b)
        check(f"{name}: pasted, the field holds the row's text", "the row's",
              "the row's" if got == want else
              f"{len(got)} characters, not {len(want)}, from {at} on {got[at:at + 20]!r}")
        if re.fullmatch(r"[-+]?[0-9]{1,9}", got):
            continue  # a whole number, which the clicks table covers
        click(d, clip)
        box = wait(d, BOX)
        if not box:
            check(f"{name}: the error box", True, False)
            return
        lines = box["lines"]
        shown = [t for t, _ in lines]
        check(f"{name}: the box shows the field's text", [True, True], [
            shows_message(shown, f"'{got}' is not a valid integer value."),
            len(text) > 100 or "\u2026" not in "".join(shown)])
        check(f"{name}: the box's lines within it", [],
              [i for i, (_, inside) in enumerate(lines) if not inside])
        check(f"{name}: no markup made of it", 0, box["markup"])
        check(f"{name}: the box within the page", True, box["inside"])
        d.press("Enter")
        gone = wait(d, f"{NO_DIALOG} && [{FIRST_EDIT}.value]")
        check(f"{name}: Enter dismisses the box, the field intact", [True, True],
              [bool(gone), (gone or [js(d, f"return {FIRST_EDIT}.value")])[0] == got])

    fields("-1", "1", "9", "3")
    click(d, clip)
    check("after the box, the next click draws", "0 pixels differ", shows("crossing_left_right"))
    sharp(d, canvas, *seen, ratio)

    # Tab from the clip button: EdY1, EdX2, EdY2, EdX1, the exit button,
    # and round to the clip button; entering a field selects its text.
    click(d, clip)
    order = []
    for _ in range(6):
        d.press("Tab")
        order.append(js(
            d, "const e = document.activeElement; return e.value !== undefined && e.tagName === 'INPUT'"
            " ? 'edit@' + Math.round(e.getBoundingClientRect().top) : e.textContent"))
    tops = [f"edit@{round(page_box(d, e)['y'])}" for e in edits]
    check("Tab order", [tops[1], tops[2], tops[3], tops[0], "Выход", "Отсечь отрезок"], order)

    # Three ways out, each as the exit button: the window goes, one line
    # says so, and a reload starts the program again.
    def ends(how):
        ended = wait(d, ENDED)
        check(f"{how} ends the program", True, bool(ended))
        check(f"{how}: the window goes", 0,
              js(d, "return document.querySelectorAll('.vcl-window').length"))
        if ended:
            check(f"{how}: the page says so in one line",
                  [True, 1], ["обновите" in ended, len(ended.splitlines())])

    def restart():
        d.load()
        return bool(wait(d, "return document.querySelector('.vcl-window:not([hidden])') !== null"))

    click(d, leave)
    ends("the exit button")
    check("a reload starts it again", True, restart())
    focus = wait(d, "return document.activeElement.textContent.includes('Отсечь')")
    for _ in range(5):
        if js(d, "return document.activeElement.textContent") == "Выход":
            break
        d.press("Tab")
    check("Tab reaches the exit button", [True, "Выход"],
          [bool(focus), js(d, "return document.activeElement.textContent")])
    d.press("Space")
    ends("Space on the exit button")
    restart()
    click(d, q(".vcl-window .vcl-close"))
    ends("the close box")


# The top field, EdX1.
FIRST_EDIT = ("Array.from(document.querySelectorAll('.vcl-edit')).reduce((p, e) =>"
              " e.getBoundingClientRect().y < p.getBoundingClientRect().y ? e : p)")
NO_DIALOG = "return !document.querySelector('dialog')"
# The line the page shows once the program has ended.
ENDED = "const e = document.querySelector('.vcl-ended'); return e && e.innerText"


def varclip(d, site, pixels, ratio):
    if not open_page(d, site, "varclip", ratio):
        check("the form is shown", True, False)
        return
    check("page title", "Вариант 23", js(d, "return document.title"))
    window = q(".vcl-window")
    # At its outer Left/Top, frame included, as on the desktop.
    check("placed at (192, 124), 563 × 339", [192, 124, 563, 339],
          [round(page_box(d, window)[k]) for k in ("x", "y", "width", "height")])
    image = q(".vcl-image")
    # Nothing over the form's canvas there, which is the form's face.
    face = canvas_rgb(d, q(".vcl-window .vcl-canvas"), round(108 * ratio), round(140 * ratio), 1, 1)
    check("before a click the image area is the form's background", [0, bytes([240] * 3)],
          [js(d, f"return {image}.width"), face])
    button = q(".vcl-window .vcl-button")
    click(d, button)
    drawn = wait(d, f"""const c = {image};
        if (!(c.width > 0)) return false;
        const p = c.getContext('2d').getImageData(a[0], a[1], 1, 1).data;
        return p[0] === 0 && p[1] === 0 && p[2] === 0;""", round(331 * ratio), round(120 * ratio))
    check("a click draws the visible part", True, bool(drawn))
    w, h = js(d, f"return [{image}.width, {image}.height]")
    check("the image in device pixels", [device(529, ratio), device(249, ratio)], [w, h])
    first = canvas_rgb(d, image, 0, 0, w, h)
    if ratio == 1:
        with open(pixels) as table:
            for line in table:
                row = line.split()
                if not row or row[0].startswith("#"):
                    continue
                x, y = int(row[1]), int(row[2])
                got = ",".join(str(v) for v in first[(y * w + x) * 3:(y * w + x) * 3 + 3])
                check(row[0].replace("_", " "), row[3], got)
    click(d, button)
    click(d, button)
    same = js(d, DIGEST.replace("CANVAS", image) + "return digest;", 0, 0, w, h) \
        == hashlib.sha256(first).hexdigest()
    check("more clicks leave every pixel the same", 0,
          0 if same else differing(first, canvas_rgb(d, image, 0, 0, w, h)))
    sharp(d, image, w, h, ratio)
    sharp_whole(d, ".vcl-window .vcl-close canvas", ratio, "the close box's cross")
    if ratio == 1:
        # Zoomed to 200 % (the same screen, half as many CSS pixels): the
        # form is laid out anew, the picture kept, each pixel now two by two.
        d("Emulation.setDeviceMetricsOverride",
          {"width": 500, "height": 350, "deviceScaleFactor": 2, "mobile": False})
        grown = wait(d, f"return {image}.width === 1058")
        check("a new ratio re-scales the image", True, bool(grown))
        if grown:
            doubled = bytearray()
            for y in range(h):
                row = first[y * w * 3:(y + 1) * w * 3]
                wide = bytearray(6 * w)
                for c in range(3):
                    wide[c::6] = wide[3 + c::6] = row[c::3]
                doubled += wide * 2
            shown = canvas_rgb(d, image, 0, 0, 2 * w, 2 * h)
            check("the picture kept at the new ratio", 0,
                  0 if shown == doubled else differing(doubled, shown))
            check("the window keeps its place and size", [192, 124, 563, 339],
                  [round(page_box(d, window)[k]) for k in ("x", "y", "width", "height")])
    click(d, q(".vcl-window .vcl-close"))
    check("the close box ends the program", True, bool(wait(d, ENDED)))


if __name__ == "__main__":
    if len(sys.argv) < 7 or len(sys.argv) % 2 == 0:
        sys.exit("usage: pages.py SITE CLICKS TEXTS PIXELS RATIO PICTURES [RATIO PICTURES]...")
    site, clicks, texts, pixels = sys.argv[1:5]
    # One browser for every ratio, in turn: starting one costs more than
    # most checks. A ratio whose run stops short is a failure; the next
    # has a browser of its own.
    browsing = browser()
    try:
        for ratio, pictures in zip(sys.argv[5::2], sys.argv[6::2]):
            try:
                program = f"ratio {ratio}: segclip"
                segclip(browsing, site, pictures, clicks, texts, float(ratio))
                program = f"ratio {ratio}: varclip"
                varclip(browsing, site, pixels, float(ratio))
            except Exception:
                failures += 1
                print(f"FAIL {program}: stopped short")
                traceback.print_exc(file=sys.stdout)
                browsing.quit()
                browsing = browser()
    finally:
        browsing.quit()
    print(f"{failures} failed")
    sys.exit(1 if failures else 0)
