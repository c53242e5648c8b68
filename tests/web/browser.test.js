// The web build in a real browser: headless Chromium (the system's, driven by Playwright's
// library) loads the page from a server on 127.0.0.1 at a phone's size, taps through the menus
// to level 1, fights with two fingers at once and the keyboard, checks that the frame shows a
// level, wins it, reloads and finds the save in the browser's storage.
//
//   node --test tests/web/browser.test.js
//
// Needs the web build (tools/build-web). Settings: WF_WEB_PAGE (the page folder),
// WF_NODE_MODULES (where playwright-core is installed), WF_CHROMIUM (the browser; default:
// chromium on PATH), WF_WEB_SHOTS (a folder for the screenshots).
'use strict';

const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const { test } = require('node:test');

const { serve } = require('../../tools/web/serve.js');
const { decodePng } = require('./png.js');
const { chromiumPath, launchOptions } = require('./browser.js');

const repo = path.join(__dirname, '..', '..');
const pageDir = process.env.WF_WEB_PAGE || path.join(repo, 'build', 'web', 'page');
const nodeModules = process.env.WF_NODE_MODULES || path.join(repo, 'build', 'web-node', 'node_modules');
const shots = process.env.WF_WEB_SHOTS || path.join(repo, 'build', 'web', 'browser-test');

// A phone held sideways (844 x 390 CSS pixels).
const PHONE = { width: 844, height: 390 };
// The game's view: 854 x 480 units, letterboxed into the canvas.
const VIEW = { width: 854, height: 480 };

function viewBox() {
  const scale = Math.min(PHONE.width / VIEW.width, PHONE.height / VIEW.height);
  const width = VIEW.width * scale;
  const height = VIEW.height * scale;
  return { x: (PHONE.width - width) / 2, y: (PHONE.height - height) / 2, scale };
}

// A point of the view (0 .. 1 from its top-left corner) in page pixels.
function at(x, y) {
  const box = viewBox();
  return { x: box.x + x * VIEW.width * box.scale, y: box.y + y * VIEW.height * box.scale };
}

// Where the UI object at a slash path is on the page, once it is shown (the game answers
// through its page query, app/web/PageQueries.cpp).
async function uiPoint(page, uiPath, timeout = 10000) {
  const until = Date.now() + timeout;
  for (;;) {
    const answer = await page.evaluate((p) => Module.ccall('wf_ui_centre', 'string', ['string'], [p]), uiPath);
    if (answer) {
      const [x, y] = answer.split(' ').map(Number);
      return at(x, y);
    }
    if (Date.now() > until) throw new Error(`no UI object ${uiPath} is shown`);
    await page.waitForTimeout(100);
  }
}

// Collects the game's event log from the console and waits for lines of it.
class EventLog {
  constructor(page) {
    this.lines = [];
    this.waiters = [];
    page.on('console', (message) => this.add(message.text()));
  }
  add(text) {
    this.lines.push(text);
    this.waiters = this.waiters.filter((w) => !(w.pattern.test(text) && (w.resolve(text), true)));
  }
  // Resolves with the first line (already seen since `from`, or to come) that matches.
  wait(pattern, { from = 0, timeout = 20000 } = {}) {
    const seen = this.lines.slice(from).find((line) => pattern.test(line));
    if (seen) return Promise.resolve(seen);
    return new Promise((resolve, reject) => {
      const timer = setTimeout(() => {
        reject(new Error(`no log line matching ${pattern} within ${timeout} ms; the log:\n` +
                         this.lines.slice(-40).join('\n')));
      }, timeout);
      this.waiters.push({ pattern, resolve: (line) => (clearTimeout(timer), resolve(line)) });
    });
  }
  mark() {
    return this.lines.length;
  }
}

// Touches through the browser's own touch input (several fingers at once, as on a phone).
class Fingers {
  constructor(cdp) {
    this.cdp = cdp;
    this.down = new Map();
  }
  async send(type) {
    const touchPoints = [...this.down].map(([id, p]) => ({ x: p.x, y: p.y, id }));
    await this.cdp.send('Input.dispatchTouchEvent', { type, touchPoints });
  }
  async press(id, point) {
    this.down.set(id, point);
    await this.send('touchStart');
  }
  async move(id, point) {
    this.down.set(id, point);
    await this.send('touchMove');
  }
  async release(id) {
    this.down.delete(id);
    await this.send('touchEnd');
  }
  async tap(id, point, page) {
    await this.press(id, point);
    await page.waitForTimeout(80);
    await this.release(id);
  }
}

