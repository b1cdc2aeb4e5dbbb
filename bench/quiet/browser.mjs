// The browser's quiet-frame figures for quiet.py, as one JSON object on standard output: at a
// phone's size, the WebGL draw calls of 5 s and the CPU of every Chromium process over SECONDS
// with the board at rest, each beside a bare WebGL page's (a canvas drawn once); the same with the
// music playing, beside the bare page playing a looping buffer of the same length (the browser's
// own cost of sounding, the floor of music at rest); the first frame (ms after navigation) beside
// the bare page's; the navigation to the loading cover in a fresh context (its first paint, no
// cache) beside the bare page's; the same bare page running an empty animation-frame loop (what a
// page costs that keeps its frame callback); the game's own time in its frame callback at rest
// (median ms); the first touch's frame, the longest frame of the first pour and the longest of
// every frame after the first one up to the pour's end; the bytes of the first visit (all of it,
// and what had come when the first frame was on screen). The browser lets pages sound without a
// gesture, so the music sounds at rest as it does once a player has touched the page. Uses the
// browser tests' harness and the web build in build/web/site.
// Usage: node bench/quiet/browser.mjs [SECONDS]
import fs from 'node:fs';
import { newPhone, driver, waitForState, onBoard, touch, runBesideFloor } from '../../web/tests/harness.mjs';

const seconds = Number(process.argv[2] || 10);
const ticks = 100;   // USER_HZ on Linux

// CPU seconds of every descendant of a process (here: the browser this script launched).
function treeCpu(root) {
  const parent = new Map(), cpu = new Map();
  for (const name of fs.readdirSync('/proc')) {
    if (!/^\d+$/.test(name)) continue;
    try {
      const fields = fs.readFileSync(`/proc/${name}/stat`, 'utf8').split(')').pop().trim().split(/\s+/);
      parent.set(Number(name), Number(fields[1]));
      cpu.set(Number(name), (Number(fields[11]) + Number(fields[12])) / ticks);
    } catch {}
  }
  let total = 0;
  for (const [pid, value] of cpu) {
    for (let p = parent.get(pid); p > 1; p = parent.get(p)) {
      if (p === root) { total += value; break; }
      if (!parent.has(p)) break;
    }
  }
  return total;
}

// Every WebGL draw call of the page, counted from before its first script runs.
const countDraws = () => {
  window.tindaloDrawCalls = 0;
  for (const proto of [WebGLRenderingContext.prototype]) {
    for (const name of ['drawElements', 'drawArrays']) {
      const original = proto[name];
      proto[name] = function (...args) { window.tindaloDrawCalls++; return original.apply(this, args); };
    }
  }
};

const FLOOR_PAGE = `<!doctype html><meta name="viewport" content="width=device-width">
<canvas id="c" style="width:100vw;height:100vh;display:block"></canvas><script>
const c = document.getElementById('c'); c.width = innerWidth * devicePixelRatio; c.height = innerHeight * devicePixelRatio;
const gl = c.getContext('webgl'); gl.clearColor(0.1, 0.2, 0.3, 1); gl.clear(gl.COLOR_BUFFER_BIT);
gl.drawArrays(gl.POINTS, 0, 0); window.tindaloFirstFrame = performance.now();
if (location.hash === '#frames') requestAnimationFrame(function tick() { requestAnimationFrame(tick); });
if (location.hash === '#music') {
  // The game's loop: 8 s, one channel at 22,050 Hz, resampled by the page's audio as the game's is.
  const audio = new AudioContext(), rate = 22050, buffer = audio.createBuffer(1, 8 * rate, rate);
  const samples = buffer.getChannelData(0);
  for (let i = 0; i < samples.length; i++) samples[i] = 0.2 * Math.sin(2 * Math.PI * 220 * i / rate);
  const loop = audio.createBufferSource();
  loop.buffer = buffer;
  loop.loop = true;
  loop.connect(audio.destination);
  loop.start();
  window.tindaloAudio = audio;
}
</script>`;

// A legal pour of the board: the top run of one shown bottle onto an empty one or the same colour.
function firstPour(bottles) {
  const shown = bottles.filter((b) => b.shown);
  const top = (b) => b.ids.filter((c) => c >= 0);
  for (const from of shown) {
    const f = top(from);
    if (!f.length) continue;
    for (const to of shown) {
      const t = top(to);
      if (to !== from && t.length < 4 && (!t.length || t[t.length - 1] === f[f.length - 1]))
        return { from: from.i, to: to.i };
    }
  }
  return { from: 0, to: 1 };
}

const musicOff = () => localStorage.setItem('tindaloquorvex', '<DataGame><IsMusic>false</IsMusic></DataGame>');

