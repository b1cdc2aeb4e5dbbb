// The browser's platform layer against the web build as it stands: start-up and its budgets, the
// canvas at the phone's size and pixel ratio, the saved record in localStorage, the tab's life
// (hidden, shown, closed), storage that fails, WebGL lost and restored, no WebGL at all, and the
// offline copy the service worker keeps.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import http from 'node:http';
import zlib from 'node:zlib';
import {
  launch, newPhone, serve, copySite, openGame, driver, state, stored, setHidden, screenshot, report,
  watchConsole, phone, builtSite, median,
} from './harness.mjs';

let browser, server, site;

before(async () => {
  site = copySite();
  server = await serve(site);
  browser = await launch();
});

after(async () => {
  await browser?.close();
  await server?.close();
});

test('the first visit shows the cover, then the game, within the budgets', async () => {
  const context = await newPhone(browser);
  const page = await context.newPage();
  const consoleLog = watchConsole(page);
  server.reset();
  const timings = await openGame(page, server.address);
  const navigation = await page.evaluate(() => performance.getEntriesByType('navigation')[0].startTime);
  // The service worker fills its cache once the page has loaded: wait for it, then count.
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null, null, { timeout: 15000 });
  await page.waitForTimeout(500);
  const transfer = server.transferred();
  const gz = (name) => zlib.gzipSync(fs.readFileSync(path.join(builtSite, name)), { level: 9 }).length;
  const code = gz('tindalo.js') + gz('tindalo.wasm');
  await screenshot(page, 'start.png');
  // Start-up again, from the offline copy as a returning player has it, and cold in fresh
  // contexts: the medians of three each.
  const starts = { warm: [], cold: [] };
  for (let i = 0; i < 3; i++) {
    await page.reload();
    await page.waitForFunction(() => window.tindaloFirstFrame !== undefined, null, { timeout: 30000 });
    starts.warm.push(await page.evaluate(() => window.tindaloFirstFrame));
    const fresh = await newPhone(browser);
    const other = await fresh.newPage();
    const t = await openGame(other, server.address);
    starts.cold.push(t.firstFrame);
    await fresh.close();
  }
  report({
    coverMs: Math.round(timings.cover - navigation),
    firstFrameMs: Math.round(timings.firstFrame - navigation),
    firstFrameColdMedianMs: Math.round(median(starts.cold)),
    firstFrameOfflineCopyMedianMs: Math.round(median(starts.warm)),
    codeGzipBytes: code,
    firstVisitBytes: transfer.bytes,
    firstVisitRequests: transfer.requests,
    firstVisitFiles: transfer.files,
  });
  // 339.5 KB (as measured here) since the glue goes through the Closure compiler and one JSON
  // type is left.
  assert.ok(code <= 342 * 1000, `js + wasm is ${code} bytes gzip, over 342 KB`);
  // The data a first visit fetches: what the first screens draw in tindalo.data (the first theme's
  // background, the tube skin, the HUD, the main font cut down, English, the first levels); the
  // bundles fetched after the first frame (the board's and the other pictures, the sounds, the
  // level pack); the worker's fill costs a 304 for each of those, and the licence texts and large
  // icons wait until they are opened.
  const data = gz('tindalo.data');
  assert.ok(data <= 180 * 1000, `tindalo.data is ${data} bytes gzip, over 180 KB`);
  assert.ok(transfer.bytes <= code + 480 * 1000, `the first visit moved ${transfer.bytes} bytes, over the code + 480 KB`);
  assert.equal(transfer.files['/later/lang.data'], undefined, 'an English page fetches no other language');
  assert.deepEqual(consoleLog.errors, []);
  await context.close();
});

test('the canvas fills the portrait page at the device pixel ratio', async () => {
  const context = await newPhone(browser);
  const page = await context.newPage();
  await openGame(page, server.address);
  const canvas = await page.evaluate(() => {
    const c = document.getElementById('canvas');
    const r = c.getBoundingClientRect();
    return { width: c.width, height: c.height, css: [r.left, r.top, r.width, r.height],
             scrollable: document.documentElement.scrollHeight > innerHeight,
             touchAction: getComputedStyle(c).touchAction, select: getComputedStyle(document.body).userSelect };
  });
  assert.deepEqual(canvas.css, [0, 0, phone.width, phone.height]);
  assert.equal(canvas.width, phone.width * phone.deviceScaleFactor);
  assert.equal(canvas.height, phone.height * phone.deviceScaleFactor);
  assert.equal(canvas.scrollable, false);
  assert.equal(canvas.touchAction, 'none');
  assert.equal(canvas.select, 'none');
  const portrait = await driver(page, 'page');
  assert.equal(portrait.mobile, true, 'a page driven by touch is a phone');
  assert.equal(portrait.orientation, 0);
  // A landscape screen: the game fills it and lays itself out for it.
  await page.setViewportSize({ width: 844, height: 390 });
  await page.waitForFunction(() => document.getElementById('canvas').width === 844 * 3, null, { timeout: 5000 });
  await page.waitForTimeout(200);
  const landscape = await driver(page, 'page');
  assert.ok(landscape.ok, landscape.error);
  const [, , w, h] = landscape.viewport;
  assert.equal(h, 390 * 3);
  assert.equal(w, 844 * 3, `the game is ${w} × ${h} on a landscape page`);
  assert.ok(landscape.orientation === 2 || landscape.orientation === 3, `orientation ${landscape.orientation}`);
  await screenshot(page, 'landscape.png');
  await context.close();
});

