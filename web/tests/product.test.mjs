// What the browser tells the game about its player: the language from the browser's locale, reduced
// motion from prefers-reduced-motion (until the player chooses), and the licence texts the credits
// open, served beside the page.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import {
  newPhone, openGame, waitForState, onBoard, driver, shareBrowserAndSite,
} from './harness.mjs';

let browser, server;

shareBrowserAndSite((b, s) => { browser = b; server = s; });

test('a Japanese browser that asks for reduced motion gets both, and a plain one neither', async () => {
  for (const [options, language, reduced] of [[{ locale: 'ja-JP', reducedMotion: 'reduce' }, 'ja', true],
    [{ locale: 'en-US', reducedMotion: 'no-preference' }, 'en', false]]) {
    const context = await newPhone(browser, options);
    const page = await context.newPage();
    await openGame(page, server.address);
    const s = await waitForState(page, onBoard, 20000, 'the board');
    assert.equal(s.language, language, JSON.stringify(options));
    assert.equal(s.aids.reducedMotion, reduced, JSON.stringify(options));
    assert.ok(s.languages.length >= 8);
    const caption = await driver(page, 'tree LevelCaption');
    assert.equal(caption.nodes[0].text, language === 'ja' ? 'レベル' : 'LEVEL');
    await context.close();
  }
});

test('the licence texts the credits open are served beside the page', async () => {
  const context = await newPhone(browser);
  const page = await context.newPage();
  await openGame(page, server.address);
  await waitForState(page, onBoard, 20000, 'the board');
  const opened = await page.evaluate(async () => {
    const response = await fetch('licenses/fonts-quicksand.txt');
    return { status: response.status, text: await response.text() };
  });
  assert.equal(opened.status, 200);
  assert.match(opened.text, /Open Font License/);
  await context.close();
});
