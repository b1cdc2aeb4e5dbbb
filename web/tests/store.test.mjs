// What a player owns in the browser: one tab owns the record where Web Locks are missing (a page
// on a network address over plain http is not a secure context), a win is on disk a frame or two
// after it (a browser killed 0.2 s later keeps it), and an update keeps every picture the record
// needs for an offline visit.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { chromium } from 'playwright-core';
import {
  launch, newPhone, serve, copySite, publishNewVersion, openGame, driver, state, waitForState, stored, setHidden, onBoard, winLevelOne,
  watchConsole, winningPour, findChromium, chromiumFlags,
} from './harness.mjs';

const offerShown = (page) => page.waitForSelector('#elsewhere:not([hidden])', { timeout: 15000 });
const storedLevel = async (page) => Number(/<CurrentLevel>(\d+)<\/CurrentLevel>/.exec(await stored(page))?.[1]);

test('without Web Locks (plain http on a network name) one tab plays and the other offers "Play here"', async () => {
  const server = await serve(copySite());
  const browser = await launch(['--host-resolver-rules=MAP tindalo.test 127.0.0.1']);
  try {
    const address = `http://tindalo.test:${server.port}/`;
    const context = await newPhone(browser);
    const first = await context.newPage();
    const firstLog = watchConsole(first);
    await openGame(first, address);
    assert.deepEqual(await first.evaluate(() => [window.isSecureContext, 'locks' in navigator]), [false, false],
      'the page is not a secure context and has no Web Locks');
    await waitForState(first, onBoard, 20000, 'the board in the first tab');

    const second = await context.newPage();
    await second.goto(address);
    await offerShown(second);
    await second.waitForTimeout(1500);
    assert.equal(await second.evaluate(() => document.querySelector('script[src="tindalo.js"]')), null,
      'no second copy of the game starts');

    await second.click('#playHere');
    await second.waitForFunction(() => window.tindaloFirstFrame !== undefined, null, { timeout: 30000 });
    await offerShown(first);
    await winLevelOne(second);
    assert.equal(await storedLevel(second), 1);
    // The first tab, under the offer, writes nothing when it is hidden and shown.
    await setHidden(first, true);
    await setHidden(first, false);
    await first.waitForTimeout(300);
    assert.equal(await storedLevel(first), 1);
    // The owner closes: the waiting tab starts the game on the record as it was left.
    await second.close({ runBeforeUnload: true });
    await first.waitForFunction(() => window.tindaloFirstFrame !== undefined, null, { timeout: 30000 });
    assert.equal((await waitForState(first, onBoard, 20000, 'the board')).data.CurrentLevel, 1);
    assert.deepEqual(firstLog.errors, []);
    await context.close();
  } finally {
    await browser.close();
    await server.close();
  }
});

// A browser of our own on a profile folder, so it can be killed whole (every process of it).
async function startBrowser(profile) {
  const child = spawn(findChromium(), [...chromiumFlags, '--headless', '--no-sandbox', '--remote-debugging-port=0',
    `--user-data-dir=${profile}`, 'about:blank'], { detached: true, stdio: ['ignore', 'ignore', 'pipe'] });
  const endpoint = await new Promise((resolve, reject) => {
    let text = '';
    child.stderr.on('data', (chunk) => {
      text += chunk;
      const m = /DevTools listening on (ws:\/\/\S+)/.exec(text);
      if (m) resolve(m[1]);
    });
    child.on('exit', (code) => reject(new Error(`chromium ended with ${code}: ${text}`)));
  });
  const browser = await chromium.connectOverCDP(endpoint);
  return { browser, kill: () => { try { process.kill(-child.pid, 'SIGKILL'); } catch {} }, child };
}

async function winByDriver(page) {
  const s = await waitForState(page, onBoard, 20000, 'the board');
  const [from, to] = winningPour(s);
  await driver(page, `tap Bottles${from}`);
  await waitForState(page, (x) => x.current === from, 5000, 'the lifted bottle');
  await driver(page, `tap Bottles${to}`);
  await waitForState(page, (x) => x.dialogs.WinPopup === true, 15000, 'the victory popup');
}