test('the safe-area insets of the page become the engine\'s safe area', async () => {
  const context = await newPhone(browser);
  const page = await context.newPage();
  await openGame(page, server.address);
  // A notch of 47 CSS pixels and a home bar of 34, as an iPhone reports them.
  await page.addStyleTag({ content: '#tindalo-safe-area { padding: 47px 0 34px 0 !important; }' });
  await page.evaluate(() => window.dispatchEvent(new Event('resize')));
  await page.waitForTimeout(300);
  const reply = await driver(page, 'page');
  assert.deepEqual(reply.safeArea, [0, 34 * 3, 390 * 3, (844 - 47 - 34) * 3]);
  await context.close();
});

test('the record lives in IndexedDB and survives hiding, closing and reopening the tab', async () => {
  const context = await newPhone(browser);
  const page = await context.newPage();
  const consoleLog = watchConsole(page);
  await openGame(page, server.address);
  const first = await stored(page);
  assert.ok(first && first.includes('<DataGame'), 'the first start writes the record');
  assert.equal((await driver(page, 'store')).text, first);
  await setHidden(page, true);
  assert.equal((await driver(page, 'page')).paused, true, 'a hidden tab pauses the game');
  assert.equal(await stored(page), (await driver(page, 'store')).text);
  await setHidden(page, false);
  assert.equal((await driver(page, 'page')).paused, false, 'the tab shown again resumes it');
  await setHidden(page, true);
  await page.close({ runBeforeUnload: true });
  const again = await context.newPage();
  await openGame(again, server.address);
  assert.equal(await stored(again), first);
  assert.deepEqual(consoleLog.errors, []);
  await context.close();
});

for (const [what, script, message] of [
  ['unavailable', `Object.defineProperty(window, 'localStorage', { get() { throw new DOMException('denied', 'SecurityError'); } });
   Object.defineProperty(window, 'indexedDB', { get() { throw new DOMException('denied', 'SecurityError'); } });`,
   'storage is unavailable'],
  ['full', `IDBObjectStore.prototype.put = function () { throw new DOMException('full', 'QuotaExceededError'); };`,
   'storage is full'],
]) {
  test(`storage ${what}: the game plays on and says so once`, async () => {
    const context = await newPhone(browser);
    await context.addInitScript(script);
    const page = await context.newPage();
    const consoleLog = watchConsole(page);
    await openGame(page, server.address);
    await setHidden(page, true);
    await setHidden(page, false);
    await page.waitForTimeout(300);
    const s = await state(page);
    assert.equal(s.data.CurrentLevel, 0);
    const said = consoleLog.warnings.filter((w) => w.includes('tindalo: settings store'));
    assert.equal(said.length, 1, consoleLog.warnings.join('\n'));
    assert.ok(said[0].includes(message), said[0]);
    assert.deepEqual(consoleLog.errors, []);
    await context.close();
  });
}

// A few pixels of the frame just drawn, read back right after it within the same task (the page
// asks for that frame to be drawn: a frame like the last one is not).
const kSpread = [[0.1, 0.3], [0.5, 0.5], [0.9, 0.7], [0.2, 0.85], [0.8, 0.15]];
const samplePixels = (page, points = kSpread) => page.evaluate((points) => new Promise((resolve) => {
  Module._tindalo_page_redraw();
  const previous = Module.postMainLoop;
  Module.postMainLoop = function () {
    previous();
    Module.postMainLoop = previous;
    const gl = Module.canvas.getContext('webgl');
    const out = [];
    for (const [fx, fy] of points) {
      const px = new Uint8Array(4);
      gl.readPixels(Math.floor(fx * gl.drawingBufferWidth), Math.floor(fy * gl.drawingBufferHeight), 1, 1, gl.RGBA,
        gl.UNSIGNED_BYTE, px);
      out.push([...px.slice(0, 3)]);
    }
    resolve(out);
  };
}), points);

