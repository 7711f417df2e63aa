// The browser test: serves build-web/ on 127.0.0.1, opens it in headless Chromium and plays
// as a person would, from the launcher to the first maze, with presses of ordinary length.
// Usage: node play_page.js BUILD_WEB NODE_MODULES [SHOTS_DIR]
'use strict';
const { spawn } = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');

const [site, modules, shots] = process.argv.slice(2);
const puppeteer = require(path.join(modules, 'puppeteer-core'));

const CALL_TIMEOUT = 30000;  // every DevTools call; a page whose thread never yields fails here
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
let failures = 0, passes = 0;
function check(ok, what, detail = '') {
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${what}${detail ? ': ' + detail : ''}`);
  if (ok) ++passes; else ++failures;
  return ok;
}

// python3's own server, as the README tells players to use; port 0 lets it choose.
function serve() {
  return new Promise((resolve, reject) => {
    const server = spawn('python3', ['-u', '-m', 'http.server', '--bind', '127.0.0.1', '--directory', site, '0'],
                         { stdio: ['ignore', 'pipe', 'ignore'] });
    const timer = setTimeout(() => reject(new Error('the web server did not start')), 10000);
    server.stdout.on('data', (chunk) => {
      const m = /port (\d+)/.exec(chunk.toString());
      if (m) {
        clearTimeout(timer);
        resolve({ server, port: Number(m[1]) });
      }
    });
    server.on('exit', () => reject(new Error('the web server stopped')));
  });
}

// Canvas pixels as RGBA bytes, read inside the page.
async function pixels(page, x, y, w, h) {
  const data = await page.evaluate((x, y, w, h) => {
    const c = document.getElementById('screen');
    return Array.from(c.getContext('2d').getImageData(x, y, w, h).data);
  }, x, y, w, h);
  return Uint8Array.from(data);
}
const distinct = (px) => {
  const colours = new Set();
  for (let i = 0; i < px.length; i += 4) colours.add((px[i] << 16) | (px[i + 1] << 8) | px[i + 2]);
  return colours.size;
};
const lit = (px) => { let n = 0; for (let i = 0; i < px.length; i += 4) if (px[i] | px[i + 1] | px[i + 2]) ++n; return n; };
const same = (a, b) => a.length === b.length && a.every((v, i) => v === b[i]);

async function canvasSize(page) {
  return page.evaluate(() => [document.getElementById('screen').width, document.getElementById('screen').height]);
}
async function waitFor(page, what, fn, timeout = 20000) {
  const start = Date.now();
  for (;;) {
    if (await fn()) return true;
    if (Date.now() - start > timeout) return check(false, what, 'not within ' + timeout + ' ms');
    await sleep(100);
  }
}

// A press of ordinary length: down, 90 to 150 ms, up.
async function press(page, key) {
  await page.keyboard.down(key);
  await sleep(90 + Math.floor(Math.random() * 61));
  await page.keyboard.up(key);
}

// A click on a canvas pixel.
async function clickPixel(page, x, y) {
  const box = await page.evaluate(() => {
    const c = document.getElementById('screen'), r = c.getBoundingClientRect();
    return { left: r.left, top: r.top, sx: r.width / c.width, sy: r.height / c.height };
  });
  await page.mouse.click(box.left + (x + 0.5) * box.sx, box.top + (y + 0.5) * box.sy, { delay: 100 });
}

async function shot(page, name) {
  if (!shots) return;
  fs.mkdirSync(shots, { recursive: true });
  const el = await page.$('#screen');
  await el.screenshot({ path: path.join(shots, name + '.png') });
}

// The gaps between presents while `ms` pass, as the page measured them.
async function paces(page, ms) {
  const before = await page.evaluate(() => lumiettaPage.presentTimes.length);
  await sleep(ms);
  return page.evaluate((from) => {
    const t = lumiettaPage.presentTimes.slice(from);
    return t.slice(1).map((v, i) => v - t[i]);
  }, before);
}
// The pace holds when the typical frame keeps it within 2 ms. A machine busy with other work
// holds the browser back now and then, which shows in the spread, not in the median.
function paceHolds(gaps, pace, what) {
  const sorted = [...gaps].sort((a, b) => a - b);
  const median = sorted[Math.floor(sorted.length / 2)];
  const within = gaps.filter((g) => Math.abs(g - pace) <= 2).length;
  return check(gaps.length >= 10 && Math.abs(median - pace) <= 2, what,
               `${gaps.length} frames, median ${median && median.toFixed(2)} ms, ${within} within 2 ms of ${pace}, ` +
               `slowest ${sorted.at(-1) && sorted.at(-1).toFixed(1)} ms; load average ${os.loadavg()[0].toFixed(1)}`);
}

// The title menu's cursor row (0 OPENING .. 3 END), from where its tile is drawn.
async function cursorRow(page) {
  for (let row = 0; row < 4; ++row) if (lit(await pixels(page, 240, 250 + 32 * row, 22, 32)) > 40) return row;
  return -1;
}

// The maze is on screen when its border's 24 tiles show one picture.
async function mazeShown(page) {
  const corner = await pixels(page, 188, 138, 32, 32);
  if (lit(corner) < 50) return false;
  return same(corner, await pixels(page, 380, 330, 32, 32)) && same(corner, await pixels(page, 188, 330, 32, 32));
}

async function main() {
  const { server, port } = await serve();
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'lumietta-chromium-'));
  try {
    await play(port, profile);
  } finally {
    server.kill();
    fs.rmSync(profile, { recursive: true, force: true });
  }
}

async function play(port, profile) {
  const browser = await puppeteer.launch({
    executablePath: '/usr/bin/chromium',
    headless: true,
    protocolTimeout: CALL_TIMEOUT,
    args: ['--headless', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
           '--disable-background-networking', '--disable-component-update', '--disable-sync',
           '--autoplay-policy=no-user-gesture-required', '--user-data-dir=' + profile, '--window-size=1400,1100'],
  });
  const errors = [];
  try {
    const page = await browser.newPage();
    page.setDefaultTimeout(CALL_TIMEOUT);
    await page.setViewport({ width: 1400, height: 1100 });
    page.on('pageerror', (e) => errors.push(String(e)));
    page.on('response', (r) => { if (r.status() >= 400) errors.push(`HTTP ${r.status()} for ${r.url()}`); });
    page.on('dialog', (d) => { errors.push('dialog: ' + d.message()); d.dismiss(); });
    await page.goto(`http://127.0.0.1:${port}/`, { waitUntil: 'load', timeout: 60000 });

    // The launcher, drawn by the game in the page's canvas.
    await waitFor(page, 'the launcher appears', async () => {
      const [w, h] = await canvasSize(page);
      return w === 415 && h === 262 && distinct(await pixels(page, 0, 0, 415, 262)) > 4;
    }, 60000) && check(true, 'the launcher appears');
    await shot(page, '1-launcher');

    // ウインドウ (画面モード's right-hand toggle), then 起動.
    await clickPixel(page, 208 + 96 + 40, 112 + 24 + 11);
    await sleep(300);
    await clickPixel(page, 168 + 37, 176 + 12);
    await waitFor(page, 'the title comes', async () => {
      const [w, h] = await canvasSize(page);
      return w === 640 && h === 480 && (await cursorRow(page)) >= 0;
    });
    await sleep(500);
    const title = await pixels(page, 0, 0, 640, 480);
    check(distinct(title) > 200 && lit(title) > 640 * 480 / 20, "the title's picture",
          `${distinct(title)} colours, ${lit(title)} lit pixels`);
    await shot(page, '2-title');
    check(await page.evaluate(() => !document.fullscreenElement), 'ウインドウ keeps the game in the page');

    paceHolds(await paces(page, 3000), 75, 'the title keeps its 75 ms pace');

    // Music at a normal level: measured at the output of the game's sound.
    const level = await page.evaluate(async () => {
      const sdl = window.lumietta.SDL2;
      const node = sdl && sdl.audio && sdl.audio.scriptProcessorNode;
      if (!node) return { error: 'no sound output', state: sdl && sdl.audioContext && sdl.audioContext.state };
      const analyser = sdl.audioContext.createAnalyser();
      analyser.fftSize = 2048;
      node.connect(analyser);
      const buf = new Float32Array(analyser.fftSize);
      let sum = 0, n = 0, peak = 0;
      for (let i = 0; i < 40; ++i) {
        await new Promise((r) => setTimeout(r, 50));
        analyser.getFloatTimeDomainData(buf);
        for (const v of buf) { sum += v * v; ++n; peak = Math.max(peak, Math.abs(v)); }
      }
      node.disconnect(analyser);
      return { rms: 10 * Math.log10(sum / n + 1e-20), peak, state: sdl.audioContext.state };
    });
    check(level.rms > -40 && level.rms < -6 && level.peak < 1, 'the title music sounds at a normal level',
          JSON.stringify(level));

    // START: the cursor goes to the second row, then a confirm.
    const rows = [];
    for (let tries = 0; tries < 8; ++tries) {
      const row = await cursorRow(page);
      rows.push(row);
      if (row === 1) break;
      await press(page, row < 1 ? 'ArrowDown' : 'ArrowUp');
      await sleep(300);
    }
    if (!check((await cursorRow(page)) === 1, 'the cursor reaches START', 'rows seen ' + rows.join(' '))) return;
    await press(page, 'KeyZ');

    // The request scene types its lines out: the text under the picture grows, step by step.
    const counts = [];
    for (let i = 0; i < 50; ++i) {
      counts.push(lit(await pixels(page, 0, 260, 640, 120)));
      if (counts.length > 8 && counts.slice(-8).every((c) => c === counts[counts.length - 1]) && counts.at(-1) > 0) break;
      await sleep(200);
    }
    const steps = counts.filter((c, i) => i > 0 && c > counts[i - 1]).length;
    check(steps >= 3, 'the first request scene types out', `lit pixels ${counts.join(' ')}`);
    await shot(page, '3-request');

    // Confirms through the scene and the stage's start screen, until the maze shows.
    await waitFor(page, 'the stage-1 maze appears', async () => {
      if (await mazeShown(page)) return true;
      await press(page, 'KeyZ');
      await sleep(700);
      return false;
    }, 90000);
    await sleep(500);
    await shot(page, '4-maze');
    paceHolds(await paces(page, 2000), 30, 'the maze keeps its 30 ms pace');

    // An arrow key moves the hero to another cell: the map around the hero scrolls. The
    // hero's own tile (the view's centre) changes with every step and turn, so it is left out.
    const view = async () => {
      const px = await pixels(page, 220, 170, 160, 160);
      for (let y = 64; y < 96; ++y) px.fill(0, (y * 160 + 64) * 4, (y * 160 + 96) * 4);
      return px;
    };
    let moved = false;
    for (const key of ['ArrowRight', 'ArrowDown', 'ArrowLeft', 'ArrowUp']) {
      const before = await view();
      await press(page, key);
      await sleep(300);
      if (!same(before, await view())) { moved = key; break; }
    }
    check(!!moved, 'the stage-1 maze answers an arrow key', moved ? `${moved} moved the hero` : 'no key moved the hero');
    await shot(page, '5-maze-moved');

    const messages = await page.evaluate(() => lumiettaPage.messages);
    check(messages.length === 0, 'no message in the page', JSON.stringify(messages));
  } finally {
    check(errors.length === 0, 'no page error', errors.join(' | '));
    await browser.close();
  }
}

// However the page behaves, the test ends.
setTimeout(() => {
  console.log('FAIL the browser test did not end within 10 minutes');
  process.exit(1);
}, 600000).unref();

main().then(() => {
  console.log(`${passes} passed, ${failures} failed`);
  process.exit(failures ? 1 : 0);
}, (err) => {
  console.log('FAIL ' + (err && err.stack || err));
  console.log(`${passes} passed, ${failures + 1} failed`);
  process.exit(1);
});
