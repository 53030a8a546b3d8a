// Plays the web build in headless Chromium as a phone would, by touch: consent form, main menu,
// mode 1, level 1-1 solved by its replay's moves, the goal dialog, then a reload that must
// still show the best time. A screenshot of each step goes to the screenshot folder.
//
//   node smoke.mjs PAGE_DIR SCREENSHOT_DIR
//
// Chromium is the one on PATH, or $SITECREW_CHROMIUM. Every wait is for a state of the game
// (a scene, a shown widget, its frame clock), never a fixed sleep. SMOKE_VERBOSE=1 echoes the
// page's console.
import { execFileSync } from 'node:child_process';
import { mkdtempSync, mkdirSync, readFileSync, rmSync } from 'node:fs';
import { createServer } from 'node:http';
import { tmpdir } from 'node:os';
import { fileURLToPath } from 'node:url';
import { extname, join, normalize, resolve, sep } from 'node:path';
import puppeteer from 'puppeteer-core';

const [pageDir, shotDir] = process.argv.slice(2).map((p) => p && resolve(p));
if (!pageDir || !shotDir) {
  console.error('usage: node smoke.mjs PAGE_DIR SCREENSHOT_DIR');
  process.exit(2);
}
const replayFile = fileURLToPath(new URL('../../content/replays/1-1.txt', import.meta.url));
const FRAME = 1 / 60;  // replays count frames of 1/60 s (unscaled)
const WAIT_MS = 60_000;
const PHONE = { width: 844, height: 390, deviceScaleFactor: 3, isMobile: true, hasTouch: true, isLandscape: true };

function findChromium() {
  if (process.env.SITECREW_CHROMIUM) return process.env.SITECREW_CHROMIUM;
  try {
    return execFileSync('sh', ['-c', 'command -v chromium'], { encoding: 'utf8' }).trim();
  } catch {
    throw new Error('chromium is not on PATH (install Debian\'s chromium or set SITECREW_CHROMIUM)');
  }
}

// The page's files, on this machine only.
function serve(root) {
  const types = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm',
                  '.data': 'application/octet-stream', '.json': 'application/json' };
  const server = createServer((request, response) => {
    const path = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
    const file = normalize(join(root, path === '/' ? 'index.html' : path));
    if (!file.startsWith(root + sep)) { response.writeHead(403).end(); return; }
    try {
      const body = readFileSync(file);
      response.writeHead(200, { 'Content-Type': types[extname(file)] || 'application/octet-stream' }).end(body);
    } catch {
      response.writeHead(404).end();
    }
  });
  return new Promise((ok) => server.listen(0, '127.0.0.1', () => ok(server)));
}

