// A quiet page: a board at rest makes no WebGL draw call while a pour draws; the sound switch
// silences the music in the browser's own audio (mid-loop) and brings it back; the music alone
// keeps no timer running and no gamepad is polled; the sounds, sent
// compressed, come out of the page's decoding as loud as the desktop's; on a slow link the first
// frame waits only for the cover's files, and the cover for the board's.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import {
  newPhone, openGame, driver, waitForState, touch, onBoard, root, shareBrowserAndSite, copySite, serve,
} from './harness.mjs';

let browser, server;

shareBrowserAndSite((b, s) => { browser = b; server = s; });

const countDraws = () => {
  window.tindaloDrawCalls = 0;
  for (const name of ['drawElements', 'drawArrays']) {
    const original = WebGLRenderingContext.prototype[name];
    WebGLRenderingContext.prototype[name] = function (...args) {
      window.tindaloDrawCalls++;
      return original.apply(this, args);
    };
  }
};

async function openBoard(init) {
  const context = await newPhone(browser);
  if (init) await context.addInitScript(init);
  const page = await context.newPage();
  await openGame(page, server.address);
  const board = await waitForState(page, onBoard, 30000, 'the board');
  return { context, page, board };
}

test('a board at rest makes no WebGL draw call; a pour draws', async () => {
  const { context, page } = await openBoard(countDraws);
  const calls = () => page.evaluate(() => window.tindaloDrawCalls);
  // The board comes in moving (some 1.5 s); at rest once no frame has been drawn for half a second.
  const end = Date.now() + 10000;
  for (let last = -1, now = await calls(); now !== last && Date.now() < end; now = await calls()) {
    last = now;
    await page.waitForTimeout(500);
  }
  const rest = await calls();
  await page.waitForTimeout(2000);
  assert.equal(await calls(), rest, 'two seconds at rest');
  const hint = (await driver(page, 'hint')).hint;
  assert.ok(hint, 'the first board has a move');
  const before = await calls();
  await touch(page, `Bottles${hint.from}`);
  await touch(page, `Bottles${hint.to}`);
  await page.waitForTimeout(500);
  assert.ok(await calls() > before + 10, 'the pour is drawn');
  await context.close();
});

// The looping sources the page's OpenAL is playing.
const loopsPlaying = (page) => page.evaluate(() => Object.values(window.AL?.contexts || {})
  .filter(Boolean).flatMap((c) => Object.values(c.sources || {}))
  .filter((s) => s && s.looping && s.state === 0x1012).length);

test('sound off silences the music mid-loop in the browser, and on again it comes back', async () => {
  const { context, page } = await openBoard();
  await touch(page, 'ButtonMenu');   // the first touch also unlocks the page's audio
  await waitForState(page, (s) => s.dialogs.DialogOption, 5000, 'the options');
  await page.waitForTimeout(600);
  const music = async () => (await driver(page, 'state')).state.audio.music;
  assert.equal((await music()).playing, true);
  assert.equal(await loopsPlaying(page), 1, 'the loop sounds');
  await touch(page, 'DialogOption/ButtonSound');
  await page.waitForTimeout(1000);
  assert.equal((await music()).playing, false);
  assert.equal(await loopsPlaying(page), 0, 'sound off: the loop is silent');
  await touch(page, 'DialogOption/ButtonSound');
  await page.waitForTimeout(300);
  assert.equal((await music()).playing, true);
  assert.equal(await loopsPlaying(page), 1);
  await context.close();
});

test('the music alone runs no audio timer, a sound over it still ends, and no gamepad is polled', async () => {
  const { context, page } = await openBoard();
  await touch(page, 'ButtonMenu');   // unlocks the audio, and its click is a sound over the music
  await waitForState(page, (s) => s.dialogs.DialogOption, 5000, 'the options');
  await page.waitForTimeout(1500);
  const audio = await page.evaluate(() => Object.values(window.AL.contexts).filter(Boolean).map((c) => ({
    timer: !!c.interval,
    sources: Object.values(c.sources).filter(Boolean).map((s) => ({ looping: s.looping, playing: s.state === 0x1012 })),
  })));
  assert.equal(audio.length, 1);
  assert.equal(audio[0].timer, false, 'no timer feeds a looped buffer');
  assert.equal(await loopsPlaying(page), 1, 'the loop sounds');
  const oneShots = audio[0].sources.filter((s) => !s.looping);
  assert.ok(oneShots.length >= 1, 'the click sounded');
  assert.ok(oneShots.every((s) => !s.playing), 'and it has ended');
  // A page listening for gamepads keeps the browser polling for them.
  const cdp = await context.newCDPSession(page);
  const { result } = await cdp.send('Runtime.evaluate', { expression: 'window' });
  const { listeners } = await cdp.send('DOMDebugger.getEventListeners', { objectId: result.objectId });
  assert.deepEqual(listeners.filter((l) => l.type.startsWith('gamepad')), []);
  await context.close();
});

