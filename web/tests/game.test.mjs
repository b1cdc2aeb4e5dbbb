// The game in a phone's browser, played with a finger: start-up to the board, a pour by touch,
// level 1 won and level 2 shown, progress kept across a reload, a hidden tab that is then closed,
// and an offline reload that still plays. Screenshots of the cover, the board and a pour, and the
// frame's CPU time during a pour, go to the report.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import {
  launch, newPhone, serve, copySite, openGame, driver, state, waitForState, touch, stored, setHidden,
  screenshot, report, watchConsole, onBoard, median, shownBottles, winningPour, winLevelOne,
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

test('start-up to the board, a pour by touch, level 1 won and level 2 shown', async () => {
  const context = await newPhone(browser);
  const page = await context.newPage();
  const consoleLog = watchConsole(page);
  await page.goto(server.address);
  await page.waitForFunction(() => window.tindaloFirstFrame !== undefined, null, { timeout: 30000 });
  await screenshot(page, 'loading-cover.png');
  let s = await waitForState(page, onBoard, 20000, 'the board');
  const boardMs = await page.evaluate(() => performance.now());
  await page.waitForTimeout(300);
  await screenshot(page, 'board.png');
  assert.equal(s.data.CurrentLevel, 0);
  const pour = winningPour(s);
  assert.ok(pour, 'level 1 has a pour that finishes a bottle: ' + JSON.stringify(shownBottles(s)));
  const [from, to] = pour;
  await touch(page, `Bottles${from}`);
  s = await waitForState(page, (x) => x.current === from, 5000, 'the lifted bottle');
  const framesBefore = await page.evaluate(() => window.tindaloFrames().length);
  await touch(page, `Bottles${to}`);
  await waitForState(page, (x) => x.bottles.some((b) => b.move || b.pour), 5000, 'the pour');
  await page.waitForTimeout(250);
  await screenshot(page, 'pour.png');
  await waitForState(page, (x) => !x.bottles.some((b) => b.move || b.pour), 10000, 'the pour to end');
  const pourFrames = await page.evaluate((n) => window.tindaloFrames().slice(n), framesBefore);
  s = await waitForState(page, (x) => x.dialogs.WinPopup === true, 10000, 'the victory popup');
  await page.waitForTimeout(600);
  await screenshot(page, 'victory.png');
  await touch(page, 'WinPopup/ButtonNext');
  s = await waitForState(page, (x) => x.data.CurrentLevel === 1 && x.dialogs.WinPopup === false && onBoard(x),
    10000, 'level 2');
  const label = (await driver(page, 'tree TextLevel')).nodes[0].text;
  assert.equal(label, '2');
  await screenshot(page, 'level-2.png');
  report({
    boardMs: Math.round(boardMs),
    pourFrameCpuMsMedian: Number(median(pourFrames).toFixed(3)),
    pourFrames: pourFrames.length,
  });
  assert.deepEqual(consoleLog.errors, []);
  await context.close();
});

test('a reload keeps the level and the coins', async () => {
  const context = await newPhone(browser);
  const page = await context.newPage();
  const consoleLog = watchConsole(page);
  await openGame(page, server.address);
  const won = await winLevelOne(page);
  await page.reload();
  await page.waitForFunction(() => window.tindaloFirstFrame !== undefined, null, { timeout: 30000 });
  const back = await waitForState(page, onBoard, 20000, 'the board after the reload');
  assert.equal(back.data.CurrentLevel, 1);
  assert.equal(back.data.Coin, won.data.Coin);
  assert.equal(back.data.WinCount, won.data.WinCount);
  assert.equal((await driver(page, 'tree TextLevel')).nodes[0].text, '2');
  assert.deepEqual(consoleLog.errors, []);
  await context.close();
});