async function atRest(browser, url, pid, prepare, init, onFirstFrame) {
  const context = await newPhone(browser);
  await context.addInitScript(countDraws);
  if (init) await context.addInitScript(init);
  const page = await context.newPage();
  const started = Date.now();
  await page.goto(url);
  await page.waitForFunction(() => window.tindaloFirstFrame !== undefined, null, { timeout: 30000 });
  const firstFrame = await page.evaluate(() => window.tindaloFirstFrame);
  const atFirstFrame = onFirstFrame ? onFirstFrame() : null;
  if (prepare) await prepare(page);
  await page.waitForTimeout(3000);
  const calls0 = await page.evaluate(() => window.tindaloDrawCalls);
  await page.waitForTimeout(5000);
  const drawCalls = (await page.evaluate(() => window.tindaloDrawCalls)) - calls0;
  const cpu0 = treeCpu(pid);
  await page.waitForTimeout(seconds * 1000);
  const cpu = 100 * (treeCpu(pid) - cpu0) / seconds;
  return { context, page, firstFrame, drawCalls, cpu, atFirstFrame, wall: Date.now() - started };
}

// The navigation to a page's first paint (for the game: its loading cover) in a fresh context:
// nothing cached, no service worker; ms from the navigation's start.
async function firstPaint(browser, url) {
  const context = await newPhone(browser);
  const page = await context.newPage();
  await page.goto(url, { waitUntil: 'commit' });
  const paint = await page.waitForFunction(() => {
    const entry = performance.getEntriesByName('first-contentful-paint')[0];
    return entry && entry.startTime;
  }, null, { timeout: 30000, polling: 50 });
  const ms = await paint.jsonValue();
  await context.close();
  return ms;
}

// The audio contexts of the game's OpenAL, as 'running' or 'suspended' (none before the first sound).
const audioStates = (page) => page.evaluate(() => Object.values(window.AL?.contexts || {}).filter(Boolean)
  .map((c) => c.audioCtx.state));

// The frames of a first pour, as a player makes it (two touches): the first touch's longest frame, the
// longest of the pour's, the longest after the first frame up to the pour's end (the loading
// cover's frames among them) and the longest of play (from the board shown to the pour's end),
// each from the ring of the page's last 600 frames when it still holds them all.
async function firstPourFrames(page, boardFrame) {
  const pour = firstPour((await driver(page, 'state')).state.bottles);
  const before = await page.evaluate(() => window.tindaloFrameCount());
  await touch(page, `Bottles${pour.from}`);
  await page.waitForTimeout(400);
  const lifted = await page.evaluate(() => window.tindaloFrameCount());
  await touch(page, `Bottles${pour.to}`);
  await page.waitForTimeout(2500);
  const { frames, count, first } = await page.evaluate(() => ({
    frames: window.tindaloFrames(), count: window.tindaloFrameCount(), first: window.tindaloFirstFrameIndex,
  }));
  const since = (index, end = count) => frames.slice(Math.max(0, frames.length - (count - index)),
    frames.length - (count - end));
  const whole = (index) => (count - index <= frames.length ? since(index) : null);
  const afterFirst = whole(first + 1), play = whole(boardFrame);
  return {
    firstTouchFrame: Math.max(...since(before, lifted)), longestPourFrame: Math.max(...since(before)),
    longestFrameAfterFirst: afterFirst ? Math.max(...afterFirst) : null,
    longestPlayFrame: play ? Math.max(...play) : null,
  };
}

runBesideFloor(FLOOR_PAGE, { launchFlags: ['--autoplay-policy=no-user-gesture-required'] }, async (browser, server) => {
  const pid = process.pid;
  const floorUrl = server.address.replace(/\/?$/, '/floor.html');
  const coverPaint = await firstPaint(browser, server.address);
  const floorPaint = await firstPaint(browser, floorUrl);
  const floor = await atRest(browser, floorUrl, pid);
  await floor.context.close();
  const loop = await atRest(browser, floorUrl + '#frames', pid);
  await loop.context.close();
  const music = await atRest(browser, floorUrl + '#music', pid);
  const floorMusicState = await music.page.evaluate(() => window.tindaloAudio.state);
  await music.context.close();
  let boardFrame = null;
  const toBoard = async (page) => {
    await waitForState(page, onBoard, 30000, 'the board');
    boardFrame = await page.evaluate(() => window.tindaloFrameCount());
  };
  const silent = await atRest(browser, server.address, pid, toBoard, musicOff);
  await silent.context.close();
  server.reset();
  const game = await atRest(browser, server.address, pid, toBoard, null, () => server.transferred().bytes);
  const firstVisitBytes = server.transferred().bytes;
  const gameAudio = await audioStates(game.page);
  const restFrames = (await game.page.evaluate(() => window.tindaloFrames())).slice(-300).sort((x, y) => x - y);
  const pour = await firstPourFrames(game.page, boardFrame);
  await game.context.close();
  process.stdout.write(JSON.stringify({
    drawCalls: game.drawCalls, floorDrawCalls: floor.drawCalls, cpu: game.cpu, floorCpu: floor.cpu,
    loopFloorCpu: loop.cpu, musicFloorCpu: music.cpu, cpuMusicOff: silent.cpu,
    musicSounding: gameAudio.includes('running') && floorMusicState === 'running',
    restFrameMs: restFrames[Math.floor(restFrames.length / 2)],
    firstFrame: game.firstFrame, floorFirstFrame: floor.firstFrame, coverPaint, floorPaint, ...pour,
    firstVisitBytes, firstFrameBytes: game.atFirstFrame,
  }) + '\n');
});