// The replay's moves: [{frame, kind: 'down'|'up', finger, widget}].
function readReplay(file) {
  const moves = [];
  for (const raw of readFileSync(file, 'utf8').split('\n')) {
    const line = raw.replace(/#.*/, '').trim();
    const m = /^(\d+)\s+(down|up)\s+(\d+)(?:\s+@(\S+))?$/.exec(line);
    if (m) moves.push({ frame: Number(m[1]), kind: m[2], finger: Number(m[3]), widget: m[4] });
    else if (line && !line.startsWith('format')) throw new Error(`${file}: cannot play "${line}" by touch`);
  }
  return moves;
}

class Phone {
  constructor(page, client) {
    this.page = page;
    this.client = client;
    this.fingers = new Map();  // touch id -> {x, y}, in CSS pixels
    this.step = 0;
  }

  probe(name, ...args) {
    const types = args.map(() => 'string');
    const returns = name === 'time' ? 'number' : 'string';
    // Nothing to ask before the game's main has run (the page may be loading or reloading).
    return this.page.evaluate((n, r, t, a) => (window.Module?.calledRun ? window.Module.ccall('sitecrew_probe_' + n, r, t, a) : null),
                              name, returns, types, args);
  }

  async waitFor(what, test, timeout = WAIT_MS, pollMs = 50) {
    const until = Date.now() + timeout;
    for (;;) {
      const value = await test();
      if (value) return value;
      if (Date.now() > until) throw new Error(`timed out waiting for ${what}`);
      await new Promise((ok) => setTimeout(ok, pollMs));
    }
  }

  waitForScene(name) { return this.waitFor(`scene ${name}`, async () => (await this.probe('scene')) === name); }

  // The centre of a shown widget in CSS pixels, once it is shown.
  async widget(name) {
    const at = await this.waitFor(`widget ${name}`, () => this.probe('widget', name));
    const [x, y] = at.split(' ').map(Number);
    // The game answers in drawing pixels; touches are in CSS pixels.
    const ratio = await this.page.evaluate(() => {
      const c = document.getElementById('canvas');
      return { x: c.width / c.clientWidth, y: c.height / c.clientHeight };
    });
    return { x: x / ratio.x, y: y / ratio.y };
  }

  touches() { return [...this.fingers].map(([id, p]) => ({ id, x: p.x, y: p.y, radiusX: 8, radiusY: 8, force: 1 })); }

  async down(id, at) {
    this.fingers.set(id, at);
    await this.client.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: this.touches() });
  }

  // A touchEnd lifts the fingers it lists (all of them when it lists none), so it names one.
  async up(id) {
    const at = this.fingers.get(id);
    this.fingers.delete(id);
    await this.client.send('Input.dispatchTouchEvent',
                           { type: 'touchEnd', touchPoints: [{ id, x: at.x, y: at.y, radiusX: 8, radiusY: 8, force: 1 }] });
  }

  // Waits for a game frame to see the finger down before lifting it.
  async tap(name, id = 9) {
    const at = await this.widget(name);
    await this.down(id, at);
    await this.nextGameFrame();
    await this.up(id);
  }

  async nextGameFrame() {
    const t = await this.probe('time');
    await this.waitFor('a game frame', async () => (await this.probe('time')) > t);
  }

  // Waits until the frame clock reaches t or `done` answers; returns whether `done` did. The
  // clock runs slower than the wall when frames take over 0.1 s, hence the long limit.
  async untilTimeOr(t, done) {
    let finished = false;
    await this.waitFor(`frame time ${t.toFixed(2)} s`, async () => {
      if ((await this.probe('time')) >= t) return true;
      finished = Boolean(await done());
      return finished;
    }, 10 * WAIT_MS, 5);
    return finished;
  }

  async shot(name) {
    this.step += 1;
    const file = join(shotDir, `${String(this.step).padStart(2, '0')}-${name}.png`);
    await this.page.screenshot({ path: file });
    console.log(`step ${this.step}: ${name} (${file})`);
  }
}

