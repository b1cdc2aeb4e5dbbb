// A new version of the site replaces the installed one on the next visit, whole: the page that is
// open keeps the version it started with, the new one fills its own cache beside it and takes
// over once no page of the old one is left, and the old cache is then gone.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { launch, newPhone, serve, copySite, openGame, publishNewVersion, watchConsole } from './harness.mjs';

const cacheNames = (page) => page.evaluate(() => caches.keys());
const hasMarker = (page, marker) => page.evaluate((m) => document.documentElement.outerHTML.includes(m), marker);

test('a new version takes over on the next visit, never mixed with the old one', async () => {
  const site = copySite();
  const oldVersion = fs.readFileSync(path.join(site, 'version.txt'), 'utf8').trim();
  const server = await serve(site);
  const browser = await launch();
  try {
    const context = await newPhone(browser);
    let page = await context.newPage();
    const consoleLog = watchConsole(page);
    await openGame(page, server.address);
    await page.evaluate(() => navigator.serviceWorker.ready);
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null, null, { timeout: 15000 });
    assert.deepEqual(await cacheNames(page), [`tindalo-${oldVersion}`]);
    await page.close();

    const marker = 'second version';
    const newVersion = publishNewVersion(site, marker);
    assert.notEqual(newVersion, oldVersion);

    // A visit while the old version is installed: the old page, whole; the new one waits.
    page = await context.newPage();
    await openGame(page, server.address);
    assert.equal(await hasMarker(page, marker), false, 'the open page is all of the old version');
    await page.evaluate(() => navigator.serviceWorker.getRegistration().then((r) => r.update()));
    await page.waitForFunction(() => navigator.serviceWorker.getRegistration().then((r) => !!r.waiting), null,
      { timeout: 20000, polling: 200 });
    assert.deepEqual((await cacheNames(page)).sort(), [`tindalo-${newVersion}`, `tindalo-${oldVersion}`].sort());
    await page.close();

    // The next visit: the new version, and the old cache is gone.
    await new Promise((resolve) => setTimeout(resolve, 500));
    page = await context.newPage();
    await openGame(page, server.address);
    assert.equal(await hasMarker(page, marker), true, 'the next visit gets the new version');
    await page.waitForFunction((v) => caches.keys().then((k) => k.length === 1 && k[0] === 'tindalo-' + v),
      newVersion, { timeout: 10000, polling: 200 });
    const cached = await page.evaluate((v) => caches.open('tindalo-' + v)
      .then((c) => Promise.all(['index.html', 'tindalo.js', 'tindalo.wasm', 'tindalo.data'].map((f) => c.match(f))))
      .then((hits) => hits.map((h) => !!h)), newVersion);
    assert.deepEqual(cached, [true, true, true, true]);
    assert.deepEqual(consoleLog.errors, []);
    await context.close();
  } finally {
    await browser.close();
    await server.close();
  }
});
