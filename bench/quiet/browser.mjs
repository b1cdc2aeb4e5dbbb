// The browser's quiet-frame figures for quiet.py, as one JSON object on standard output: at a
// phone's size, the WebGL draw calls of 5 s and the CPU of every Chromium process over SECONDS
// with the board at rest, each beside a bare WebGL page's (a canvas drawn once); the first frame
// (ms after navigation) beside the bare page's; the same bare page running an empty animation-frame
// loop (what a page costs that keeps its frame callback, as the game does); the game's own time in
// its frame callback at rest (median ms); the game's CPU at rest with its music switched off; the longest frame of the first pour; the bytes of
// the first visit (all of it, and what had come when the first frame was on screen). Uses the browser tests' harness and the web build in build/web/site.
// Usage: node bench/quiet/browser.mjs [SECONDS]
import fs from 'node:fs';
import path from 'node:path';
import {
  launch, newPhone, serve, copySite, driver, waitForState, onBoard, touch,
} from '../../web/tests/harness.mjs';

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

async function main() {
  const site = copySite();
  fs.writeFileSync(path.join(site, 'floor.html'), FLOOR_PAGE);
  const server = await serve(site);
  const browser = await launch();
  const pid = process.pid;
  try {
    const floorUrl = server.address.replace(/\/?$/, '/floor.html');
    const floor = await atRest(browser, floorUrl, pid);
    await floor.context.close();
    const loop = await atRest(browser, floorUrl + '#frames', pid);
    await loop.context.close();
    const toBoard = (page) => waitForState(page, onBoard, 30000, 'the board');
    const silent = await atRest(browser, server.address, pid, toBoard, musicOff);
    await silent.context.close();
    server.reset();
    const game = await atRest(browser, server.address, pid, toBoard, null, () => server.transferred().bytes);
    const firstVisitBytes = server.transferred().bytes;
    const restFrames = (await game.page.evaluate(() => window.tindaloFrames())).slice(-300).sort((x, y) => x - y);
    // The first pour, as a player makes it (two touches), every frame of it timed by the page.
    const pour = firstPour((await driver(game.page, 'state')).state.bottles);
    await touch(game.page, `Bottles${pour.from}`);
    await touch(game.page, `Bottles${pour.to}`);
    await game.page.waitForTimeout(2500);
    const frames = await game.page.evaluate(() => window.tindaloFrames());
    const pourFrames = frames.slice(-150);
    await game.context.close();
    process.stdout.write(JSON.stringify({
      drawCalls: game.drawCalls, floorDrawCalls: floor.drawCalls, cpu: game.cpu, floorCpu: floor.cpu,
      loopFloorCpu: loop.cpu, cpuMusicOff: silent.cpu, restFrameMs: restFrames[Math.floor(restFrames.length / 2)],
      firstFrame: game.firstFrame, floorFirstFrame: floor.firstFrame, longestPourFrame: Math.max(...pourFrames),
      firstVisitBytes, firstFrameBytes: game.atFirstFrame,
    }) + '\n');
  } finally {
    await browser.close();
    await server.close();
    fs.rmSync(site, { recursive: true, force: true });
  }
}

main().catch((error) => {
  console.error(error);
  process.exit(1);
});