// Root mean square of a 16-bit PCM WAV's samples.
function rms(bytes) {
  const view = new DataView(bytes.buffer, bytes.byteOffset, bytes.byteLength);
  let at = 12, data = null;
  while (at + 8 <= view.byteLength) {
    const id = String.fromCharCode(...bytes.subarray(at, at + 4)), size = view.getUint32(at + 4, true);
    if (id === 'data') data = [at + 8, Math.min(size, view.byteLength - at - 8)];
    at += 8 + size + (size & 1);
  }
  let sum = 0, n = 0;
  for (let i = data[0]; i + 1 < data[0] + data[1]; i += 2, n++) sum += (view.getInt16(i, true) / 32768) ** 2;
  return Math.sqrt(sum / n);
}

test('the sounds decoded by the page are as loud as the desktop\'s', async () => {
  const { context, page } = await openBoard();
  const decoded = await page.evaluate(() => ['Effect/water', 'Effect/tada', 'Music/background'].map((name) =>
    [name, Array.from(FS.readFile(`/assets/Audios/${name}.wav`))]));
  for (const [name, bytes] of decoded) {
    const desktop = fs.readFileSync(path.join(root, 'build', 'webhelper', 'assets', 'Audios', `${name}.wav`));
    const ratio = rms(Uint8Array.from(bytes)) / rms(desktop);
    assert.ok(ratio > 0.9 && ratio < 1.1, `${name}: decoded at ${ratio.toFixed(3)} of the desktop's level`);
  }
  await context.close();
});

// At the first frame: which of the pictures fetched later are already under the resource root.
const watchFirstFrame = () => {
  let value;
  Object.defineProperty(window, 'tindaloFirstFrame', { configurable: true, get: () => value, set(v) {
    value = v;
    const has = (p) => FS.analyzePath('/assets/' + p).exists;
    window.tindaloAtFirstFrame = { bg3: has('Sprites/Theme/bg3.png'), tube2: has('Sprites/Tube/tube2_mask.png'),
      bg1: has('Sprites/Theme/bg1.png') };
  } });
};

test('the chosen theme and skin come before the first frame, the others when the shop shows them', async () => {
  const flags = (on) => `<boolean>true</boolean>${Array.from({ length: 19 }, (_, k) =>
    `<boolean>${k + 1 === on}</boolean>`).join('')}`;
  const record = `<DataGame><TubeStatus>${flags(2)}</TubeStatus><ThemeStatus>${flags(3)}</ThemeStatus>` +
    '<DefaultTube>2</DefaultTube><DefaultTheme>3</DefaultTheme></DataGame>';
  const context = await newPhone(browser, { locale: 'en-US' });
  await context.addInitScript((text) => localStorage.setItem('tindaloquorvex', text), record);
  await context.addInitScript(watchFirstFrame);
  const page = await context.newPage();
  server.reset();
  await openGame(page, server.address);
  const first = await page.evaluate(() => window.tindaloAtFirstFrame);
  assert.deepEqual(first, { bg3: true, tube2: true, bg1: false }, 'the chosen pictures only');
  const lazy = JSON.parse(fs.readFileSync(path.join(root, 'build', 'web', 'site', 'lazy.json'), 'utf8'));
  assert.ok(lazy.length >= 10 && lazy.includes('Sprites/Theme/bg1.png'));
  await waitForState(page, onBoard, 30000, 'the board');
  await page.waitForTimeout(1500);
  const lazyFetched = () => Object.keys(server.transferred().files).filter((f) => f.startsWith('/lazy/'))
    .map((f) => f.slice('/lazy/'.length));
  assert.deepEqual(lazyFetched().sort(), ['Sprites/Theme/bg3.png', 'Sprites/Tube/tube2_full.png',
    'Sprites/Tube/tube2_mask.png', 'Sprites/Tube/tube2_normal.png'], 'nothing else until it is shown');
  await touch(page, 'ButtonMenu');
  await waitForState(page, (st) => st.dialogs.DialogOption, 5000, 'the options');
  await touch(page, 'DialogOption/ButtonShop');
  await waitForState(page, (st) => st.dialogs.DialogShop, 5000, 'the shop');
  await page.waitForTimeout(800);  // the shop's opening ends before its tab takes a tap
  await touch(page, 'DialogShop/ButtonThemes');
  const pictures = lazy.filter((p) => p.startsWith('Sprites/'));
  await page.waitForFunction((n) => n.every((p) => FS.analyzePath('/assets/' + p).exists), pictures, { timeout: 15000 });
  const s = (await driver(page, 'state')).state;
  assert.equal(s.data.DefaultTheme, 3);
  assert.deepEqual(lazyFetched().sort(), [...pictures].sort(), 'each picture fetched once, no font of another script');
  await context.close();
});