// How much of the picture is its commonest colour, and how many colours it has.
function colourSpread(png) {
  const counts = new Map();
  for (let i = 0; i < png.pixels.length; i += png.channels) {
    const key = (png.pixels[i] << 16) | (png.pixels[i + 1] << 8) | png.pixels[i + 2];
    counts.set(key, (counts.get(key) || 0) + 1);
  }
  const total = png.width * png.height;
  return { commonest: Math.max(...counts.values()) / total, colours: counts.size };
}

async function storedFile(page, file) {
  // The data folder's IndexedDB database is named after its mount point.
  return page.evaluate((name) => new Promise((resolve, reject) => {
    const open = indexedDB.open('/data');
    open.onerror = () => reject(new Error('cannot open the storage'));
    open.onsuccess = () => {
      const db = open.result;
      const get = db.transaction('FILE_DATA').objectStore('FILE_DATA').get(name);
      get.onerror = () => reject(new Error('cannot read the storage'));
      get.onsuccess = () => {
        const entry = get.result;
        resolve(entry && entry.contents ? new TextDecoder().decode(entry.contents) : null);
      };
    };
  }), file);
}

async function waitReady(page) {
  await page.waitForSelector('#play:not([hidden])', { timeout: 60000 });
}

// Loads the page (`load` goes there or reloads), then the first tap, the main menu's Start,
// the level's button in the level list and Challenge; resolves when the level has started.
async function openLevel(page, log, fingers, level, load) {
  let mark = log.mark();
  await load();
  await waitReady(page);
  await page.tap('#play');
  await log.wait(/scene\.load id=0 name=menu/, { from: mark });
  mark = log.mark();
  await fingers.tap(1, await uiPoint(page, 'Canvas/UI/btn_start'), page);
  await log.wait(/scene\.load id=1 name=select/, { from: mark });
  await page.waitForTimeout(500);
  if (level === 1) await page.screenshot({ path: path.join(shots, 'select.png') });
  mark = log.mark();
  await fingers.tap(1, await levelButton(page, level), page);
  await log.wait(new RegExp(`select level=${level}$`), { from: mark });
  mark = log.mark();
  await fingers.tap(1, await uiPoint(page, 'Canvas/UI/btn_challenge'), page);
  await log.wait(new RegExp(`level\\.start id=${level} `), { from: mark });
  await page.waitForTimeout(800);
  await closeDialogue(page, log, mark);
}

// The level list shows the levels in stage columns (Canvas/UI/stage_N/level_M).
async function levelButton(page, level) {
  for (let stage = 0; stage < 5; stage++) {
    try {
      return await uiPoint(page, `Canvas/UI/stage_${stage}/level_${level}`, 0);
    } catch {
      // not in this column
    }
  }
  return uiPoint(page, `Canvas/UI/stage_0/level_${level}`);
}

// A key pressed as a hand does, held across a few frames (a press and release between two
// frames would reach the game in one frame, as a press already over).
async function pressKey(page, key) {
  await page.keyboard.down(key);
  await page.waitForTimeout(100);
  await page.keyboard.up(key);
}

// A dialogue open since `from` pauses the level: J turns its pages until it closes.
async function closeDialogue(page, log, from) {
  const open = () => {
    const lines = log.lines.slice(from);
    const shown = lines.findLastIndex((line) => / chat\.show /.test(line));
    return shown >= 0 && !lines.slice(shown).some((line) => / chat\.complete/.test(line));
  };
  for (let turns = 0; open(); turns++) {
    assert.ok(turns < 30, 'the dialogue does not close');
    await pressKey(page, 'j');
    await page.waitForTimeout(300);
  }
}

// The Training Yard runs its course first (as on a first visit): the bag opened and closed ends
// it, and the level starts, its boss's words first.
async function endCourse(page, log, fingers) {
  const mark = log.mark();
  await log.wait(/ course\.start level=0/);
  await fingers.tap(1, await uiPoint(page, 'Canvas/UI/btn_Shop'), page);
  await log.wait(/ knapsack open/, { from: mark });
  await page.waitForTimeout(800);
  await fingers.tap(1, await uiPoint(page, 'Canvas/UI/Knapsack/panel/btn_close'), page);
  await log.wait(/ course\.end/, { from: mark });
  await page.waitForTimeout(800);
  await closeDialogue(page, log, mark);
}