test('a lost WebGL context comes back and the game draws again', async () => {
  const context = await newPhone(browser);
  const page = await context.newPage();
  const consoleLog = watchConsole(page);
  await openGame(page, server.address);
  await page.waitForTimeout(3000);
  const before = await samplePixels(page);
  assert.ok(before.some((p) => p.some((c) => c > 16)), 'the frame before the loss is a picture');
  await page.evaluate(() => { window.tindaloLose = Module.canvas.getContext('webgl').getExtension('WEBGL_lose_context'); window.tindaloLose.loseContext(); });
  await page.waitForFunction(() => Module.canvas.getContext('webgl').isContextLost());
  assert.equal((await driver(page, 'page')).contextLost, true);
  const frameBefore = (await driver(page, 'page')).frame;
  await page.waitForTimeout(300);
  assert.ok((await driver(page, 'page')).frame > frameBefore, 'the game runs on while nothing can be drawn');
  await page.evaluate(() => window.tindaloLose.restoreContext());
  await page.waitForFunction(() => !Module.canvas.getContext('webgl').isContextLost());
  await page.waitForTimeout(500);
  assert.equal((await driver(page, 'page')).contextLost, false);
  await screenshot(page, 'context-restored.png');
  const afterRestore = await samplePixels(page);
  for (let i = 0; i < before.length; i++)
    for (let c = 0; c < 3; c++)
      assert.ok(Math.abs(before[i][c] - afterRestore[i][c]) <= 12,
        `pixel ${i} was ${before[i]} before the loss and is ${afterRestore[i]} after the restore`);
  assert.deepEqual(consoleLog.warnings.filter((w) => w.includes('restored WebGL context failed')), [],
    'the restore reports only errors of its own');
  assert.deepEqual(consoleLog.errors, []);
  await context.close();
});

test('a page wider than any screen has bars beside the game that carry its theme, after a lost context too', async () => {
  const context = await browser.newContext({ viewport: { width: 1280, height: 400 }, deviceScaleFactor: 1 });
  const page = await context.newPage();
  const consoleLog = watchConsole(page);
  await openGame(page, server.address);
  await page.waitForTimeout(3000);
  const { viewport } = await driver(page, 'page');
  assert.ok(viewport[0] > 100, `the game fills the page: ${viewport}`);
  const bars = [[0.03, 0.2], [0.05, 0.8], [0.97, 0.5], [0.95, 0.1]];
  const themed = (pixels) => pixels.every((p) => Math.max(...p) > 24);
  const shown = await samplePixels(page, bars);
  assert.ok(themed(shown), `black bars: ${JSON.stringify(shown)}`);
  await page.evaluate(() => { window.tindaloLose = Module.canvas.getContext('webgl').getExtension('WEBGL_lose_context'); window.tindaloLose.loseContext(); });
  await page.waitForFunction(() => Module.canvas.getContext('webgl').isContextLost());
  await page.evaluate(() => window.tindaloLose.restoreContext());
  await page.waitForFunction(() => !Module.canvas.getContext('webgl').isContextLost());
  await page.waitForTimeout(500);
  const restored = await samplePixels(page, bars);
  for (let i = 0; i < bars.length; i++)
    for (let c = 0; c < 3; c++)
      assert.ok(Math.abs(shown[i][c] - restored[i][c]) <= 12, `bar pixel ${i} was ${shown[i]}, is ${restored[i]}`);
  await screenshot(page, 'landscape-bars.png');
  assert.deepEqual(consoleLog.errors, []);
  await context.close();
});

test('without WebGL the page says so in plain words', async () => {
  const noGl = await launch(['--disable-webgl', '--disable-3d-apis']);
  try {
    const context = await newPhone(noGl);
    const page = await context.newPage();
    await page.goto(server.address);
    const problem = page.locator('#problem');
    await problem.waitFor({ state: 'visible', timeout: 10000 });
    assert.match(await problem.textContent(), /WebGL/);
    assert.equal(await page.evaluate(() => typeof window.Module === 'undefined' || !window.Module.calledRun), true);
    await screenshot(page, 'no-webgl.png');
  } finally {
    await noGl.close();
  }
});

test('after the first visit the game starts with no network', async () => {
  const context = await newPhone(browser);
  const page = await context.newPage();
  await openGame(page, server.address);
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null, null, { timeout: 15000 });
  const address = server.address;
  await server.close();
  try {
    await page.reload();
    await page.waitForFunction(() => window.tindaloFirstFrame !== undefined, null, { timeout: 30000 });
    const s = await state(page);
    assert.ok(s.scene, 'the game runs from the offline copy');
    await screenshot(page, 'offline.png');
  } finally {
    server = await serve(site, new URL(address).port);
  }
  await context.close();
});

