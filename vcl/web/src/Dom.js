// The DOM side of the web backend, loaded before the module. The C++ side
// calls these functions; the page's events only queue up here, and the
// module takes them in its loop, so that no listener ever calls into the
// module while it waits (it may be suspended in a box or in its loop).
// Sizes from the module are device pixels, and so are the CSS pixels on the
// stage the windows stand on, scaled by 1 / devicePixelRatio: Blink lays
// boxes out in 1/64 of a CSS pixel, which misses the device's grid at
// 125 % or 150 % (a canvas there is resampled), but a box on the stage is
// laid out in whole pixels of its own and the scale brings it to the
// screen one to one. Neither zoom nor a translation does that.
var VclWeb = {
  els: [null],
  queue: [],
  wake: null,
  current: null,
  refitBox: null,
  mainTitleSet: false,
  ratio() { return window.devicePixelRatio || 1; },
  css(v) { return v + 'px'; },

  push(e) {
    VclWeb.queue.push(e);
    const w = VclWeb.wake;
    VclWeb.wake = null;
    if (w) w();
  },
  next() {
    if (VclWeb.queue.length) return Promise.resolve();
    return new Promise(r => { VclWeb.wake = r; });
  },
  // The next event for the module; from a new ratio on, the stage has it,
  // in the same task as the module's new layout, so no frame shows either
  // without the other.
  take() {
    const e = (VclWeb.current = VclWeb.queue.shift());
    if (e.kind === 6) VclWeb.unscale(VclWeb.stage());
    return e.kind;
  },

  add(el) {
    VclWeb.els.push(el);
    el.vclId = VclWeb.els.length - 1;
    return el.vclId;
  },
  el(id) { return VclWeb.els[id]; },

  desktop() {
    let d = document.getElementById('vcl-desktop');
    if (!d) {
      d = document.createElement('div');
      d.id = 'vcl-desktop';
      document.body.appendChild(d);
    }
    return d;
  },
  stage() {
    let s = VclWeb.stageEl;
    if (!s) {
      s = VclWeb.stageEl = VclWeb.element('div', 'vcl-stage');
      VclWeb.desktop().appendChild(s);
      VclWeb.unscale(s);
    }
    return s;
  },
  // An element at the page's origin whose pixels are device pixels.
  unscale(el) { el.style.transform = `scale(${1 / VclWeb.ratio()})`; },

  // The caption of a button: the character after a single '&' underlined
  // and made the access key; "&&" is a plain '&'. Built as text nodes.
  setCaption(el, text, mnemonic) {
    el.textContent = '';
    let key = null;
    let plain = '';
    const flush = () => { if (plain) el.appendChild(document.createTextNode(plain)); plain = ''; };
    for (let i = 0; i < text.length; ++i) {
      const c = text[i];
      if (mnemonic && c === '&' && i + 1 < text.length) {
        const n = text[++i];
        if (n === '&' || key !== null) { plain += n; continue; }
        flush();
        const u = document.createElement('u');
        u.textContent = n;
        el.appendChild(u);
        key = n;
      } else {
        plain += c;
      }
    }
    flush();
    return key;
  },

  // A new TAG element of class NAME.
  element(tag, name) {
    const e = document.createElement(tag);
    e.className = name;
    return e;
  },

  // A paste of more than BYTES of UTF-8 into edit ID is refused as a whole,
  // as on the desktop; the browser's field takes the rest its own way.
  limitPaste(id, bytes) {
    VclWeb.el(id).addEventListener('paste', (e) => {
      const text = e.clipboardData ? e.clipboardData.getData('text/plain') : '';
      if (new TextEncoder().encode(text).length > bytes) e.preventDefault();
    });
  },

  make(kind) {
    let el;
    switch (kind) {
      case 0: el = VclWeb.element('div', 'vcl-panel'); break;
      case 1:
        el = VclWeb.element('input', 'vcl-edit');
        el.type = 'text';
        el.spellcheck = false;
        el.autocomplete = 'off';
        el.addEventListener('input', () => VclWeb.push({kind: 2, id: el.vclId, text: el.value}));
        break;
      case 2:
      case 3:
        el = VclWeb.element('button', 'vcl-button');
        el.type = 'button';
        el.addEventListener('click', () => VclWeb.push({kind: 1, id: el.vclId}));
        if (kind === 3) {
          el.vclGlyph = VclWeb.element('canvas', 'vcl-glyph');
          el.vclText = document.createElement('span');
          el.append(el.vclGlyph, el.vclText);
        }
        break;
      case 4: el = VclWeb.element('div', 'vcl-label'); break;
      case 5:
        el = VclWeb.element('canvas', 'vcl-image');
        // Nothing until the image has a canvas: its parent's face shows.
        el.width = 0;
        el.height = 0;
        el.vclCanvas = el;
        break;
    }
    el.style.position = 'absolute';
    return VclWeb.add(el);
  },

  // A change of devicePixelRatio (the browser's zoom, another screen)
  // reaches the module as an event, as WM_DPICHANGED does on Windows. Zoom
  // also resizes the viewport; a media query on the ratio catches the rest.
  watchRatio() {
    VclWeb.lastRatio = VclWeb.ratio();
    const changed = () => {
      if (VclWeb.ratio() === VclWeb.lastRatio) return;
      VclWeb.lastRatio = VclWeb.ratio();
      // The module may be waiting in the box: the box follows at once, the
      // stage when the module lays its windows out anew.
      if (VclWeb.refitBox) VclWeb.refitBox();
      VclWeb.push({kind: 6});
    };
    window.addEventListener('resize', changed);
    const watch = () => {
      matchMedia(`(resolution: ${VclWeb.ratio()}dppx)`).addEventListener('change', () => {
        changed();
        watch();
      }, {once: true});
    };
    watch();
  },

  makeWindow() {
    if (!VclWeb.watching) {
      VclWeb.watching = true;
      VclWeb.watchRatio();
    }
    const w = VclWeb.element('div', 'vcl-window');
    w.hidden = true;
    const title = VclWeb.element('div', 'vcl-title');
    const caption = VclWeb.element('span', 'vcl-caption');
    const close = VclWeb.closeBox();
    title.append(caption, close);
    const client = VclWeb.element('div', 'vcl-client');
    const canvas = VclWeb.element('canvas', 'vcl-canvas');
    client.appendChild(canvas);
    w.append(title, client);
    w.vclCaption = caption;
    w.vclCloseBox = close;
    w.vclClient = client;
    w.vclCanvas = canvas;
    w.vclMain = VclWeb.els.every(e => !e || !e.classList.contains('vcl-window'));
    const id = VclWeb.add(w);
    close.addEventListener('click', () => VclWeb.push({kind: 3, id}));
    // Tab goes round the form in the layer's order, not out to the page.
    w.addEventListener('keydown', e => {
      if (e.key !== 'Tab' || e.altKey || e.ctrlKey || e.metaKey) return;
      e.preventDefault();
      VclWeb.push({kind: 4, id, forward: !e.shiftKey});
    });
    VclWeb.stage().appendChild(w);
    return id;
  },

  // A title-bar button with the close cross, as many device pixels to a
  // pixel of its 8 × 7 pattern as the scale makes it.
  closeBox() {
    const b = VclWeb.element('button', 'vcl-close');
    b.type = 'button';
    b.tabIndex = -1;
    b.setAttribute('aria-label', 'Закрыть');
    b.appendChild(document.createElement('canvas'));
    return b;
  },
  drawCross(canvas, unit) {
    const rows = ['11000011', '01100110', '00111100', '00011000', '00111100', '01100110', '11000011'];
    canvas.width = 8 * unit;
    canvas.height = 7 * unit;
    canvas.style.width = VclWeb.css(8 * unit);
    canvas.style.height = VclWeb.css(7 * unit);
    const g = canvas.getContext('2d');
    g.fillStyle = '#000';
    rows.forEach((r, y) => {
      for (let x = 0; x < 8; ++x) if (r[x] === '1') g.fillRect(x * unit, y * unit, unit, unit);
    });
  },

  setText(id, text, kind) {
    const el = VclWeb.el(id);
    if (el.classList.contains('vcl-window')) {
      el.vclCaption.textContent = text;
      el.setAttribute('aria-label', text);
      if (el.vclMain) document.title = text;
    } else if (el.tagName === 'INPUT') {
      el.value = text;
    } else if (el.tagName === 'BUTTON') {
      const key = VclWeb.setCaption(el.vclText || el, text, true);
      if (key) el.accessKey = key.toLowerCase(); else el.removeAttribute('accesskey');
    } else {
      el.textContent = text;
    }
  },

  // A child's box, relative to its parent's client area.
  setBounds(id, x, y, w, h) {
    const s = VclWeb.el(id).style;
    s.left = VclWeb.css(x);
    s.top = VclWeb.css(y);
    s.width = VclWeb.css(w);
    s.height = VclWeb.css(h);
  },
  // A control's look at the form's scale: its font, and the widths of the
  // lines the layer's scale makes.
  setLook(id, font, line) {
    const el = VclWeb.el(id);
    el.style.fontSize = VclWeb.css(font);
    el.style.setProperty('--vcl-line', VclWeb.css(line));
  },

  setChildren(id, ids) {
    const el = VclWeb.el(id);
    const box = el.vclClient || el;
    const wanted = ids.map(VclWeb.el);
    for (const c of Array.from(box.children))
      if (c !== el.vclCanvas && !wanted.includes(c)) c.remove();
    for (const c of wanted) box.appendChild(c);
  },

  // The window from its client area's place and size and its frame, each
  // in device pixels. The caption bar fills the frame's top but for its
  // outer edge and one line under it.
  placeWindow(id, x, y, w, h, fl, ft, fr, fb, edge) {
    const el = VclWeb.el(id);
    const ow = w + fl + fr;
    const oh = h + ft + fb;
    const s = el.style;
    s.left = VclWeb.css(x - fl);
    s.top = VclWeb.css(y - ft);
    s.width = VclWeb.css(ow);
    s.height = VclWeb.css(oh);
    s.setProperty('--vcl-edge', VclWeb.css(edge));
    const t = el.vclCaption.parentNode.style;
    t.left = VclWeb.css(fl);
    t.top = VclWeb.css(edge);
    t.width = VclWeb.css(ow - 2 * fl);
    t.height = VclWeb.css(ft - edge - Math.max(1, Math.round(edge / 3)));
    const c = el.vclClient.style;
    c.left = VclWeb.css(fl);
    c.top = VclWeb.css(ft);
    c.width = VclWeb.css(w);
    c.height = VclWeb.css(h);
    return [x, y];
  },
  styleWindow(id, font, unit, closeBox) {
    const el = VclWeb.el(id);
    el.style.fontSize = VclWeb.css(font);
    el.style.setProperty('--vcl-line', VclWeb.css(unit));
    el.vclCloseBox.hidden = !closeBox;
    const b = el.vclCloseBox.style;
    b.width = VclWeb.css(16 * unit);
    b.height = VclWeb.css(14 * unit);
    VclWeb.drawCross(el.vclCloseBox.firstChild, unit);
  },
  showWindow(id, shown) {
    const el = VclWeb.el(id);
    el.hidden = !shown;
    if (shown && !el.contains(document.activeElement)) el.focus({preventScroll: true});
  },

  focus(id, select) {
    const el = VclWeb.el(id);
    el.focus({preventScroll: true});
    if (select) el.select();
  },
  focused(id) { return document.activeElement === VclWeb.el(id); },

  // The canvas of a window or an image: its size in device pixels, shown
  // as many CSS pixels as that makes.
  canvasOf(id) { return VclWeb.el(id).vclCanvas; },
  sizeCanvas(id, w, h) {
    const c = VclWeb.canvasOf(id);
    if (c.width !== w || c.height !== h) {
      c.width = w;
      c.height = h;
    }
    c.style.width = VclWeb.css(w);
    c.style.height = VclWeb.css(h);
  },
  fillCanvas(id, x, y, w, h, rgb) {
    const g = VclWeb.canvasOf(id).getContext('2d');
    g.fillStyle = '#' + rgb.toString(16).padStart(6, '0');
    g.fillRect(x, y, w, h);
  },
  putPixels(id, x, y, w, h, ptr) {
    const data = new Uint8ClampedArray(HEAPU8.buffer, ptr, w * h * 4).slice();
    VclWeb.canvasOf(id).getContext('2d').putImageData(new ImageData(data, w, h), x, y);
  },

  // RUNS: X, Y, width and colour of each row of one colour, device pixels.
  drawGlyph(id, size, unit, runs) {
    const c = VclWeb.el(id).vclGlyph;
    c.hidden = size === 0;
    if (size === 0) return;
    c.style.marginRight = VclWeb.css(unit);
    c.width = size;
    c.height = size;
    c.style.width = VclWeb.css(size);
    c.style.height = VclWeb.css(size);
    const g = c.getContext('2d');
    g.clearRect(0, 0, size, size);
    for (let i = 0; i < runs.length; i += 4) {
      g.fillStyle = '#' + runs[i + 3].toString(16).padStart(6, '0');
      g.fillRect(runs[i], runs[i + 1], runs[i + 2], 1);
    }
  },

  // The width of text in the error box's font of FONT pixels, in pixels: on
  // a stage both are device pixels.
  // A canvas takes a tab for a blank, where the box's text goes on to the
  // next tab stop: text with one is measured as the box lays it out.
  measure(text, font) {
    if (text.includes('\t')) {
      let m = VclWeb.measurer;
      if (!m) {
        m = VclWeb.measurer = VclWeb.element('span', 'vcl-box-text vcl-measure');
        document.body.appendChild(m);
      }
      m.style.fontSize = font + 'px';
      m.textContent = text;
      return Math.ceil(m.getBoundingClientRect().width);
    }
    const g = VclWeb.canvasMeasurer || (VclWeb.canvasMeasurer = document.createElement('canvas').getContext('2d'));
    g.font = font + 'px ' + getComputedStyle(document.body).getPropertyValue('--vcl-font');
    return Math.ceil(g.measureText(text).width);
  },
  // A box on a stage centred in the page.
  centre(el) {
    const [vw, vh] = VclWeb.viewport();
    const [x, y] = VclWeb.centred(vw, vh, el.offsetWidth, el.offsetHeight);
    el.style.left = VclWeb.css(x);
    el.style.top = VclWeb.css(y);
  },
  // Where a box of W × H goes to be centred in a page of VW × VH, all in
  // device pixels: the layer's CentredIn, here again for the error box,
  // which a zoom re-centres while the program waits in it and the module
  // cannot be called.
  centred(vw, vh, w, h) {
    return [Math.max(0, Math.floor((vw - w) / 2)), Math.max(0, Math.floor((vh - h) / 2))];
  },
  viewport() {
    const r = VclWeb.ratio();
    return [Math.floor(document.documentElement.clientWidth * r),
            Math.floor(document.documentElement.clientHeight * r)];
  },

  // The error box; resolves once dismissed, its lines shown as text only.
  // Its metrics are the Windows box's at the page's scale, FONT and UNIT (a
  // line's width) the layer's at the scale it opens at; a new ratio scales
  // them all, as it does a window.
  errorBox(title, lines, font, unit) {
    // The dialog is the page's top layer, out of the stage: it is a stage
    // of its own, the box in it.
    const d = VclWeb.element('dialog', 'vcl-modal');
    const box = VclWeb.element('div', 'vcl-box');
    const bar = VclWeb.element('div', 'vcl-title');
    const caption = VclWeb.element('span', 'vcl-caption');
    caption.textContent = title;
    const close = VclWeb.closeBox();
    close.addEventListener('click', () => d.close());
    bar.append(caption, close);
    const body = VclWeb.element('div', 'vcl-box-body');
    const icon = VclWeb.element('canvas', 'vcl-box-icon');
    const text = VclWeb.element('div', 'vcl-box-text');
    for (const line of lines) {
      const l = document.createElement('div');
      l.textContent = line;
      text.appendChild(l);
    }
    body.append(icon, text);
    const row = VclWeb.element('div', 'vcl-box-buttons');
    const ok = VclWeb.element('button', 'vcl-button');
    ok.type = 'button';
    ok.textContent = 'OK';
    ok.addEventListener('click', () => d.close());
    row.appendChild(ok);
    box.append(bar, body, row);
    d.append(box);
    d.setAttribute('aria-label', title);
    d.addEventListener('keydown', e => {
      if (e.key === 'Enter' && e.target !== ok) { e.preventDefault(); d.close(); }
    });

    const opened = Math.round(VclWeb.ratio() * 96);
    const fit = () => {
      const ppi = Math.round(VclWeb.ratio() * 96);
      const n = v => Math.floor((v * ppi) / 96 + 0.5);
      const px = v => VclWeb.css(n(v));
      const line = Math.max(1, Math.floor((unit * ppi) / opened + 0.5));
      VclWeb.unscale(d);
      box.style.fontSize = VclWeb.css(Math.floor((font * ppi) / opened + 0.5));
      box.style.setProperty('--vcl-line', VclWeb.css(line));
      bar.style.margin = `${px(3)} ${px(3)} 0`;
      bar.style.height = px(18);
      close.style.width = VclWeb.css(16 * line);
      close.style.height = VclWeb.css(14 * line);
      VclWeb.drawCross(close.firstChild, line);
      body.style.gap = px(11);
      body.style.padding = `${px(11)} ${px(11)} 0`;
      VclWeb.drawErrorIcon(icon, 32 * line);
      text.style.lineHeight = px(13);
      text.style.paddingTop = px(2);
      row.style.padding = `${px(11)} 0`;
      ok.style.width = px(75);
      ok.style.height = px(23);
      VclWeb.centre(box);
    };
    document.body.appendChild(d);
    return new Promise(resolve => {
      d.addEventListener('close', () => {
        VclWeb.refitBox = null;
        d.remove();
        resolve();
      });
      d.showModal();
      fit();
      VclWeb.refitBox = fit;
      ok.focus();
    });
  },
  drawErrorIcon(c, size) {
    c.width = size;
    c.height = size;
    c.style.width = VclWeb.css(size);
    c.style.height = VclWeb.css(size);
    const g = c.getContext('2d');
    const m = size / 2;
    g.fillStyle = '#c00';
    g.beginPath();
    g.arc(m, m, m - size / 32, 0, 2 * Math.PI);
    g.fill();
    g.strokeStyle = '#fff';
    g.lineWidth = size / 9;
    g.beginPath();
    g.moveTo(size * 0.32, size * 0.32);
    g.lineTo(size * 0.68, size * 0.68);
    g.moveTo(size * 0.68, size * 0.32);
    g.lineTo(size * 0.32, size * 0.68);
    g.stroke();
  },

  // The program has ended: its windows go, one line says so.
  ended() {
    for (const el of VclWeb.els) if (el && el.classList.contains('vcl-window')) el.remove();
    const p = VclWeb.element('p', 'vcl-ended');
    p.textContent = 'Программа завершена. Чтобы запустить её снова, обновите страницу.';
    document.body.appendChild(p);
  },
};
