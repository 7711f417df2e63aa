// The page's side of the game: the canvas and its scaling, the keyboard, mouse and game
// pads, the full screen, messages, and the turns the game gives the browser. The game's
// module reaches all of it as Module.page (media/web/web_platform.cpp).
'use strict';

// The game's virtual-key numbers by the physical key (KeyboardEvent.code), as on the
// desktop: the numeric pad's digits are digits whatever Num Lock says.
const KEY_VK = (() => {
  const map = {
    Enter: 13, NumpadEnter: 13, Escape: 27, Space: 32, Tab: 9, Backspace: 8,
    ShiftLeft: 16, ShiftRight: 16, ControlLeft: 17, ControlRight: 17, AltLeft: 18, AltRight: 18,
    ArrowLeft: 37, ArrowUp: 38, ArrowRight: 39, ArrowDown: 40, Home: 36, End: 35,
  };
  for (let i = 0; i < 26; ++i) map['Key' + String.fromCharCode(65 + i)] = 65 + i;
  for (let i = 0; i < 10; ++i) {
    map['Digit' + i] = 48 + i;
    map['Numpad' + i] = 96 + i;
  }
  for (let i = 1; i <= 12; ++i) map['F' + i] = 111 + i;
  return map;
})();

// Keys whose browser meaning (scrolling, moving the focus) would fight the game's.
const KEEP_FROM_BROWSER = new Set([8, 9, 13, 32, 35, 36, 37, 38, 39, 40]);

// The platform's event kinds (PlatformEvent::Kind).
const EV = { Quit: 1, KeyDown: 2, MouseDown: 3, MouseUp: 4, MouseMove: 5, FocusGained: 6, FocusLost: 7, Exposed: 8 };

// Pad buttons in the desktop's order (A, B, X, Y, Back, Guide, Start, sticks, shoulders),
// as the browser's standard mapping numbers them.
const PAD_BUTTONS = [0, 1, 2, 3, 8, 16, 9, 10, 11, 4, 5];

class Page {
  constructor(frame, canvas, notes) {
    this.frame = frame;
    this.canvas = canvas;
    this.notes = notes;
    this.context = canvas.getContext('2d', { alpha: false });
    this.image = null;
    this.keys = new Uint8Array(256);  // as the next read will see them
    this.held = new Uint8Array(256);  // as they are now
    this.events = [];
    this.focused = true;
    this.wantFull = false;
    this.waker = null;
    this.turns = [];
    this.channel = new MessageChannel();
    this.channel.port1.onmessage = () => this.turns.shift()();
    this.presentTimes = [];  // when each frame reached the canvas (for measuring the paces)
    this.messages = [];      // every message shown, in order
    this.listen();
    this.layout();
  }

  // A turn for the browser that comes back as soon as it has run what was waiting.
  yieldNow() {
    return new Promise((resume) => {
      this.turns.push(resume);
      this.channel.port2.postMessage(0);
    });
  }

  // Up to `ms` for the browser; input cuts it short.
  sleep(ms) {
    return new Promise((resume) => {
      const done = () => {
        clearTimeout(timer);
        this.waker = null;
        resume();
      };
      const timer = setTimeout(done, ms);
      this.waker = done;
    });
  }

  push(event) {
    this.events.push(event);
    if (this.waker) this.waker();
  }

  nextEvent(index, heap) {
    const e = this.events.shift();
    if (!e) return 0;
    heap[index] = e.kind;
    heap[index + 1] = e.vk || 0;
    heap[index + 2] = e.shift ? 1 : 0;
    heap[index + 3] = e.x || 0;
    heap[index + 4] = e.y || 0;
    return 1;
  }

  // The keys for one read: bit 7 down, bit 0 pressed anew since the read before.
  readKeys(out) {
    out.set(this.keys);
    for (let vk = 0; vk < 256; ++vk) this.keys[vk] = this.held[vk] ? 0x80 : 0;
  }

  hasEvent() { return this.events.length > 0 ? 1 : 0; }

