// One saved record in one browser: the tab that opened the game first owns it, a second tab offers
// to play there instead and never starts a second copy on its own, taking over stops the first
// tab's saves before the second reads the record, and the stored level never moves back. Also:
// progress is in the store as soon as it is won, the first win asks the browser to keep the
// storage, and the offline copy answers only the game's own page.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import {
  newPhone, openGame, state, waitForState, stored, setHidden, screenshot, watchConsole, onBoard, winLevelOne, shareBrowserAndSite,
} from './harness.mjs';

let browser, server;

shareBrowserAndSite((b, s) => { browser = b; server = s; });

const offerShown = (page) => page.waitForSelector('#elsewhere:not([hidden])', { timeout: 15000 });
const storedLevel = async (page) => Number(/<CurrentLevel>(\d+)<\/CurrentLevel>/.exec(await stored(page))?.[1]);

test('two tabs: one owns the record, the other takes it over, the level never moves back', async () => {
  const context = await newPhone(browser);
  const first = await context.newPage();
  const firstLog = watchConsole(first);
  await openGame(first, server.address);
  await waitForState(first, onBoard, 20000, 'the board in the first tab');

  const second = await context.newPage();
  const secondLog = watchConsole(second);
  await second.goto(server.address);
  await offerShown(second);
  assert.equal(await second.evaluate(() => document.querySelector('script[src="tindalo.js"]')), null,
    'no second copy of the game starts');
  await screenshot(second, 'another-tab.png');

  // The second tab takes over: the first stops saving and reloads under the offer.
  await second.click('#playHere');
  await second.waitForFunction(() => window.tindaloFirstFrame !== undefined, null, { timeout: 30000 });
  await offerShown(first);
  const won = await winLevelOne(second);
  assert.equal(await storedLevel(second), 1, 'the level is stored when it is won, with no pause');
  assert.equal(await second.evaluate(() => window.tindaloPersistAsked), 1, 'the first win asks to keep the storage');

  // The first tab shown and hidden again writes nothing.
  await setHidden(first, true);
  await setHidden(first, false);
  await first.waitForTimeout(300);
  assert.equal(await storedLevel(first), 1);

  // The owner closes: the waiting tab starts the game on the record as it was left.
  await second.close();
  await first.waitForFunction(() => window.tindaloFirstFrame !== undefined, null, { timeout: 30000 });
  const back = await waitForState(first, onBoard, 20000, 'the board in the first tab again');
  assert.equal(back.data.CurrentLevel, 1);
  assert.equal(back.data.Coin, won.data.Coin);
  assert.equal(await storedLevel(first), 1);
  assert.deepEqual(firstLog.errors, []);
  assert.deepEqual(secondLog.errors, []);
  await context.close();
});

test('a tab closed right after a win, with no pause, keeps the level', async () => {
  const context = await newPhone(browser);
  const page = await context.newPage();
  await openGame(page, server.address);
  await winLevelOne(page);
  await page.close({ runBeforeUnload: false });
  const again = await context.newPage();
  await openGame(again, server.address);
  const s = await waitForState(again, onBoard, 20000, 'the board');
  assert.equal(s.data.CurrentLevel, 1);
  await context.close();
});

test('the offline copy answers only the game\'s own page', async () => {
  const context = await newPhone(browser);
  const page = await context.newPage();
  await openGame(page, server.address);
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null, null, { timeout: 15000 });
  const other = await page.goto(new URL('notes/today.html', server.address).href);
  assert.equal(other.status(), 404, 'a page the site does not have is the server\'s to answer');
  assert.equal(other.fromServiceWorker(), false);
  const own = await page.goto(server.address);
  assert.equal(own.status(), 200);
  assert.ok((await own.text()).includes('<canvas id="canvas"'));
  await context.close();
});
