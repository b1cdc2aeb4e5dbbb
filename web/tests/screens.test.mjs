// The board on the screens players bring to the page: a tablet either way up, a desktop monitor
// and a tall phone, each at its own pixels. Fourteen bottles (a shared board of the last pack
// level, opened from the link) span at least 45 % of the screen's width and height, the header's
// buttons keep to its corners, and a pour into an empty bottle sounds its loop with the pitch
// rising as the glass fills. Screenshots of each screen, at rest and mid-pour, go to the report's
// folder.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { shareBrowserAndSite, openGame, driver, state, waitForState, onBoard, touch, screenshot } from './harness.mjs';

let browser, server;
shareBrowserAndSite((b, s) => { browser = b; server = s; });

// The last pack level's board: fourteen bottles, the last two empty.
const BOARD = '12AJQMVKNQJX6EN5G0N4CFHWCSD8HJ0EDNHG6AQ3J0V9';
const BOTTLES = 14;

const screens = [
  { name: 'tablet', width: 1536, height: 2048, ratio: 2, mobile: true },
  { name: 'tablet-landscape', width: 2048, height: 1536, ratio: 2, mobile: true },
  { name: 'monitor', width: 1920, height: 1080, ratio: 1, mobile: false },
  { name: 'tall-phone', width: 1080, height: 2340, ratio: 3, mobile: true },
];

async function rect(page, path) {
  const reply = await driver(page, `tree ${path}`);
  assert.ok(reply.ok, `${path}: ${reply.error}`);
  const [x, y, w, h] = reply.nodes[0].rect;
  return { x, y, w, h };
}

// The stream's start and the pour loop's pitch on every animation frame until the pour has ended.
async function listenToPour(page, from) {
  return page.evaluate(async (source) => {
    const ask = (line) => JSON.parse(window.Module.ccall('tindalo_driver', 'string', ['string'], [line]));
    const frames = [];
    const end = performance.now() + 8000;
    while (performance.now() < end) {
      await new Promise((resolve) => requestAnimationFrame(resolve));
      const s = ask('state').state;
      const bottle = s.bottles[source];
      frames.push({ stream: !!(bottle.liquid && bottle.liquid.stream), pour: s.audio.pour });
      if (frames.length > 5 && !s.bottles.some((b) => b.move || b.pour)) break;
    }
    return frames;
  }, from);
}

for (const screen of screens) {
  test(`fourteen bottles fill a ${screen.width} x ${screen.height} ${screen.name} screen`, async () => {
    const context = await browser.newContext({
      viewport: { width: screen.width / screen.ratio, height: screen.height / screen.ratio },
      deviceScaleFactor: screen.ratio, isMobile: screen.mobile, hasTouch: true,
    });
    const page = await context.newPage();
    try {
      await openGame(page, `${server.address}#b=${BOARD}`);
      await waitForState(page, (s) => onBoard(s) && s.bottles.filter((b) => b.shown).length === BOTTLES, 20000,
        'the shared board');
      await page.waitForTimeout(300);
      const view = await driver(page, 'page');
      assert.deepEqual(view.viewport.slice(2), [screen.width, screen.height], 'the game has the screen\'s pixels');

      const canvas = await rect(page, 'PlayCanvas');
      let left = Infinity, right = -Infinity, bottom = Infinity, top = -Infinity;
      for (let i = 0; i < BOTTLES; i++) {
        const b = await rect(page, `Bottles${i}`);
        left = Math.min(left, b.x); right = Math.max(right, b.x + b.w);
        bottom = Math.min(bottom, b.y); top = Math.max(top, b.y + b.h);
      }
      assert.ok((right - left) / canvas.w >= 0.45, `the board spans ${((right - left) / canvas.w * 100).toFixed(1)} % of the width`);
      assert.ok((top - bottom) / canvas.h >= 0.45, `the board spans ${((top - bottom) / canvas.h * 100).toFixed(1)} % of the height`);
      const menu = await rect(page, 'ButtonMenu'), replay = await rect(page, 'ButtonReplay');
      assert.ok(menu.x - canvas.x <= 0.1 * canvas.w, `the menu button stands ${menu.x} from the left`);
      assert.ok(canvas.x + canvas.w - (replay.x + replay.w) <= 0.1 * canvas.w, 'the replay button keeps to the right');
      for (const b of [menu, replay]) assert.ok(b.y + b.h >= canvas.y + 0.9 * canvas.h, 'a header button sits low');
      await screenshot(page, `screen-${screen.name}.png`);

      // Bottle 1's top pours into the empty bottle 13.
      const before = await state(page);
      assert.equal(before.bottles[13].ids.filter((c) => c >= 0).length, 0, 'bottle 13 starts empty');
      await touch(page, 'Bottles1');
      await waitForState(page, (s) => s.current === 1, 5000, 'the lifted bottle');
      await touch(page, 'Bottles13');
      const frames = await listenToPour(page, 1);
      const midway = frames.findIndex((f) => f.stream);
      assert.ok(midway >= 0, 'a stream flowed');
      const sounding = frames.map((f, i) => (f.pour && f.pour.playing ? i : -1)).filter((i) => i >= 0);
      assert.ok(sounding.length > 0, 'the pour sound played');
      assert.ok(Math.abs(sounding[0] - midway) <= 1, `the sound started at frame ${sounding[0]}, the stream at ${midway}`);
      const pitches = sounding.map((i) => frames[i].pour.pitch);
      for (let i = 1; i < pitches.length; i++) assert.ok(pitches[i] >= pitches[i - 1] - 1e-6, 'the pitch never falls');
      assert.ok(Math.abs(pitches[0] - 1) < 0.05, `an empty glass sounds at ${pitches[0]}`);
      assert.ok(pitches[pitches.length - 1] > pitches[0] + 0.1, `the pitch rose only to ${pitches[pitches.length - 1]}`);
      const after = await state(page);
      assert.ok(after.bottles[13].ids.some((c) => c >= 0), 'the pour arrived');
      // Another pour, pictured while its glass hovers: bottle 0's top into the empty bottle 12.
      await touch(page, 'Bottles0');
      await waitForState(page, (s) => s.current === 0, 5000, 'the lifted bottle');
      await touch(page, 'Bottles12');
      await waitForState(page, (s) => s.bottles[0].liquid && s.bottles[0].liquid.stream, 5000, 'the stream');
      await screenshot(page, `screen-${screen.name}-pour.png`);
    } finally {
      await context.close();
    }
  });
}
