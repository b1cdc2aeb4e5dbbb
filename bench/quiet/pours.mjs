// The browser's figures of pours, at a phone's size, for quiet.py (one JSON object on standard
// output): the WebGL calls of each frame drawn in a pour, the fragments a pour frame covers per
// pixel (the game's own count, driver `frames`), the interval between frames during pours at 1x
// beside a bare WebGL page that redraws its canvas every frame, and the main thread's work in each
// frame of six pours at 6x CPU throttling (median, p99, max, frames over 16.7 ms, and the slowest
// frames named by the pour and touch before them).
// Usage: node bench/quiet/pours.mjs
import {
  newPhone, driver, waitForState, onBoard, touch, openGame, runBesideFloor,
} from '../../web/tests/harness.mjs';

// Counts every WebGL call of the page and stamps each animation frame, from before its scripts run.
const countCalls = () => {
  window.tindaloGlCalls = 0;
  window.tindaloGlDraws = 0;
  const proto = WebGLRenderingContext.prototype;
  for (const name of Object.getOwnPropertyNames(proto)) {
    const d = Object.getOwnPropertyDescriptor(proto, name);
    if (!d || typeof d.value !== 'function' || name === 'constructor') continue;
    const original = d.value;
    const isDraw = name === 'drawElements' || name === 'drawArrays';
    proto[name] = function (...args) {
      window.tindaloGlCalls++;
      if (isDraw) window.tindaloGlDraws++;
      return original.apply(this, args);
    };
  }
  // Per animation frame: its time stamp and the WebGL calls it made (the frames that drew).
  window.tindaloRaf = [];
  const raf = window.requestAnimationFrame.bind(window);
  window.requestAnimationFrame = (callback) => raf((stamp) => {
    const calls = window.tindaloGlCalls, draws = window.tindaloGlDraws;
    callback(stamp);
    window.tindaloRaf.push({ stamp, calls: window.tindaloGlCalls - calls, draws: window.tindaloGlDraws - draws });
  });
};

const FLOOR_PAGE = `<!doctype html><meta name="viewport" content="width=device-width">
<canvas id="c" style="width:100vw;height:100vh;display:block"></canvas><script>
const c = document.getElementById('c'); c.width = innerWidth * devicePixelRatio; c.height = innerHeight * devicePixelRatio;
const gl = c.getContext('webgl');
requestAnimationFrame(function tick(t) { gl.clearColor(0.1, 0.2, (t % 1000) / 1000, 1); gl.clear(gl.COLOR_BUFFER_BIT);
  requestAnimationFrame(tick); });
</script>`;

const musicOff = () => localStorage.setItem('tindaloquorvex', '<DataGame><IsMusic>false</IsMusic><CurrentLevel>40</CurrentLevel></DataGame>');
const median = (v) => (v.length ? [...v].sort((a, b) => a - b)[Math.floor(v.length / 2)] : null);
const quantile = (v, q) => (v.length ? [...v].sort((a, b) => a - b)[Math.min(v.length - 1, Math.floor(q * v.length))] : null);
const intervals = (frames) => frames.slice(1).map((f, i) => f.stamp - frames[i].stamp);

const frameCount = (page) => page.evaluate(() => window.tindaloFrameCount());

// One pour the hint names, from the two touches to the frames' stop; the frames it ran. `starts`
// gets the frame count at each touch, so a slow frame can be named by the pour and touch before it.
async function pour(page, starts = []) {
  const hint = (await driver(page, 'hint')).hint;
  if (!hint) return false;
  starts.push({ touch: 'lift', frame: await frameCount(page) });
  await touch(page, `Bottles${hint.from}`);
  await page.waitForTimeout(250);
  starts.push({ touch: 'pour', frame: await frameCount(page) });
  await touch(page, `Bottles${hint.to}`);
  await page.waitForTimeout(1800);
  return true;
}

// The slowest frames of a run: their work, and which pour's touch they came after, how many frames
// after it.
function slowest(work, first, starts, count = 3) {
  const named = work.map((ms, i) => {
    const index = first + i;
    let at = -1;
    for (let k = 0; k < starts.length; k++) if (starts[k].frame <= index) at = k;
    const start = at >= 0 ? starts[at] : null;
    return { ms, pour: at >= 0 ? Math.floor(at / 2) + 1 : 0, touch: start ? start.touch : 'before',
      framesAfter: start ? index - start.frame : index - first };
  });
  return named.sort((a, b) => b.ms - a.ms).slice(0, count);
}

runBesideFloor(FLOOR_PAGE, {}, async (browser, server) => {
  const floorContext = await newPhone(browser);
  await floorContext.addInitScript(countCalls);
  const floor = await floorContext.newPage();
  await floor.goto(server.address.replace(/\/?$/, '/floor.html'));
  await floor.waitForTimeout(3000);
  const floorFrames = await floor.evaluate(() => window.tindaloRaf.slice(-120));
  await floorContext.close();

  const context = await newPhone(browser);
  await context.addInitScript(musicOff);
  await context.addInitScript(countCalls);
  const page = await context.newPage();
  await openGame(page, server.address);
  await waitForState(page, onBoard, 30000, 'the board');
  await page.waitForTimeout(2500);
  await driver(page, 'frames');
  // Three pours at 1x: calls and intervals of the frames that drew.
  const mark = await page.evaluate(() => window.tindaloRaf.length);
  let pours = 0;
  for (let i = 0; i < 3; i++) pours += (await pour(page)) ? 1 : 0;
  const frames = (await page.evaluate((m) => window.tindaloRaf.slice(m), mark));
  const cost = (await driver(page, 'frames'));
  const drew = frames.filter((f) => f.draws > 0);
  // Six pours at 6x: the main thread's work of each frame (the page's own ring of frame times).
  const cdp = await context.newCDPSession(page);
  await cdp.send('Emulation.setCPUThrottlingRate', { rate: 6 });
  const before = await frameCount(page);
  let slowPours = 0;
  const starts = [];
  for (let i = 0; i < 6; i++) slowPours += (await pour(page, starts)) ? 1 : 0;
  const work = await page.evaluate((b) => window.tindaloFrames().slice(-(window.tindaloFrameCount() - b)), before);
  const first = (await frameCount(page)) - work.length;
  await cdp.send('Emulation.setCPUThrottlingRate', { rate: 1 });
  await context.close();
  const drawnIntervals = [];
  for (let i = 1; i < frames.length; i++) if (frames[i].draws > 0 && frames[i - 1].draws > 0)
    drawnIntervals.push(frames[i].stamp - frames[i - 1].stamp);
  process.stdout.write(JSON.stringify({
    pours, slowPours,
    glCallsPerPourFrame: median(drew.map((f) => f.calls)),
    glCallsMax: drew.length ? Math.max(...drew.map((f) => f.calls)) : null,
    drawCallsPerPourFrame: median(drew.map((f) => f.draws)),
    framesDrawn: drew.length,
    fragmentsPerPixel: cost.fragments_per_pixel ? cost.fragments_per_pixel.median : null,
    fragmentsPerPixelMax: cost.fragments_per_pixel ? cost.fragments_per_pixel.max : null,
    pourIntervalMs: median(drawnIntervals), floorIntervalMs: median(intervals(floorFrames)),
    workMedianMs: median(work), workP99Ms: quantile(work, 0.99), workMaxMs: work.length ? Math.max(...work) : null,
    framesOver16ms: work.filter((w) => w > 16.7).length, workFrames: work.length,
    slowestFrames: slowest(work, first, starts),
  }) + '\n');
});