test('a browser killed 0.2 s after a win keeps it, 5 times of 5', async () => {
  const server = await serve(copySite());
  try {
    for (let round = 0; round < 5; round++) {
      const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'tindalo-profile-'));
      let run = await startBrowser(profile);
      let page = await run.browser.contexts()[0].newPage();
      await openGame(page, server.address);
      await winByDriver(page);
      await new Promise((resolve) => setTimeout(resolve, 200));
      run.kill();
      await new Promise((resolve) => run.child.once('exit', resolve));

      run = await startBrowser(profile);
      page = await run.browser.contexts()[0].newPage();
      await page.goto(server.address);
      const progress = JSON.parse(await stored(page, 'tindalo_progress') || '{}');
      assert.ok(progress.stars && progress.stars['0'] >= 1, `round ${round + 1}: the win is kept (${JSON.stringify(progress)})`);
      await run.browser.close();
      run.kill();
      fs.rmSync(profile, { recursive: true, force: true });
    }
  } finally {
    await server.close();
  }
});


test('an update installed online, then an offline visit with a bought theme and tube draws them', async () => {
  const site = copySite();
  const server = await serve(site);
  const browser = await launch();
  try {
    const flags = (on) => `<boolean>true</boolean>${Array.from({ length: 19 }, (_, k) =>
      `<boolean>${k + 1 === on}</boolean>`).join('')}`;
    const record = `<DataGame><TubeStatus>${flags(2)}</TubeStatus><ThemeStatus>${flags(3)}</ThemeStatus>` +
      '<DefaultTube>2</DefaultTube><DefaultTheme>3</DefaultTheme></DataGame>';
    const mine = ['Sprites/Theme/bg3.png', 'Sprites/Tube/tube2_normal.png', 'Sprites/Tube/tube2_full.png',
      'Sprites/Tube/tube2_mask.png'];
    const context = await newPhone(browser);
    await context.addInitScript((text) => { if (!localStorage.getItem('tindaloquorvex')) localStorage.setItem('tindaloquorvex', text); }, record);
    let page = await context.newPage();
    await openGame(page, server.address);
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null, null, { timeout: 15000 });
    const lazy = JSON.parse(fs.readFileSync(path.join(site, 'lazy.json'), 'utf8')).map((p) => 'lazy/' + p);
    await page.waitForFunction((files) => caches.keys().then((k) => caches.open(k[0]))
      .then((c) => Promise.all(files.map((f) => c.match(f)))).then((hits) => hits.every((h) => !!h)),
    mine.map((p) => 'lazy/' + p), { timeout: 15000, polling: 200 });
    // Lazy pictures are fetched when first shown, so the old cache holds those this player needed.
    const held = await page.evaluate((files) => caches.keys().then((k) => caches.open(k[0]))
      .then((c) => Promise.all(files.map((f) => c.match(f).then((h) => (h ? f : null)))))
      .then((hits) => hits.filter((f) => f)), lazy);
    await page.close();

    publishNewVersion(site, 'second version');
    page = await context.newPage();
    await openGame(page, server.address);
    await page.evaluate(() => navigator.serviceWorker.getRegistration().then((r) => r.update()));
    await page.waitForFunction(() => navigator.serviceWorker.getRegistration().then((r) => !!r.waiting), null,
      { timeout: 20000, polling: 200 });
    await page.close();

    // The next visit activates the new version: the old cache goes, and not one picture is fetched
    // again, since the new cache already holds every one the old one had.
    await new Promise((resolve) => setTimeout(resolve, 500));
    server.reset();
    page = await context.newPage();
    await openGame(page, server.address);
    assert.equal(await page.evaluate(() => document.documentElement.outerHTML.includes('second version')), true);
    await page.waitForFunction(() => caches.keys().then((k) => k.length === 1), null, { timeout: 10000, polling: 200 });
    const kept = await page.evaluate((files) => caches.keys().then((k) => caches.open(k[0]))
      .then((c) => Promise.all(files.map((f) => c.match(f)))).then((hits) => hits.filter((h) => !h).length), held);
    assert.equal(kept, 0, 'every lazy picture the old version had kept is in the new cache');
    assert.deepEqual(Object.keys(server.transferred().files).filter((f) => f.startsWith('/lazy/')), []);
    await page.close();

    // Offline: the board is drawn with the bought theme and tube.
    await context.setOffline(true);
    page = await context.newPage();
    const log = watchConsole(page);
    await openGame(page, server.address);
    const s = await waitForState(page, onBoard, 20000, 'the board offline');
    assert.equal(s.data.DefaultTheme, 3);
    assert.equal(s.data.DefaultTube, 2);
    assert.deepEqual(await page.evaluate((files) => files.map((p) => FS.analyzePath('/assets/' + p).exists), mine),
      [true, true, true, true], 'the chosen theme and tube are there offline');
    assert.deepEqual(log.warnings.filter((w) => w.includes('could not be fetched')), []);
    await context.close();
  } finally {
    await browser.close();
    await server.close();
  }
});