test('a tab hidden and then closed keeps the progress', async () => {
  const context = await newPhone(browser);
  const page = await context.newPage();
  await openGame(page, server.address);
  await winLevelOne(page);
  await setHidden(page, true);
  // The save happened on hiding: a phone may end a hidden tab without another word.
  assert.match(await stored(page), /<CurrentLevel>1<\/CurrentLevel>/);
  await page.close();
  const again = await context.newPage();
  await openGame(again, server.address);
  const s = await waitForState(again, onBoard, 20000, 'the board');
  assert.equal(s.data.CurrentLevel, 1);
  await context.close();
});

test('offline after the first visit, a reload starts the game and a pour plays', async () => {
  const context = await newPhone(browser);
  const page = await context.newPage();
  const consoleLog = watchConsole(page);
  await openGame(page, server.address);
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null, null, { timeout: 15000 });
  const port = server.port;
  await server.close();
  try {
    await page.reload();
    await page.waitForFunction(() => window.tindaloFirstFrame !== undefined, null, { timeout: 30000 });
    const s = await waitForState(page, onBoard, 20000, 'the board, offline');
    const [from, to] = winningPour(s);
    await touch(page, `Bottles${from}`);
    await waitForState(page, (x) => x.current === from, 5000, 'the lifted bottle');
    await touch(page, `Bottles${to}`);
    await waitForState(page, (x) => x.dialogs.WinPopup === true, 15000, 'the victory popup, offline');
    await screenshot(page, 'offline-victory.png');
  } finally {
    server = await serve(site, port);
  }
  assert.deepEqual(consoleLog.errors.filter((e) => !/ERR_CONNECTION_REFUSED|Failed to load resource/.test(e)), []);
  await context.close();
});

test('in a desktop browser the mouse is the finger, in a letterboxed game', async () => {
  const context = await browser.newContext({ viewport: { width: 1280, height: 800 }, deviceScaleFactor: 1 });
  const page = await context.newPage();
  const consoleLog = watchConsole(page);
  await openGame(page, server.address);
  const s = await waitForState(page, onBoard, 20000, 'the board');
  const [from] = winningPour(s);
  const where = await driver(page, `where Bottles${from}`);
  await page.mouse.click(where.x, where.y);
  await waitForState(page, (x) => x.current === from, 5000, 'the bottle lifted by a click');
  assert.equal((await driver(page, 'page')).mobile, false);
  await screenshot(page, 'desktop-browser.png');
  assert.deepEqual(consoleLog.errors, []);
  await context.close();
});

test('a notched phone: the play screen\'s controls keep inside the page\'s safe area', async () => {
  const where = async (notched) => {
    const context = await newPhone(browser);
    if (notched) await context.addInitScript(() => {
      document.addEventListener('DOMContentLoaded', () => {
        const style = document.createElement('style');
        style.textContent = '#tindalo-safe-area { padding: 47px 0 34px 0 !important; }';
        document.head.appendChild(style);
      });
    });
    const page = await context.newPage();
    await openGame(page, server.address);
    await waitForState(page, onBoard, 20000, 'the board');
    await page.waitForTimeout(300);
    const menu = await driver(page, 'where ButtonMenu');
    if (notched) await screenshot(page, 'notched.png');
    await context.close();
    return menu;
  };
  const plain = await where(false);
  const notched = await where(true);
  assert.ok(Math.abs(notched.y - plain.y - 47) < 3, `the menu button sits at ${notched.y} with a 47 px notch, ${plain.y} without`);
  assert.ok(Math.abs(notched.x - plain.x) < 1);
});

test('a touch the system takes back (cancelled) lifts no bottle; a finger tap does', async () => {
  const context = await newPhone(browser);
  const page = await context.newPage();
  await openGame(page, server.address);
  const s = await waitForState(page, onBoard, 20000, 'the board');
  const [from] = winningPour(s);
  const at = await driver(page, `where Bottles${from}`);
  const cdp = await context.newCDPSession(page);
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x: at.x, y: at.y }] });
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchCancel', touchPoints: [] });
  await page.waitForTimeout(400);
  assert.equal((await state(page)).current, -1);
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x: at.x, y: at.y }] });
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  await waitForState(page, (x) => x.current === from, 5000, 'the bottle lifted by the tap');
  await context.close();
});