  active() { return this.focused && !document.hidden; }

  // The canvas pixel under a mouse event.
  pixelAt(e) {
    const box = this.canvas.getBoundingClientRect();
    return {
      x: Math.floor((e.clientX - box.left) * this.canvas.width / box.width),
      y: Math.floor((e.clientY - box.top) * this.canvas.height / box.height),
    };
  }

  listen() {
    const ours = (e) => !(e.target instanceof HTMLButtonElement || e.target instanceof HTMLAnchorElement);
    window.addEventListener('keydown', (e) => {
      const vk = KEY_VK[e.code];
      if (!vk || !ours(e)) return;
      if (KEEP_FROM_BROWSER.has(vk)) e.preventDefault();
      this.focused = true;
      if (!this.held[vk]) this.keys[vk] = 0x81;  // a new press: down, and pressed since the last read
      this.held[vk] = 1;
      this.push({ kind: EV.KeyDown, vk, shift: e.shiftKey });
    });
    window.addEventListener('keyup', (e) => {
      const vk = KEY_VK[e.code];
      if (!vk) return;
      this.held[vk] = 0;
      // A tap that came and went between two reads still reads down once.
      if (!(this.keys[vk] & 0x01)) this.keys[vk] = 0;
    });
    window.addEventListener('blur', () => {
      this.focused = false;
      this.keys.fill(0);  // keys released elsewhere would otherwise stay down
      this.held.fill(0);
      this.push({ kind: EV.FocusLost });
    });
    window.addEventListener('focus', () => {
      this.focused = true;
      this.push({ kind: EV.FocusGained });
    });
    document.addEventListener('visibilitychange', () => {
      if (!document.hidden) this.push({ kind: EV.Exposed });
    });
    this.canvas.addEventListener('mousedown', (e) => {
      if (e.button !== 0) return;
      e.preventDefault();
      this.focused = true;
      this.push({ kind: EV.MouseDown, ...this.pixelAt(e) });
    });
    window.addEventListener('mouseup', (e) => {
      if (e.button === 0) this.push({ kind: EV.MouseUp, ...this.pixelAt(e) });
    });
    this.canvas.addEventListener('mousemove', (e) => this.push({ kind: EV.MouseMove, ...this.pixelAt(e) }));
    window.addEventListener('resize', () => this.layout());
    document.addEventListener('fullscreenchange', () => this.layout());
  }

  // The first pad's axes as SDL's raw values, and its buttons; false without a pad.
  readPad(index, heap) {
    const pads = navigator.getGamepads ? navigator.getGamepads() : [];
    const pad = Array.from(pads).find((p) => p && p.connected);
    if (!pad) return false;
    const raw = (i) => Math.round(Math.max(-1, Math.min(1, pad.axes[i] || 0)) * 32767);
    const pressed = (i) => !!(pad.buttons[i] && pad.buttons[i].pressed);
    let x = raw(0), y = raw(1);
    if (pad.mapping === 'standard') {
      if (pressed(14)) x = -32767;
      if (pressed(15)) x = 32767;
      if (pressed(12)) y = -32767;
      if (pressed(13)) y = 32767;
    }
    const order = pad.mapping === 'standard' ? PAD_BUTTONS : pad.buttons.map((_, i) => i).slice(0, 32);
    let buttons = 0;
    order.forEach((b, bit) => { if (pressed(b)) buttons |= 1 << bit; });
    if (!this.active()) x = y = buttons = 0;
    heap[index] = x;
    heap[index + 1] = y;
    heap[index + 2] = raw(2);
    heap[index + 3] = buttons;
    return true;
  }

  setWindow(width, height, caption, fullscreen) {
    document.title = caption;
    this.resize(width, height);
    this.wantFull = fullscreen;
    if (fullscreen) {
      this.enterFullscreen();
    } else if (document.fullscreenElement) {
      document.exitFullscreen().catch(() => {});
    }
    this.layout();
  }