// Wins the running level with the test key; resolves once its save is in the browser storage.
// The key is pressed again while the level does not take it yet (it resumes a moment after a
// dialogue closes).
async function win(page, log, level) {
  const mark = log.mark();
  const won = new RegExp(`level\\.end id=${level} result=won`);
  for (let tries = 0; !log.lines.slice(mark).some((line) => won.test(line)); tries++) {
    assert.ok(tries < 20, `level ${level} does not take the win key`);
    await pressKey(page, 'g');
    await page.waitForTimeout(400);
  }
  await log.wait(/ save doc=levelLock/, { from: mark });
  await page.evaluate(() => Module.wfStorageIdle());
}

const playwright = (() => {
  try {
    return require(require.resolve('playwright-core', { paths: [nodeModules] }));
  } catch {
    return null;
  }
})();
const browserFile = chromiumPath();
const skip = !fs.existsSync(path.join(pageDir, 'windfist.wasm'))
  ? 'no web build (tools/build-web makes it)'
  : !playwright ? 'playwright-core is not installed (tools/build-web installs it)'
    : !browserFile ? 'no chromium found (set WF_CHROMIUM)' : false;

test('the page plays level 1 on a phone-sized screen and keeps the save over a reload', { skip, timeout: 240000 }, async (t) => {
  fs.mkdirSync(shots, { recursive: true });
  const { server, url } = await serve({ root: pageDir, port: 0 });
  t.after(() => server.close());
  const browser = await playwright.chromium.launch(launchOptions(browserFile));
  t.after(() => browser.close());
  const context = await browser.newContext({ viewport: PHONE, hasTouch: true, isMobile: true });
  const page = await context.newPage();
  const log = new EventLog(page);
  const failures = [];
  page.on('pageerror', (error) => failures.push(error.message));
  const fingers = new Fingers(await context.newCDPSession(page));

  // Level 1 opens once the training yard (level 0) is won: pass its course, win it (G is a test
  // key), and come back to the game after a reload, as a player would.
  await openLevel(page, log, fingers, 0, () => page.goto(`${url}?args=--test-keys`));
  await page.screenshot({ path: path.join(shots, 'level0.png') });
  await endCourse(page, log, fingers);
  await win(page, log, 0);
  await openLevel(page, log, fingers, 1, () => page.reload());
  await page.waitForTimeout(1500);
  // The game's sound plays through the browser's audio (headless Chromium does not hold it
  // back until a tap as phones do, so this shows the device is open and running).
  const audio = await page.evaluate(() => Module.SDL2 && Module.SDL2.audioContext &&
                                          Module.SDL2.audioContext.state);
  assert.equal(audio, 'running', 'the audio is not running');

  // A fight: the left thumb pushes the stick (low on the left) right and holds it while
  // another finger taps attack; then the keyboard's combo.
  const stick = at(0.1253, 0.8042);
  await fingers.press(1, stick);
  await fingers.move(1, { x: stick.x + 40, y: stick.y });
  for (let i = 0; i < 4; i++) {
    await page.waitForTimeout(250);
    await fingers.tap(2, await uiPoint(page, 'Canvas/UI/fightGameObject/btn_attack'), page);
  }
  await page.waitForTimeout(500);
  await fingers.release(1);
  for (let i = 0; i < 3; i++) {
    await pressKey(page, 'j');
    await page.waitForTimeout(100);
  }
  const shot = await page.screenshot({ path: path.join(shots, 'level1.png') });
  const spread = colourSpread(decodePng(shot));
  assert.ok(spread.commonest < 0.6 && spread.colours > 200,
    `the level's frame looks blank: ${JSON.stringify(spread)}`);

  await win(page, log, 1);
  await page.reload();
  await waitReady(page);
  const lock = await storedFile(page, '/data/levelLock.xml');
  assert.ok(lock, 'no levelLock document in the browser storage after the reload');
  const row = /<Info id="2"[^>]*lock="([^"]*)"/.exec(lock);
  assert.ok(row && row[1] !== '0', `level 2 is not unlocked in the stored document:\n${lock}`);
  // The game itself reads the stored document back.
  const read = await page.evaluate(() => Module.FS.readFile('/data/levelLock.xml', { encoding: 'utf8' }));
  assert.equal(read, lock);
  assert.deepEqual(failures, [], 'errors on the page');
  assert.ok(!log.lines.some((line) => / fault /.test(line)), `faults in the log:\n${log.lines.join('\n')}`);
});
