#!/usr/bin/python3
# Takes a screenshot of segclip's page in headless Chromium after a click of
# its clip button with the segment (-1, 1)-(9, 3): the page from disk, the
# window and what is round it, as a PNG.
#   scripts/web-screenshot.py SITE OUT.png
import base64
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "web"))
import pages  # noqa: E402

site, out = os.path.abspath(sys.argv[1]), sys.argv[2]
d = pages.browser()
try:
    if not pages.open_page(d, site, "segclip", 1):
        sys.exit("segclip's window did not appear")
    edits = [f"document.querySelectorAll('.vcl-edit')[{i}]" for i in pages.js(d, """
        const tops = Array.from(document.querySelectorAll('.vcl-edit'), e => e.getBoundingClientRect().y);
        return tops.map((_, i) => i).sort((i, j) => tops[i] - tops[j]);""")]
    for e, t in zip(edits, ["-1", "1", "9", "3"]):
        pages.select_all(d, e)
        d.type(t)
    pages.click(d, "Array.from(document.querySelectorAll('.vcl-button'))"
                   ".find(b => b.innerText.includes('Отсечь'))")
    # The clipped part's middle turns black once drawn.
    if not pages.wait(d, """const p = (a[0]).getContext('2d').getImageData(230, 110, 1, 1).data;
            return p[0] === 0 && p[1] === 0 && p[2] === 0;""".replace("a[0]", pages.q(".vcl-window .vcl-canvas"))):
        sys.exit("the picture was not drawn")
    w = pages.page_box(d, pages.q(".vcl-window"))
    clip_area = {"x": w["x"] - 12, "y": w["y"] - 12, "width": w["width"] + 24,
                 "height": w["height"] + 24, "scale": 1}
    png = d("Page.captureScreenshot", {"format": "png", "clip": clip_area})
    with open(out, "wb") as f:
        f.write(base64.b64decode(png["data"]))
finally:
    d.quit()
