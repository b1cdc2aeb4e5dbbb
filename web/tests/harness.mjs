// The browser tests' harness: a copy of the web build's site served by web/serve.py on a free
// port of 127.0.0.1, Debian's Chromium (or TINDALO_CHROMIUM) driven headless by playwright-core,
// a phone-sized page (390 × 844 CSS pixels, 3 device pixels each, touch), the game's driver
// reached through the web build's hook, and the figures the tests measure, gathered into one
// report (build/web/test-results/report.json) with the screenshots beside it.
import { spawn, execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { before, after } from 'node:test';
import { chromium } from 'playwright-core';

const here = path.dirname(fileURLToPath(import.meta.url));
export const root = path.resolve(here, '..', '..');
export const builtSite = process.env.TINDALO_WEB_SITE || path.join(root, 'build', 'web', 'site');
export const results = path.join(root, 'build', 'web', 'test-results');
export const phone = { width: 390, height: 844, deviceScaleFactor: 3 };

export function findChromium() {
  if (process.env.TINDALO_CHROMIUM) return process.env.TINDALO_CHROMIUM;
  for (const name of ['chromium', 'chromium-browser', 'google-chrome']) {
    try {
      return execFileSync('sh', ['-c', `command -v ${name}`], { encoding: 'utf8' }).trim();
    } catch {}
  }
  throw new Error('no Chromium on PATH: install Debian\'s chromium or set TINDALO_CHROMIUM');
}

// The flags this machine's closed network needs: no background connections at start.
const chromiumFlags = ['--disable-background-networking', '--disable-component-update', '--disable-sync',
  '--no-first-run', '--disable-quic', '--disable-default-apps'];

export async function launch(extraFlags = []) {
  return chromium.launch({ executablePath: findChromium(), headless: true, args: [...chromiumFlags, ...extraFlags] });
}

// A copy of the site in a temporary folder, so a test can change it (a new version) or take it away.
export function copySite() {
  if (!fs.existsSync(path.join(builtSite, 'index.html')))
    throw new Error(`${builtSite} has no index.html: build the web preset first (./run web --build-only)`);
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'tindalo-site-'));
  fs.cpSync(builtSite, dir, { recursive: true });
  return dir;
}

// Writes a second version of the site in place: the same program, a page with a marker in it.
export function publishNewVersion(site, marker) {
  const shell = fs.mkdtempSync(path.join(os.tmpdir(), 'tindalo-shell-'));
  const icons = fs.mkdtempSync(path.join(os.tmpdir(), 'tindalo-icons-'));
  for (const name of fs.readdirSync(path.join(root, 'web', 'shell')))
    fs.copyFileSync(path.join(root, 'web', 'shell', name), path.join(shell, name));
  for (const name of fs.readdirSync(site).filter((n) => n.startsWith('icon-')))
    fs.copyFileSync(path.join(site, name), path.join(icons, name));
  const page = path.join(shell, 'index.html');
  fs.writeFileSync(page, fs.readFileSync(page, 'utf8').replace('</body>', `<!-- ${marker} -->\n</body>`));
  execFileSync('python3', [path.join(root, 'web', 'tools', 'site.py'), '--shell', shell, '--icons', icons, '--site', site]);
  return fs.readFileSync(path.join(site, 'version.txt'), 'utf8').trim();
}

// `extra`: more of serve.py's options (the benchmarks' slow link: ['--link', 'KBITS:MS']).
export async function serve(site, port = 0, extra = []) {
  const log = path.join(site, '..', path.basename(site) + '.log');
  fs.writeFileSync(log, '');
  const child = spawn('python3', [path.join(root, 'web', 'serve.py'), site, '--port', String(port), '--log', log, ...extra],
    { stdio: ['ignore', 'pipe', 'inherit'] });
  const address = await new Promise((resolve, reject) => {
    let text = '';
    child.stdout.on('data', (chunk) => {
      text += chunk;
      const line = text.split('\n')[0];
      if (text.includes('\n')) resolve(line.trim());
    });
    child.on('exit', (code) => reject(new Error(`serve.py ended with ${code}`)));
  });
  return {
    address,
    port: Number(new URL(address).port),
    // Bytes of every answer since the server started (or since `reset`), by path.
    transferred() {
      const files = {};
      let bytes = 0, requests = 0;
      for (const line of fs.readFileSync(log, 'utf8').split('\n')) {
        const [, url, status, size] = line.split(' ');
        if (!url) continue;
        const name = url.split('?')[0];
        files[name] = (files[name] || 0) + Number(size);
        bytes += Number(size);
        requests++;
        if (status === '304') files[name + ' (304)'] = (files[name + ' (304)'] || 0) + 1;
      }
      return { bytes, requests, files };
    },
    reset() { fs.writeFileSync(log, ''); },
    async close() {
      if (child.exitCode !== null) return;
      child.kill('SIGTERM');
      await new Promise((resolve) => child.once('exit', resolve));
    },
  };
}