async function main() {
  mkdirSync(shotDir, { recursive: true });
  const server = await serve(pageDir);
  const url = `http://127.0.0.1:${server.address().port}/`;
  const profile = mkdtempSync(join(tmpdir(), 'sitecrew-chromium-'));
  const args = ['--headless', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
                '--disable-component-update', '--disable-sync', `--user-data-dir=${profile}`,
                // The game plays sound after the first tap, as on a phone.
                '--autoplay-policy=user-gesture-required'];
  if (process.getuid?.() === 0) args.push('--no-sandbox');  // Chromium refuses to start as root otherwise
  // headless: false, as the flags above already hold --headless.
  const browser = await puppeteer.launch({ executablePath: findChromium(), headless: false, args });
  const problems = [];
  try {
    const page = await browser.newPage();
    page.on('console', (m) => {
      if (process.env.SMOKE_VERBOSE) console.log(`page: ${m.text()}`);
      if (m.type() === 'error') problems.push(m.text());
    });
    page.on('pageerror', (e) => problems.push(String(e)));
    await page.setViewport(PHONE);
    const phone = new Phone(page, await page.createCDPSession());

    await page.goto(url);
    await phone.shot('loading');
    await phone.waitForScene('MenuMain');
    await phone.widget('BtnPlayGame');  // the consent form, shown on the first start
    const quit = await phone.probe('widget', 'BtnQuit');
    if (quit) throw new Error('the Quit button is shown in the browser');
    await phone.shot('consent');
    await phone.tap('BtnPlayGame');
    await phone.waitFor('the consent form to close', async () => !(await phone.probe('widget', 'BtnPlayGame')));
    await phone.shot('main-menu');
    await phone.waitFor('audio running after the first tap',
                        () => page.evaluate(() => window.Module.SDL2?.audioContext?.state === 'running'), 10_000);

    await phone.tap('BtnPlay');
    await phone.waitForScene('MenuWorlds');
    await phone.shot('modes');
    await phone.tap('BtnWorld1');
    await phone.waitForScene('MenuLevels');
    await phone.shot('levels');
    await phone.tap('BtnLevel1');
    await phone.waitForScene('1-1');
    await phone.widget('BtnRight');
    await phone.waitFor('the screen kept awake in the level',
                        () => page.evaluate(() => Boolean(window.Module.sitecrewWake?.lock)), 10_000);
    await phone.shot('level-1-1');

    // The replay's moves at its frame times, until the goal dialog opens: finger n of the
    // replay is touch n + 1 here. The HUD stays put, so its buttons are looked up first.
    const moves = readReplay(replayFile);
    const at = {};
    for (const name of new Set([...moves.map((m) => m.widget).filter(Boolean), 'BtnLeft'])) at[name] = await phone.widget(name);
    const goal = () => phone.probe('widget', 'DlgGoalBtnNext');
    const start = await phone.probe('time');
    for (const [i, move] of moves.entries()) {
      if (await phone.untilTimeOr(start + move.frame * FRAME, goal)) break;
      if (move.kind === 'down') await phone.down(move.finger + 1, at[move.widget]);
      else await phone.up(move.finger + 1);
      // A second into the last hold, a second finger holds another button for a frame: the
      // held button must stay held after it lifts.
      if (i === moves.length - 2 && move.kind === 'down') {
        if (await phone.untilTimeOr(start + (move.frame + 60) * FRAME, goal)) break;
        await phone.down(5, at.BtnLeft);
        await phone.nextGameFrame();
        await phone.shot('two-fingers');
        await phone.up(5);
      }
    }
    await phone.waitFor('the goal dialog', () => phone.probe('widget', 'DlgGoalBtnNext'), 30_000);
    for (const id of [...phone.fingers.keys()]) await phone.up(id);
    const time = await phone.probe('text', 'DlgGoalLblTimeDigitsText');
    await phone.shot('goal');
    console.log(`1-1 solved in ${time}`);

    // The best time is stored in IndexedDB; wait for the copy, then reload.
    await phone.waitFor('preferences stored', () => page.evaluate(() => window.Module.sitecrewStore &&
                                                                      !window.Module.sitecrewStore.busy));
    await page.reload();
    await phone.waitForScene('MenuMain');
    if (await phone.probe('widget', 'BtnPlayGame')) throw new Error('the consent form came back after a reload');
    await phone.tap('BtnPlay');
    await phone.waitForScene('MenuWorlds');
    await phone.tap('BtnWorld1');
    await phone.waitForScene('MenuLevels');
    const kept = await phone.probe('text', 'Canvas/Levels/BtnLevel1/TxtTime');
    await phone.shot('levels-after-reload');
    if (kept !== time) throw new Error(`after a reload level 1-1 shows "${kept}", not the best time "${time}"`);
    console.log(`after a reload level 1-1 shows the best time ${kept}`);

    // Turned upright the page asks to turn the phone; turned back, the game fills it again at
    // the screen's full pixel density.
    await page.setViewport({ ...PHONE, width: PHONE.height, height: PHONE.width, isLandscape: false });
    await phone.waitFor('the turn-the-phone message', () =>
      page.evaluate(() => getComputedStyle(document.getElementById('turn')).display !== 'none'));
    await phone.shot('portrait');
    await page.setViewport(PHONE);
    await phone.waitFor('the canvas to fill the turned screen', () => page.evaluate((p) => {
      const c = document.getElementById('canvas');
      return getComputedStyle(document.getElementById('turn')).display === 'none' &&
             c.width === p.width * p.deviceScaleFactor && c.height === p.height * p.deviceScaleFactor;
    }, PHONE));
    await phone.tap('BtnBack');
    await phone.waitForScene('MenuWorlds');
    if (problems.length) throw new Error(`the page reported errors:\n${problems.join('\n')}`);
  } finally {
    await browser.close();
    server.close();
    rmSync(profile, { recursive: true, force: true });
  }
}

main().then(() => console.log('smoke: 1 passed, 0 failed'), (error) => {
  console.error(`web smoke test failed: ${error.message}`);
  console.log('smoke: 0 passed, 1 failed');
  process.exit(1);
});
