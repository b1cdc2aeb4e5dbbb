// The phone's services as the page offers them: the screen kept awake (taken again when the tab
// comes back), sound unlocked by the first touch and silent while the tab is hidden, a vibration when a bottle fills, and the store
// page opened in a new window. The browser's own functions are stood in for, so the test sees
// each call the game makes.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import {
  newPhone, openGame, state, waitForState, touch, setHidden, watchConsole, onBoard, shareBrowserAndSite,
} from './harness.mjs';

let browser, server;

// As on a phone: sound may start only from a gesture on the page.
shareBrowserAndSite((b, s) => { browser = b; server = s; }, ['--autoplay-policy=document-user-activation-required']);

// Records the calls; a wake lock is let go when the tab hides, as browsers do.
const standIns = () => {
  window.tindaloCalls = { wakeLock: 0, vibrate: [], open: [] };
  const locks = [];
  Object.defineProperty(navigator, 'wakeLock', { configurable: true, value: {
    request(type) {
      window.tindaloCalls.wakeLock++;
      const listeners = [];
      const lock = { type, released: false, addEventListener: (name, f) => listeners.push(f),
        release() { this.released = true; listeners.forEach((f) => f()); return Promise.resolve(); } };
      locks.push(lock);
      return Promise.resolve(lock);
    } } });
  document.addEventListener('visibilitychange', () => {
    if (document.visibilityState === 'hidden') locks.splice(0).forEach((l) => l.release());
  }, true);
  navigator.vibrate = (pattern) => { window.tindaloCalls.vibrate.push(pattern); return true; };
  window.open = (url, target, features) => { window.tindaloCalls.open.push([url, target, features]); return null; };
};


test('wake lock, sound on the first touch, vibration and the store page', async () => {
  const context = await newPhone(browser);
  await context.addInitScript(standIns);
  const page = await context.newPage();
  const consoleLog = watchConsole(page);
  await openGame(page, server.address);
  const calls = () => page.evaluate(() => window.tindaloCalls);
  await page.waitForFunction(() => window.tindaloCalls.wakeLock === 1, null, { timeout: 5000 });
  await setHidden(page, true);
  await setHidden(page, false);
  await page.waitForFunction(() => window.tindaloCalls.wakeLock === 2, null, { timeout: 5000 });

  let s = await waitForState(page, onBoard, 20000, 'the board');
  const shown = s.bottles.filter((b) => b.shown);
  const source = shown.find((b) => b.ids.filter((c) => c >= 0).length === 1);
  const target = shown.find((b) => b !== source);
  await touch(page, `Bottles${source.i}`);
  const audio = await page.evaluate(() => Object.values(window.AL?.contexts || {}).map((c) => c && c.audioCtx.state));
  assert.ok(audio.length >= 1 && audio.every((st) => st === 'running'), `sound after the first touch: ${audio}`);
  await setHidden(page, true);
  await page.waitForFunction(() => Object.values(window.AL.contexts).every((c) => c.audioCtx.state === 'suspended'));
  await setHidden(page, false);
  await page.waitForFunction(() => Object.values(window.AL.contexts).every((c) => c.audioCtx.state === 'running'));
  await touch(page, `Bottles${target.i}`);
  await waitForState(page, (x) => x.bottles[target.i].done, 10000, 'the filled bottle');
  await page.waitForFunction(() => window.tindaloCalls.vibrate.length > 0, null, { timeout: 5000 });
  s = await state(page);
  assert.equal(s.audio.vibrations >= 1, true);

  await waitForState(page, (x) => x.dialogs.WinPopup === true, 15000, 'the victory popup');
  await page.waitForTimeout(600);
  await touch(page, 'WinPopup/ButtonNext');
  await waitForState(page, (x) => x.data.CurrentLevel === 1 && onBoard(x), 10000, 'level 2');
  await touch(page, 'ButtonMenu');
  await waitForState(page, (x) => x.dialogs.DialogOption === true, 5000, 'the options');
  await page.waitForTimeout(600);
  await touch(page, 'DialogOption/ButtonRate');
  await page.waitForFunction(() => window.tindaloCalls.open.length === 1, null, { timeout: 5000 });
  const [url, windowName] = (await calls()).open[0];
  assert.match(url, /^https:\/\/store\.example\/.*[?&]id=com\.tindalo\.game/);
  assert.equal(windowName, '_blank');
  assert.deepEqual(consoleLog.errors, []);
  await context.close();
});