export async function newPhone(browser, options = {}) {
  return browser.newContext({
    viewport: { width: phone.width, height: phone.height },
    deviceScaleFactor: phone.deviceScaleFactor,
    isMobile: true,
    hasTouch: true,
    ...options,
  });
}

// Everything the page says on its console, and its uncaught errors.
export function watchConsole(page) {
  const log = { errors: [], warnings: [], lines: [] };
  page.on('console', (message) => {
    const text = message.text();
    log.lines.push(`${message.type()}: ${text}`);
    if (message.type() === 'error') log.errors.push(text);
    if (message.type() === 'warning') log.warnings.push(text);
  });
  page.on('pageerror', (error) => log.errors.push(`page error: ${error.message}`));
  return log;
}

// Opens the game and waits for its first frame on screen; answers the page's own timings (ms
// after navigation started): the cover shown, and the first frame the game drew.
export async function openGame(page, address, timeout = 30000) {
  await page.goto(address);
  await page.waitForFunction(() => window.tindaloFirstFrame !== undefined, null, { timeout });
  return page.evaluate(() => ({ cover: window.tindaloCoverShown, firstFrame: window.tindaloFirstFrame }));
}

// One line of the automation driver on the live game, its JSON answer back.
// A state whose play stage shows its board: the "Play" scene, the loading cover gone, a bottle shown.
export const onBoard = (s) => s.scene === 'Play' && s.dialogs && s.dialogs.DialogLoad === false &&
  Array.isArray(s.bottles) && s.bottles.some((b) => b.shown);

// The middle value of a list of figures (the upper one of an even count); null for none.
export const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted.length ? sorted[Math.floor(sorted.length / 2)] : null;
};

export async function driver(page, line) {
  const text = await page.evaluate((l) => window.Module.ccall('tindalo_driver', 'string', ['string'], [l]), line);
  return JSON.parse(text);
}

export async function state(page) {
  const reply = await driver(page, 'state');
  if (!reply.ok) throw new Error('state: ' + reply.error);
  return reply.state;
}

// Waits until `check(state)` holds, polling the driver.
export async function waitForState(page, check, timeout = 20000, what = 'the state') {
  const end = Date.now() + timeout;
  let last = null;
  while (Date.now() < end) {
    last = await state(page);
    if (check(last)) return last;
    await page.waitForTimeout(100);
  }
  throw new Error(`timed out waiting for ${what}; last state: ${JSON.stringify(last).slice(0, 600)}`);
}

// A finger tap on the object at PATH, where the page shows it.
export async function touch(page, objectPath) {
  const where = await driver(page, `where ${objectPath}`);
  if (!where.ok) throw new Error(where.error);
  await page.touchscreen.tap(where.x, where.y);
  return where;
}

// What the browser holds on disk under a key: the game's IndexedDB entry (committed transactions
// only), else what an older version left in localStorage.
export async function stored(page, key = 'tindaloquorvex') {
  await page.waitForFunction(() => !window.tindaloStore || window.tindaloStore.settled(), null, { timeout: 5000 });
  return page.evaluate((k) => new Promise((resolve) => {
    const legacy = () => { try { return localStorage.getItem(k); } catch (e) { return null; } };
    const request = indexedDB.open('tindalo');
    request.onerror = () => resolve(legacy());
    request.onsuccess = () => {
      const db = request.result;
      if (!db.objectStoreNames.contains('settings')) { db.close(); resolve(legacy()); return; }
      const get = db.transaction('settings', 'readonly').objectStore('settings').get(k);
      get.onsuccess = () => { db.close(); resolve(get.result === undefined ? legacy() : get.result); };
      get.onerror = () => { db.close(); resolve(legacy()); };
    };
  }), key);
}