// The remote configuration fetched by the page from an http address, under the desktop's rules.
for (const [what, file, body, expected] of [
  ['a reply sets both values', 'remote-ok.json', JSON.stringify({ time_watchads: '30', ads_resume: 'OFF' }),
   { TimeCanWatchAds: 30, ShowAdResumeGame: false }],
  ['a reply over 1 MiB changes nothing', 'remote-big.json',
   JSON.stringify({ time_watchads: '30', ads_resume: 'off', pad: 'x'.repeat(1100000) }),
   { TimeCanWatchAds: 45, ShowAdResumeGame: true }],
  ['a missing file (404) changes nothing', 'remote-missing.json', null, { TimeCanWatchAds: 45, ShowAdResumeGame: true }],
]) {
  test(`remote configuration over http: ${what}`, async () => {
    if (body !== null) fs.writeFileSync(path.join(site, file), body);
    const context = await newPhone(browser);
    await context.addInitScript((address) => { window.tindaloArguments = ['--remote-config', address]; },
      server.address + file);
    const page = await context.newPage();
    const consoleLog = watchConsole(page);
    await openGame(page, server.address);
    await page.waitForTimeout(1500);
    const config = (await state(page)).data.GameConfig;
    assert.equal(config.TimeCanWatchAds, expected.TimeCanWatchAds);
    assert.equal(config.ShowAdResumeGame, expected.ShowAdResumeGame);
    assert.deepEqual(consoleLog.errors.filter((e) => !e.includes('404')), []);
    await context.close();
  });
}

test('an unreadable record is kept aside and the game starts afresh, as on desktop', async () => {
  const context = await newPhone(browser);
  await context.addInitScript(() => {
    if (sessionStorage.getItem('planted')) return;
    sessionStorage.setItem('planted', '1');
    localStorage.setItem('tindaloquorvex', '<DataGame><CurrentLevel>3<');
  });
  const page = await context.newPage();
  const consoleLog = watchConsole(page);
  await openGame(page, server.address);
  const s = await state(page);
  assert.equal(s.data.CurrentLevel, 0);
  await page.waitForFunction(() => window.tindaloStore.settled());
  assert.equal(await stored(page, 'tindaloquorvex_backup'), '<DataGame><CurrentLevel>3<');
  assert.deepEqual(consoleLog.errors, []);
  await context.close();
});

test('the page can be installed to the home screen: manifest, icons and service worker', async () => {
  const context = await newPhone(browser);
  const page = await context.newPage();
  await openGame(page, server.address);
  await page.evaluate(() => navigator.serviceWorker.ready);
  const manifest = await (await page.request.get(server.address + 'manifest.webmanifest')).json();
  assert.equal(manifest.display, 'standalone');
  assert.equal(manifest.orientation, 'portrait');
  assert.ok(manifest.theme_color);
  for (const icon of manifest.icons) {
    const reply = await page.request.get(server.address + icon.src);
    assert.equal(reply.headers()['content-type'], 'image/png', icon.src);
  }
  const cdp = await context.newCDPSession(page);
  const { installabilityErrors } = await cdp.send('Page.getInstallabilityErrors');
  // A test's context is always an incognito one, which the browser never installs from.
  assert.deepEqual(installabilityErrors.filter((e) => e.errorId !== 'in-incognito'), []);
  await context.close();
});

test('remote configuration over http: a source that never answers times out and the game goes on', async () => {
  const silent = http.createServer(() => {});
  await new Promise((resolve) => silent.listen(0, '127.0.0.1', resolve));
  try {
    const context = await newPhone(browser);
    await context.addInitScript((address) => { window.tindaloArguments = ['--remote-config', address]; },
      `http://127.0.0.1:${silent.address().port}/remote.json`);
    const page = await context.newPage();
    const consoleLog = watchConsole(page);
    await openGame(page, server.address);
    const startFrame = (await driver(page, 'page')).frame;
    // The services config gives the fetch 10 s.
    await page.waitForTimeout(11000);
    assert.ok((await driver(page, 'page')).frame > startFrame + 60, 'frames went on while the fetch waited');
    const config = (await state(page)).data.GameConfig;
    assert.equal(config.TimeCanWatchAds, 45);
    assert.equal(config.ShowAdResumeGame, true);
    assert.deepEqual(consoleLog.errors, []);
    await context.close();
  } finally {
    silent.closeAllConnections?.();
    silent.close();
  }
});