  // The browser decides whether the page may cover the screen; when it may not, the game
  // plays in the page and says why, rather than showing a cropped picture.
  enterFullscreen() {
    if (document.fullscreenElement === this.frame) return;
    if (!document.fullscreenEnabled || !this.frame.requestFullscreen) {
      this.note('このブラウザーでは、このページを全画面にできません。ページの中で遊びます。');
      return;
    }
    this.frame.requestFullscreen({ navigationUI: 'hide' }).catch((err) => {
      this.note('全画面にできませんでした。ページの中で遊びます。（' + (err && err.message ? err.message : err) + '）');
    });
  }

  resize(width, height) {
    if (this.canvas.width === width && this.canvas.height === height) return;
    this.canvas.width = width;
    this.canvas.height = height;
    this.image = null;
    this.layout();
  }

  // Whole-number scales where they fit, for sharp pixels; in full screen the 4:3 picture
  // fills the screen's height or width with bars on the sides, as on the desktop. A page
  // narrower than the picture shrinks it rather than cutting it off.
  layout() {
    const w = this.canvas.width, h = this.canvas.height;
    const full = document.fullscreenElement === this.frame;
    this.frame.classList.toggle('full', full);
    let roomW, roomH;
    if (full) {
      roomW = this.frame.clientWidth || screen.width;
      roomH = this.frame.clientHeight || screen.height;
    } else {
      const box = this.frame.getBoundingClientRect();
      roomW = document.documentElement.clientWidth - 16;
      roomH = window.innerHeight - Math.max(0, box.top) - 16;
    }
    const fit = Math.min(roomW / w, roomH / h);
    const scale = full ? fit : fit >= 1 ? Math.floor(fit) : Math.max(fit, 0.25);
    this.canvas.style.width = Math.round(w * scale) + 'px';
    this.canvas.style.height = Math.round(h * scale) + 'px';
  }

  // The frame is painted at the browser's next picture, straight from the game's memory:
  // painting costs a few milliseconds, which the game's waits then spend instead of its
  // frame steps. `memory` is the game's memory buffer, replaced when the memory grows.
  present(memory, at, width, height) {
    this.resize(width, height);
    if (!this.image || this.image.data.buffer !== memory || this.imageAt !== at) {
      this.image = new ImageData(new Uint8ClampedArray(memory, at, width * height * 4), width, height);
      this.imageAt = at;
    }
    this.presentTimes.push(performance.now());
    if (this.presentTimes.length > 600) this.presentTimes.splice(0, 300);
    if (!this.paintAsked) {
      this.paintAsked = true;
      requestAnimationFrame(() => {
        this.paintAsked = false;
        if (this.image) this.context.putImageData(this.image, 0, 0);
      });
    }
  }

  note(text) {
    const p = document.createElement('p');
    p.className = 'note';
    p.textContent = text;
    this.notes.append(p);
    this.messages.push({ title: 'note', text });
    this.layout();  // above the picture, which makes room for it
  }

  // A message box of the page's own (the browser's alert() would stop the game's thread).
  showMessage(title, text) {
    this.messages.push({ title, text });
    const box = document.createElement('div');
    box.className = 'message';
    box.setAttribute('role', 'alert');
    const head = document.createElement('strong');
    head.textContent = title;
    const body = document.createElement('p');
    body.textContent = text;
    const ok = document.createElement('button');
    ok.textContent = 'OK';
    ok.addEventListener('click', () => {
      box.remove();
      this.layout();
    });
    box.append(head, body, ok);
    this.notes.append(box);
    this.layout();
  }

  finished() {
    if (document.fullscreenElement) document.exitFullscreen().catch(() => {});
    this.ended = true;
    const box = document.createElement('div');
    box.className = 'ended';
    const text = document.createElement('p');
    text.textContent = 'ルミエッタを終了しました。';
    const again = document.createElement('button');
    again.textContent = 'もう一度遊ぶ';
    again.addEventListener('click', () => location.reload());
    box.append(text, again);
    this.notes.append(box);
    this.layout();
  }
}
