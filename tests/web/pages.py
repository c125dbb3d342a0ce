#!/usr/bin/python3
# The web pages in Debian's headless Chromium, opened from disk and driven
# with real input (WebDriver's actions are the browser's mouse and key
# events; pasting is the DevTools protocol's Input.insertText), from the
# same tables as the X11 and Wine tests: segclip's clicks checked in the
# canvas's pixels against the oracle's pictures at the page's scale, a bad
# field's error box and its keys, Tab order, the exit button (clicked, and
# with Space) and the close box; varclip's picture and its close box; the
# screen's pixels against the canvases'; the hostile texts pasted through
# the clipboard (Ctrl+V), each field's text then what a browser's field
# holds, its error box showing it literally. Every wait is on a condition,
# with a timeout.
#   pages.py segclip SITE PICTURES CLICKS TEXTS RATIO
#   pages.py varclip SITE PIXELS RATIO
import base64
import os
import re
import subprocess
import sys

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import WebDriverWait

failures = 0


def check(name, want, got):
    global failures
    if want == got:
        print(f"ok   {name}")
    else:
        failures += 1
        print(f"FAIL {name}: wanted {want!r}, got {got!r}")


def device(v, ratio):
    """Device pixels for v of the layer's, rounded as the layer's scale rounds."""
    return int(v * ratio + 0.5)


def browser(ratio):
    options = webdriver.ChromeOptions()
    options.binary_location = "/usr/bin/chromium"
    for a in ["--headless=new", "--no-sandbox", "--window-size=1024,768", "--lang=ru",
              "--disable-gpu", "--force-color-profile=srgb"]:
        options.add_argument(a)
    d = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)
    d.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                      {"width": 1000, "height": 700, "deviceScaleFactor": ratio, "mobile": False})
    return d


def act(d):
    """Real input events, the pointer jumping to where it acts: WebDriver
    would move it there over a quarter of a second."""
    return ActionChains(d, duration=0)


def wait(d, what, timeout=10):
    """Waits until what(d) is true; the value, or None after the timeout."""
    try:
        return WebDriverWait(d, timeout, poll_frequency=0.02).until(lambda _: what(d))
    except Exception:
        return None


def box(d, el):
    """The element's box in the page's CSS pixels (WebDriver's rect leaves
    out the transforms of the element's ancestors)."""
    return d.execute_script("const r = arguments[0].getBoundingClientRect();"
                            " return {x: r.x, y: r.y, width: r.width, height: r.height}", el)


def open_page(d, site, name):
    d.get(f"file://{site}/{name}.html")
    shown = wait(d, lambda d: d.find_elements(By.CSS_SELECTOR, ".vcl-window:not([hidden])"))
    # One file: the module, the styles and the icon are inside it.
    check(f"{name}: nothing fetched", [], d.execute_script(
        "return performance.getEntriesByType('resource').map(e => e.name)"))
    return shown


# The canvas's pixels in (X, Y, W, H) as RGB rows, read from the <canvas>.
READ_CANVAS = """
const [c, x, y, w, h] = arguments;
const d = c.getContext('2d').getImageData(x, y, w, h).data;
let s = '';
for (let i = 0; i < d.length; i += 4) s += String.fromCharCode(d[i], d[i + 1], d[i + 2]);
return btoa(s);
"""


def canvas_rgb(d, canvas, x, y, w, h):
    return base64.b64decode(d.execute_script(READ_CANVAS, canvas, x, y, w, h))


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


def screen_rgb(d):
    """The page as it reached the screen, in device pixels: width, height, RGB."""
    png = base64.b64decode(d.execute_cdp_cmd("Page.captureScreenshot", {"format": "png"})["data"])
    ppm = subprocess.run(["convert", "png:-", "-depth", "8", "ppm:-"], input=png,
                         capture_output=True, check=True).stdout
    return parse_ppm(ppm)


# The canvas's pixels as RGBA: the glyphs' have see-through ones.
READ_OPAQUE = """
const [c, w, h] = arguments;
const d = c.getContext('2d').getImageData(0, 0, w, h).data;
let s = '';
for (let i = 0; i < d.length; i += 4) s += String.fromCharCode(d[i], d[i + 1], d[i + 2], d[i + 3]);
return btoa(s);
"""


