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
from selenium.webdriver.common.action_chains import ActionChains  # noqa: E402
from selenium.webdriver.common.by import By  # noqa: E402
from selenium.webdriver.common.keys import Keys  # noqa: E402

site, out = os.path.abspath(sys.argv[1]), sys.argv[2]
d = pages.browser(1)
try:
    if not pages.open_page(d, site, "segclip"):
        sys.exit("segclip's window did not appear")
    edits = sorted(d.find_elements(By.CSS_SELECTOR, ".vcl-edit"), key=lambda e: e.rect["y"])
    for e, t in zip(edits, ["-1", "1", "9", "3"]):
        ActionChains(d).click(e).key_down(Keys.CONTROL).send_keys("a").key_up(Keys.CONTROL) \
            .send_keys(t).perform()
    clip = next(b for b in d.find_elements(By.CSS_SELECTOR, ".vcl-button") if "Отсечь" in b.text)
    ActionChains(d).click(clip).perform()
    canvas = d.find_element(By.CSS_SELECTOR, ".vcl-window .vcl-canvas")
    # The clipped part's middle turns black once drawn.
    if not pages.wait(d, lambda d: pages.canvas_rgb(d, canvas, 230, 110, 1, 1) == b"\0\0\0"):
        sys.exit("the picture was not drawn")
    w = d.find_element(By.CSS_SELECTOR, ".vcl-window").rect
    clip_area = {"x": w["x"] - 12, "y": w["y"] - 12, "width": w["width"] + 24,
                 "height": w["height"] + 24, "scale": 1}
    png = d.execute_cdp_cmd("Page.captureScreenshot", {"format": "png", "clip": clip_area})
    with open(out, "wb") as f:
        f.write(base64.b64decode(png["data"]))
finally:
    d.quit()
