// A shared board's link in a phone's browser: the page opened at #b=CODE lays out the code's board
// in place of the current level; a damaged code leaves the current level and says why.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { launch, newPhone, serve, copySite, openGame, driver, waitForState, onBoard } from './harness.mjs';

// The code of packaged level 42, as `boardcode` gives it on that level.
const LEVEL_42 = '12Z8TBNHDTF9G4K01BXTKD4H2A8VFCETG7W';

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

async function openAt(fragment) {
  const context = await newPhone(browser);
  const page = await context.newPage();
  await openGame(page, server.address + fragment);
  const s = await waitForState(page, onBoard, 30000, 'the board');
  return { context, page, s };
}

const text = async (page, path) => (await driver(page, `tree ${path}`)).nodes[0];

test('#b=CODE opens the code\'s board, and a damaged code says why', async () => {
  let { context, page, s } = await openAt('#b=' + LEVEL_42.toLowerCase());
  assert.equal(s.boardCode, LEVEL_42);
  assert.equal(s.level.NumBottle, 11);
  assert.equal(s.data.CurrentLevel, 0, 'the current level stays');
  assert.equal((await text(page, 'TextLevel')).text, 'SHARED BOARD');
  await context.close();

  const damaged = LEVEL_42.slice(0, 5) + (LEVEL_42[5] === 'A' ? 'B' : 'A') + LEVEL_42.slice(6);
  ({ context, page, s } = await openAt('#b=' + damaged));
  assert.notEqual(s.boardCode, LEVEL_42);
  assert.equal((await text(page, 'TextLevel')).text, '1');
  const notice = await text(page, 'BoardNotice/TextNotice');
  assert.ok(notice.active, 'the notice is shown');
  assert.match(notice.text.replace(/\n/g, ' '), /damaged/);
  await context.close();
});