test('a language of another script chosen in the settings brings its font then', async () => {
  const context = await newPhone(browser, { locale: 'en-US' });
  const page = await context.newPage();
  const fonts = [];
  page.on('request', (r) => { if (/\/lazy\/Fonts\//.test(r.url())) fonts.push(r.url().split('/lazy/')[1]); });
  await openGame(page, server.address);
  await waitForState(page, onBoard, 30000, 'the board');
  await touch(page, 'ButtonMenu');
  await waitForState(page, (st) => st.dialogs.DialogOption, 5000, 'the options');
  await touch(page, 'DialogOption/ButtonSetting');
  await page.waitForTimeout(500);
  assert.deepEqual(fonts, [], 'an English page fetches no font of another script');
  for (let i = 0; i < 8 && (await page.evaluate(() => localStorage.getItem('tindalo_language'))) !== 'ru'; i++) {
    await touch(page, 'DialogSetting/RowLanguage/ButtonLanguage');
    await page.waitForTimeout(300);
  }
  await page.waitForFunction(() => FS.analyzePath('/assets/Fonts/Fallback-Cyrillic.ttf').exists, null, { timeout: 10000 });
  assert.ok(fonts.includes('Fonts/Fallback-Cyrillic.ttf'), `fetched: ${fonts}`);
  await context.close();
});

test('on a slow link the first frame brings only the cover, and the cover stays until the board\'s pictures have come', async () => {
  const site = copySite();
  // Slow enough that the board's pictures take longer than the cover's own shortest showing.
  const slow = await serve(site, 0, ['--link', '400:100']);
  const context = await newPhone(browser, { locale: 'en-US' });
  await context.addInitScript(() => {
    let value;
    Object.defineProperty(window, 'tindaloFirstFrame', { configurable: true, get: () => value, set(v) {
      value = v;
      const has = (p) => FS.analyzePath('/assets/' + p).exists;
      window.tindaloAtFirstFrame = { cover: has('Sprites/Theme/bg0.png'), tube: has('Sprites/Tube/tube0_normal.png'),
        sound: has('Audios/Effect/pour.wav'), level9: has('Levels/Lv_9.json') };
    } });
  });
  try {
    const page = await context.newPage();
    await openGame(page, slow.address, 90000);
    assert.deepEqual(await page.evaluate(() => window.tindaloAtFirstFrame),
      { cover: true, tube: false, sound: false, level9: false });
    const board = ['Sprites/Tube/tube0_normal.png', 'Sprites/Tube/tube0_mask.png', 'Sprites/Liquid/band.png',
      'Sprites/Icon/undo.png'];
    await waitForState(page, onBoard, 60000, 'the board');
    const here = await page.evaluate((files) => files.filter((p) => FS.analyzePath('/assets/' + p).exists), board);
    assert.deepEqual(here, board, 'the board\'s pictures came before the cover went');
    await page.waitForFunction(() => FS.analyzePath('/assets/Audios/Effect/pour.wav').exists &&
      FS.analyzePath('/assets/Levels/Lv_9.json').exists, null, { timeout: 60000 });
    assert.equal(slow.transferred().files['/later/lang.data'], undefined, 'no other language');
  } finally {
    await context.close();
    await slow.close();
    fs.rmSync(site, { recursive: true, force: true });
  }
});