def on_screen(d, canvas, w, h, ratio):
    """How many of the canvas's opaque pixels in (0, 0, w, h) differ on the
    screen at its layout box in device pixels: none where the bitmap is shown
    one to one, on the device's grid."""
    rgba = base64.b64decode(d.execute_script(READ_OPAQUE, canvas, w, h))
    at = box(d, canvas)
    sw, _, screen = screen_rgb(d)
    shown = crop(sw, screen, round(at["x"] * ratio), round(at["y"] * ratio), w, h)
    return sum(1 for p in range(w * h)
               if rgba[4 * p + 3] == 255 and rgba[4 * p:4 * p + 3] != shown[3 * p:3 * p + 3])


def sharp(d, canvas, w, h, ratio, what="the picture"):
    check(f"{what} reaches the screen pixel for pixel", 0, on_screen(d, canvas, w, h, ratio))


def sharp_whole(d, css, ratio, what):
    c = d.find_element(By.CSS_SELECTOR, css)
    sharp(d, c, c.get_property("width"), c.get_property("height"), ratio, what)


def dialog_text(d):
    return d.execute_script("""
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


# The box's lines, and whether each one's text lies within the box.
BOX_LINES = """
const b = document.querySelector('dialog[open] .vcl-box').getBoundingClientRect();
return Array.from(document.querySelectorAll('dialog[open] .vcl-box-text > div'), l => {
  const range = document.createRange();
  range.selectNodeContents(l);
  const r = range.getBoundingClientRect();
  return [l.textContent, r.left >= b.left && r.right <= b.right && r.top >= b.top && r.bottom <= b.bottom];
});"""


def segclip(site, pictures, clicks, texts, ratio):
    d = browser(ratio)
    try:
        if not open_page(d, site, "segclip"):
            check("the form is shown", True, False)
            return
        check("page title", "Кирус-Бек", d.title)
        check("page language", "ru", d.execute_script("return document.documentElement.lang"))
        canvas = d.find_element(By.CSS_SELECTOR, ".vcl-window .vcl-canvas")
        window = d.find_element(By.CSS_SELECTOR, ".vcl-window")
        # Centred in the page, frame and all (the page is 1000 × 700).
        at = box(d, window)
        outer = [round(at["width"] * ratio), round(at["height"] * ratio)]
        check("centred in the page", [(round(1000 * ratio) - outer[0]) // 2,
                                      (round(700 * ratio) - outer[1]) // 2],
              [round(at["x"] * ratio), round(at["y"] * ratio)])
        check("canvas in device pixels", [device(631, ratio), device(255, ratio)],
              [canvas.get_property("width"), canvas.get_property("height")])
        edits = d.find_elements(By.CSS_SELECTOR, ".vcl-edit")
        # The panel's edits in their place: X1, Y1, X2, Y2 from the top.
        edits.sort(key=lambda e: box(d, e)["y"])
        buttons = d.find_elements(By.CSS_SELECTOR, ".vcl-window .vcl-button")
        clip = next(b for b in buttons if "Отсечь" in b.text)
        leave = next(b for b in buttons if "Выход" in b.text)

        # The exit button's glyph, where the probes are worked out (100 %
        # and 200 %): its pixels as the layer's geometry puts them.
        if ratio in (1, 2):
            size = 16 * int(ratio)
            glyph = leave.find_element(By.CSS_SELECTOR, ".vcl-glyph")
            rgba = base64.b64decode(d.execute_script(READ_OPAQUE, glyph, size, size))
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
                act(d).click(e).key_down(Keys.CONTROL).send_keys("a") \
                    .key_up(Keys.CONTROL).send_keys(t).perform()

        # Left of the panel, where the canvas shows whole, as on the desktop.
        seen = [device(455, ratio), device(255, ratio)]

        def shows(name):
            w, h, want = read_ppm(f"{pictures}/{name}.ppm")
            want = crop(w, want, 0, 0, *seen)
            return lambda d: differing(want, canvas_rgb(d, canvas, 0, 0, *seen)) == 0, want

        with open(clicks) as table:
            for line in table:
                row = line.split()
                if not row or row[0].startswith("#"):
                    continue
                fields(*row[1:5])
                act(d).click(clip).perform()
                ok, want = shows(row[0])
                got = wait(d, ok)
                check(f"click {row[0]}: the oracle's picture", "0 pixels differ",
                      "0 pixels differ" if got else
                      f"{differing(want, canvas_rgb(d, canvas, 0, 0, *seen))} pixels differ")

        # A bad field, typed and pasted: the box, within the page, its text
        # ending as the layer's; the field keeps its text; Escape, then Enter
        # dismiss it and the program goes on.
        for how, key in (("typed", Keys.ESCAPE), ("pasted", Keys.ENTER)):
            bad = "abc" if how == "typed" else "<b>1</b>&amp;"
            if how == "typed":
                fields(bad, "1", "9", "3")
            else:
                act(d).click(edits[0]).key_down(Keys.CONTROL).send_keys("a") \
                    .key_up(Keys.CONTROL).perform()
                d.execute_cdp_cmd("Input.insertText", {"text": bad})
            act(d).click(clip).perform()
            text = wait(d, dialog_text)
            check(f"{how} bad text: the error box", True, bool(text))
            if not text:
                continue
            check(f"{how} bad text: the box's message", True,
                  text.endswith("is not a valid integer value."))
            check(f"{how} bad text: shown literally", True, bad in text)
            check(f"{how} bad text: the box's title", "segclip", d.execute_script(
                "return document.querySelector('dialog[open] .vcl-caption').textContent"))
            inside = d.execute_script("""
                const r = document.querySelector('dialog[open] .vcl-box').getBoundingClientRect();
                return r.left >= 0 && r.top >= 0 && r.right <= innerWidth && r.bottom <= innerHeight;""")
            check(f"{how} bad text: the box within the page", True, inside)
            if how == "typed":
                sharp_whole(d, "dialog[open] .vcl-box-icon", ratio, "the box's icon")
            if how == "typed" and ratio == 1:
                # Zoomed to 200 % and back while it is open: the box follows.
                icon = d.find_element(By.CSS_SELECTOR, "dialog[open] .vcl-box-icon")
                form = box(d, window)["width"]
                for zoom, css in ((2, (500, 350)), (1, (1000, 700))):
                    d.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
                        "width": css[0], "height": css[1], "deviceScaleFactor": zoom, "mobile": False})
                    check(f"the box re-scaled at {zoom * 100} %", True,
                          bool(wait(d, lambda d: icon.get_property("width") == 32 * zoom)))
                    sharp_whole(d, "dialog[open] .vcl-box-icon", zoom, f"at {zoom * 100} %, the box's icon")
                    check(f"at {zoom * 100} %, the box centred", True, d.execute_script("""
                        const r = document.querySelector('dialog[open] .vcl-box').getBoundingClientRect();
                        return Math.abs(r.left + r.right - innerWidth) <= 1
                            && Math.abs(r.top + r.bottom - innerHeight) <= 1;"""))
                    # The program waits in the box: its form is laid out
                    # anew only after, and meanwhile keeps its size.
                    check(f"at {zoom * 100} %, the form behind the box keeps its size", form,
                          box(d, window)["width"])
            check(f"{how} bad text: OK has the focus", "OK",
                  d.execute_script("return document.activeElement.textContent"))
            act(d).send_keys(key).perform()
            gone = wait(d, lambda d: not d.find_elements(By.CSS_SELECTOR, "dialog"))
            check(f"{how} bad text: {'Escape' if how == 'typed' else 'Enter'} dismisses the box",
                  True, bool(gone))
            check(f"{how} bad text: the field intact", bad, edits[0].get_property("value"))

        # Each hostile text pasted through the clipboard over the field's
        # text, by Ctrl+V; clicked, the box shows the text as the field
        # holds it, markup as it is, every line within the box; Enter
        # dismisses it. Beyond ratio 1, the short texts alone.
        fields("9", "1", "9", "3")
        d.execute_cdp_cmd("Browser.grantPermissions",
                          {"permissions": ["clipboardReadWrite", "clipboardSanitizedWrite"]})
        for name, text, want, _ in table_texts(texts):
            if ratio != 1 and len(text) > 100:
                continue
            act(d).click(edits[0]).key_down(Keys.CONTROL).send_keys("a") \
                .key_up(Keys.CONTROL).perform()
            written = d.execute_async_script(
                "const [t, done] = arguments;"
                " navigator.clipboard.writeText(t).then(() => done(''), e => done(String(e)))", text)
            if written:
                check(f"{name}: on the clipboard", "", written)
                continue
            if want is None:
                want = edits[0].get_property("value")
            act(d).key_down(Keys.CONTROL).send_keys("v").key_up(Keys.CONTROL).perform()
            wait(d, lambda d: edits[0].get_property("value") == want)
            got = edits[0].get_property("value")
            at = next(i for i, (a, b) in enumerate(zip(got + "\0", want + "\1")) if a != b)
            check(f"{name}: pasted, the field holds the row's text", "the row's",
                  "the row's" if got == want else
                  f"{len(got)} characters, not {len(want)}, from {at} on {got[at:at + 20]!r}")
            if re.fullmatch(r"[-+]?[0-9]{1,9}", got):
                continue  # a whole number, which the clicks table covers
            act(d).click(clip).perform()
            lines = wait(d, lambda d: d.execute_script(BOX_LINES) or None)
            if not lines:
                check(f"{name}: the error box", True, False)
                return
            shown = [t for t, _ in lines]
            check(f"{name}: the box shows the field's text", [True, True], [
                shows_message(shown, f"'{got}' is not a valid integer value."),
                len(text) > 100 or "\u2026" not in "".join(shown)])
            check(f"{name}: the box's lines within it", [],
                  [i for i, (_, inside) in enumerate(lines) if not inside])
            check(f"{name}: no markup made of it", 0, d.execute_script(
                "return document.querySelectorAll('dialog[open] .vcl-box-text *:not(div)').length"))
            check(f"{name}: the box within the page", True, d.execute_script("""
                const r = document.querySelector('dialog[open] .vcl-box').getBoundingClientRect();
                return r.left >= 0 && r.top >= 0 && r.right <= innerWidth && r.bottom <= innerHeight;"""))
            act(d).send_keys(Keys.ENTER).perform()
            gone = wait(d, lambda d: not d.find_elements(By.CSS_SELECTOR, "dialog"))
            check(f"{name}: Enter dismisses the box, the field intact", [True, True],
                  [bool(gone), edits[0].get_property("value") == got])

        fields("-1", "1", "9", "3")
        act(d).click(clip).perform()
        ok, _ = shows("crossing_left_right")
        check("after the box, the next click draws", True, bool(wait(d, ok)))
        sharp(d, canvas, *seen, ratio)

        # Tab from the clip button: EdY1, EdX2, EdY2, EdX1, the exit button,
        # and round to the clip button; entering a field selects its text.
        act(d).click(clip).perform()
        order = []
        for _ in range(6):
            act(d).send_keys(Keys.TAB).perform()
            order.append(d.execute_script(
                "const a = document.activeElement; return a.value !== undefined && a.tagName === 'INPUT'"
                " ? 'edit@' + Math.round(a.getBoundingClientRect().top) : a.textContent"))
        tops = [f"edit@{round(box(d, e)['y'])}" for e in edits]
        check("Tab order", [tops[1], tops[2], tops[3], tops[0], "Выход", "Отсечь отрезок"], order)

        # Three ways out, each as the exit button: the window goes, one line
        # says so, and a reload starts the program again.
        def ends(how):
            ended = wait(d, lambda d: d.find_elements(By.CSS_SELECTOR, ".vcl-ended"))
            check(f"{how} ends the program", True, bool(ended))
            check(f"{how}: the window goes", 0,
                  len(d.find_elements(By.CSS_SELECTOR, ".vcl-window")))
            if ended:
                check(f"{how}: the page says so in one line",
                      [True, 1], ["обновите" in ended[0].text, len(ended[0].text.splitlines())])

        def restart():
            d.refresh()
            return bool(wait(d, lambda d: d.find_elements(By.CSS_SELECTOR, ".vcl-window:not([hidden])")))

        act(d).click(leave).perform()
        ends("the exit button")
        check("a reload starts it again", True, restart())
        focus = wait(d, lambda d: d.execute_script(
            "return document.activeElement.textContent.includes('Отсечь')"))
        for _ in range(5):
            if d.execute_script("return document.activeElement.textContent") == "Выход":
                break
            act(d).send_keys(Keys.TAB).perform()
        check("Tab reaches the exit button", [True, "Выход"],
              [bool(focus), d.execute_script("return document.activeElement.textContent")])
        act(d).send_keys(Keys.SPACE).perform()
        ends("Space on the exit button")
        restart()
        act(d).click(d.find_element(By.CSS_SELECTOR, ".vcl-window .vcl-close")).perform()
        ends("the close box")
    finally:
        d.quit()


def varclip(site, pixels, ratio):
    d = browser(ratio)
    try:
        if not open_page(d, site, "varclip"):
            check("the form is shown", True, False)
            return
        check("page title", "Вариант 23", d.title)
        window = d.find_element(By.CSS_SELECTOR, ".vcl-window")
        # At its outer Left/Top, frame included, as on the desktop.
        check("placed at (192, 124), 563 × 339", [192, 124, 563, 339],
              [round(box(d, window)[k]) for k in ("x", "y", "width", "height")])
        image = d.find_element(By.CSS_SELECTOR, ".vcl-image")
        # Nothing over the form's canvas there, which is the form's face.
        form = d.find_element(By.CSS_SELECTOR, ".vcl-window .vcl-canvas")
        face = canvas_rgb(d, form, round(108 * ratio), round(140 * ratio), 1, 1)
        check("before a click the image area is the form's background", [0, bytes([240] * 3)],
              [image.get_property("width"), face])
        button = d.find_element(By.CSS_SELECTOR, ".vcl-window .vcl-button")
        act(d).click(button).perform()
        drawn = wait(d, lambda d: image.get_property("width") > 0 and canvas_rgb(
            d, image, round(331 * ratio), round(120 * ratio), 1, 1) == b"\0\0\0")
        check("a click draws the visible part", True, bool(drawn))
        w, h = image.get_property("width"), image.get_property("height")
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
        act(d).click(button).click(button).perform()
        check("more clicks leave every pixel the same", 0,
              differing(first, canvas_rgb(d, image, 0, 0, w, h)))
        sharp(d, image, w, h, ratio)
        sharp_whole(d, ".vcl-window .vcl-close canvas", ratio, "the close box's cross")
        if ratio == 1:
            # Zoomed to 200 % (the same screen, half as many CSS pixels): the
            # form is laid out anew, the picture kept, each pixel now two by two.
            d.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                              {"width": 500, "height": 350, "deviceScaleFactor": 2, "mobile": False})
            grown = wait(d, lambda d: image.get_property("width") == 1058)
            check("a new ratio re-scales the image", True, bool(grown))
            if grown:
                doubled = b"".join(first[((y // 2) * w + x // 2) * 3:((y // 2) * w + x // 2) * 3 + 3]
                                   for y in range(2 * h) for x in range(2 * w))
                check("the picture kept at the new ratio", 0,
                      differing(doubled, canvas_rgb(d, image, 0, 0, 2 * w, 2 * h)))
                check("the window keeps its place and size", [192, 124, 563, 339],
                      [round(box(d, window)[k]) for k in ("x", "y", "width", "height")])
        act(d).click(d.find_element(By.CSS_SELECTOR, ".vcl-window .vcl-close")).perform()
        ended = wait(d, lambda d: d.find_elements(By.CSS_SELECTOR, ".vcl-ended"))
        check("the close box ends the program", True, bool(ended))
    finally:
        d.quit()


if __name__ == "__main__":
    if sys.argv[1:2] == ["segclip"] and len(sys.argv) == 7:
        segclip(sys.argv[2], sys.argv[3], sys.argv[4], sys.argv[5], float(sys.argv[6]))
    elif sys.argv[1:2] == ["varclip"] and len(sys.argv) == 5:
        varclip(sys.argv[2], sys.argv[3], float(sys.argv[4]))
    else:
        sys.exit("usage: pages.py segclip SITE PICTURES CLICKS TEXTS RATIO | varclip SITE PIXELS RATIO")
    print(f"{failures} failed")
    sys.exit(1 if failures else 0)
