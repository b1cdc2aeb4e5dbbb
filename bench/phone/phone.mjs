// A new player's cold first visit on a mid-range phone, as one JSON object on standard output: the
// page at 390 x 844 at 3x, the CPU slowed 4x by the DevTools protocol, the site served over one
// slow link of 1.6 Mbps with 150 ms before each answer (web/serve.py --link), shared by the page's
// fetches and the service worker's. For each of RUNS fresh contexts (nothing cached, no service
// worker), the game's first frame (ms from the navigation's start) beside a bare WebGL page's on
// the same link in the same run, the bytes the link carried by the game's first frame and over the
// whole visit (until the link has been quiet for QUIET_MS once the service worker controls the
// page, or VISIT_MS), each as its median, with every run's figures beside it.
// Usage: node bench/phone/phone.mjs [RUNS]
import { newPhone, median, runBesideFloor } from '../../web/tests/harness.mjs';

const runs = Number(process.argv[2] || 5);
const LINK = '1600:150';
const CPU_SLOWDOWN = 4;
const QUIET_MS = 3000;
const VISIT_MS = 60000;

const FLOOR_PAGE = `<!doctype html><meta name="viewport" content="width=device-width">
<canvas id="c" style="width:100vw;height:100vh;display:block"></canvas><script>
const c = document.getElementById('c'); c.width = innerWidth * devicePixelRatio; c.height = innerHeight * devicePixelRatio;
const gl = c.getContext('webgl'); gl.clearColor(0.1, 0.2, 0.3, 1); gl.clear(gl.COLOR_BUFFER_BIT);
gl.drawArrays(gl.POINTS, 0, 0); window.tindaloFirstFrame = performance.now();
</script>`;

// One cold visit: the first frame, the bytes by then, and (for the game) the whole visit's bytes.
async function visit(browser, server, url, whole) {
  const context = await newPhone(browser);
  const page = await context.newPage();
  const cdp = await context.newCDPSession(page);
  await cdp.send('Emulation.setCPUThrottlingRate', { rate: CPU_SLOWDOWN });
  server.reset();
  await page.goto(url, { waitUntil: 'commit' });
  await page.waitForFunction(() => window.tindaloFirstFrame !== undefined, null, { timeout: 60000, polling: 20 });
  const firstFrame = await page.evaluate(() => window.tindaloFirstFrame);
  const byFirstFrame = server.transferred().bytes;
  // When each file had come (ms from the navigation's start), for reading where the time goes.
  const timeline = await page.evaluate(() => Object.fromEntries(performance.getEntriesByType('resource')
    .filter((e) => e.responseEnd <= window.tindaloFirstFrame)
    .map((e) => [new URL(e.name).pathname, Math.round(e.responseEnd)])));
  let visitBytes = null, files = null;
  if (whole) {
    const started = Date.now();
    let last = server.transferred(), quietSince = Date.now();
    for (;;) {
      await page.waitForTimeout(250);
      const now = server.transferred();
      if (now.requests !== last.requests) quietSince = Date.now();
      last = now;
      const controlled = await page.evaluate(() => !!(navigator.serviceWorker && navigator.serviceWorker.controller));
      if ((controlled && Date.now() - quietSince >= QUIET_MS) || Date.now() - started > VISIT_MS) break;
    }
    visitBytes = last.bytes;
    files = last.files;
  }
  await context.close();
  return { firstFrame, byFirstFrame, visitBytes, files, timeline };
}

runBesideFloor(FLOOR_PAGE, { serveArgs: ['--link', LINK] }, async (browser, server) => {
  const floorUrl = server.address.replace(/\/?$/, '/floor.html');
  const game = [], floor = [];
  for (let i = 0; i < runs; i++) {
    floor.push(await visit(browser, server, floorUrl, false));
    game.push(await visit(browser, server, server.address, true));
  }
  process.stdout.write(JSON.stringify({
    link: LINK, cpuSlowdown: CPU_SLOWDOWN, runs,
    firstFrameMs: median(game.map((r) => r.firstFrame)),
    floorFirstFrameMs: median(floor.map((r) => r.firstFrame)),
    bytesByFirstFrame: median(game.map((r) => r.byFirstFrame)),
    floorBytes: median(floor.map((r) => r.byFirstFrame)),
    wholeVisitBytes: median(game.map((r) => r.visitBytes)),
    each: game.map((r, i) => ({ firstFrameMs: Math.round(r.firstFrame), floorMs: Math.round(floor[i].firstFrame),
      byFirstFrame: r.byFirstFrame, wholeVisit: r.visitBytes })),
    lastVisitFiles: game[game.length - 1].files,
    lastVisitTimeline: game[game.length - 1].timeline,
  }) + '\n');
});
