// A pour frame redraws only what changed: the game's WebGL context keeps its pixels, the pour's
// frames cover a small part of the view, and what the partial frames leave on the canvas is the
// same, pixel for pixel, as the whole view drawn afresh.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { newPhone, openGame, driver, waitForState, touch, onBoard, shareBrowserAndSite } from './harness.mjs';

let browser, server;

shareBrowserAndSite((b, s) => { browser = b; server = s; });

const canvasPixels = (page) => page.evaluate(() => document.getElementById('canvas').toDataURL('image/png'));

// Waits until no frame has been drawn for half a second.
async function settle(page) {
  let last = -1;
  for (let i = 0; i < 40; i++) {
    const drawn = (await driver(page, 'state')).state.engine.drawn;
    if (drawn === last) return;
    last = drawn;
    await page.waitForTimeout(500);
  }
}

test('a pour redraws what changed, and leaves the pixels a whole frame draws', async () => {
  const context = await newPhone(browser);
  await context.addInitScript(() => localStorage.setItem('tindaloquorvex',
    '<DataGame><IsMusic>false</IsMusic><CurrentLevel>40</CurrentLevel></DataGame>'));
  const page = await context.newPage();
  await openGame(page, server.address);
  await waitForState(page, onBoard, 30000, 'the board');
  assert.equal(await page.evaluate(() => document.getElementById('canvas').getContext('webgl')
    .getContextAttributes().preserveDrawingBuffer), true, 'the context keeps its pixels');
  await settle(page);
  await driver(page, 'frames');
  for (let pour = 0; pour < 2; pour++) {
    const hint = (await driver(page, 'hint')).hint;
    assert.ok(hint, 'the board has a move');
    await touch(page, `Bottles${hint.from}`);
    await page.waitForTimeout(250);
    await touch(page, `Bottles${hint.to}`);
    await settle(page);
  }
  const frames = await driver(page, 'frames');
  assert.ok(frames.drawn > 20, `the pours were drawn (${frames.drawn} frames)`);
  assert.ok(frames.fragments_per_pixel.median < 1.3,
    `a pour frame covers ${frames.fragments_per_pixel.median} fragments a pixel`);
  const partial = await canvasPixels(page);
  assert.ok(partial.length > 20000, 'the canvas holds the board');
  await page.evaluate(() => window.Module._tindalo_page_redraw());
  await page.waitForTimeout(300);
  const whole = await driver(page, 'frames');
  assert.ok(whole.drawn >= 1 && whole.fragments_per_pixel.max >= 1, 'the whole view was drawn again');
  assert.ok((await canvasPixels(page)) === partial, 'the partial frames left what a whole frame draws');
  await context.close();
});
