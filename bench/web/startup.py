#!/usr/bin/python3
# The pages' start-up in headless Chromium: from the start of navigation to
# the first frame with the form drawn (its window shown, its canvas
# painted), beside a static page of the same elements with an empty canvas,
# in one run, as medians of ROUNDS alternating loads from disk.
#   startup.py SITE [ROUNDS]
import os
import statistics
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tests", "web"))
import pages  # noqa: E402

# Runs before the page's own scripts: a frame callback that notes the time
# of the first frame in which the form is there.
WATCH = """
(function frame() {
  const w = document.querySelector('.vcl-window:not([hidden]) canvas');
  if (w && w.width > 0) { window.firstFormFrame = performance.now(); return; }
  requestAnimationFrame(frame);
})();
"""

# The page as it stands once shown, without its script: the same elements,
# the canvases empty.
SNAPSHOT = """
const html = document.documentElement.cloneNode(true);
for (const s of html.querySelectorAll('script')) s.remove();
return '<!doctype html>' + html.outerHTML;
"""


def first_frame(d, url):
    d.load(url)
    return pages.wait(d, "return window.firstFormFrame", timeout=30)


def main():
    site = os.path.abspath(sys.argv[1])
    rounds = int(sys.argv[2]) if len(sys.argv) > 2 else 15
    d = pages.browser()
    d("Emulation.setDeviceMetricsOverride",
      {"width": 1000, "height": 700, "deviceScaleFactor": 1, "mobile": False})
    d("Page.addScriptToEvaluateOnNewDocument", {"source": WATCH})
    try:
        with tempfile.TemporaryDirectory() as work:
            for name in ("segclip", "varclip"):
                first_frame(d, f"file://{site}/{name}.html")
                static = os.path.join(work, f"{name}-static.html")
                with open(static, "w", encoding="utf-8") as f:
                    f.write(pages.js(d, SNAPSHOT))
                program, floor = [], []
                for _ in range(rounds):
                    program.append(first_frame(d, f"file://{site}/{name}.html"))
                    floor.append(first_frame(d, f"file://{static}"))
                p, s = statistics.median(program), statistics.median(floor)
                print(f"{name}: first frame with the form {p:.0f} ms, static page {s:.0f} ms,"
                      f" ratio {p / s:.2f} (medians of {rounds})")
    finally:
        d.quit()


if __name__ == "__main__":
    main()