export { chromiumFlags };

// The tab hidden (as when the phone shows another app) or shown again, as the page sees it.
export async function setHidden(page, hidden) {
  await page.evaluate((h) => {
    Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => (h ? 'hidden' : 'visible') });
    Object.defineProperty(document, 'hidden', { configurable: true, get: () => h });
    document.dispatchEvent(new Event('visibilitychange'));
  }, hidden);
}

export async function screenshot(page, name) {
  fs.mkdirSync(results, { recursive: true });
  const file = path.join(results, name);
  await page.screenshot({ path: file });
  return file;
}

// The figures of one run, merged into build/web/test-results/report.json.
export function report(figures) {
  fs.mkdirSync(results, { recursive: true });
  const file = path.join(results, 'report.json');
  let all = {};
  try { all = JSON.parse(fs.readFileSync(file, 'utf8')); } catch {}
  Object.assign(all, figures);
  fs.writeFileSync(file, JSON.stringify(all, null, 2) + '\n');
  console.log('# report ' + JSON.stringify(figures));
}

export const shownBottles = (s) => s.bottles.filter((b) => b.shown);

// The first pour that finishes a bottle: from a bottle whose top run fits on a same-coloured top
// that then holds four; found on the board as it is.
export function winningPour(s) {
  const bottles = shownBottles(s);
  const top = (ids) => { let i = ids.lastIndexOf(-1) === -1 ? 3 : ids.indexOf(-1) - 1; return i; };
  for (const from of bottles)
    for (const to of bottles) {
      if (from.i === to.i) continue;
      const f = top(from.ids), t = top(to.ids);
      if (f < 0 || t < 0 || from.ids[f] !== to.ids[t]) continue;
      let run = 0;
      for (let k = f; k >= 0 && from.ids[k] === from.ids[f]; k--) run++;
      if (t + 1 + run === 4 && to.ids.slice(0, t + 1).every((c) => c === to.ids[t])) return [from.i, to.i];
    }
  return null;
}

// Winning level 1 in a page: the touches of the first game test, without its pictures.
export async function winLevelOne(page) {
  const s = await waitForState(page, onBoard, 20000, 'the board');
  const [from, to] = winningPour(s);
  await touch(page, `Bottles${from}`);
  await waitForState(page, (x) => x.current === from, 5000, 'the lifted bottle');
  await touch(page, `Bottles${to}`);
  await waitForState(page, (x) => x.dialogs.WinPopup === true, 15000, 'the victory popup');
  await page.waitForTimeout(600);
  await touch(page, 'WinPopup/ButtonNext');
  return waitForState(page, (x) => x.data.CurrentLevel === 1 && onBoard(x), 10000, 'level 2');
}

// One browser and one copy of the site for the tests of a file: started before the first, closed
// after the last; `take(browser, server)` hands them to the file.
export function shareBrowserAndSite(take, launchFlags = []) {
  let browser, server;
  before(async () => {
    server = await serve(copySite());
    browser = await launch(launchFlags);
    take(browser, server);
  });
  after(async () => {
    await browser?.close();
    await server?.close();
  });
}

// A bench's run: a copy of the site with `floorPage` beside the game as floor.html, served (with
// `serveArgs` for web/serve.py), one browser (with `launchFlags`); `measure(browser, server)`
// measures. Everything is closed and the copy removed after; a failure is printed and the process
// ends with status 1.
export function runBesideFloor(floorPage, { serveArgs = [], launchFlags = [] }, measure) {
  (async () => {
    const site = copySite();
    fs.writeFileSync(path.join(site, 'floor.html'), floorPage);
    const server = await serve(site, 0, serveArgs);
    const browser = await launch(launchFlags);
    try {
      await measure(browser, server);
    } finally {
      await browser.close();
      await server.close();
      fs.rmSync(site, { recursive: true, force: true });
    }
  })().catch((error) => {
    console.error(error);
    process.exit(1);
  });
}
