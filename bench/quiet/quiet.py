#!/usr/bin/env python3
"""The quiet-frame figures beside their floors, in one run: a board at rest in the game's window
(level 1 and level 999) against a bare window that waits on its events and one that clears and
swaps 60 times a second; the first frame and peak memory of the window; the frames a pour draws
(driver, window); and, when the web build and Chromium are there, the browser's draw calls and CPU
at rest at a phone's size against a bare WebGL page, its first frame and the longest frame of a
first pour, the first touch's frame and the longest frame after the first; the browser's CPU with
its music playing beside a bare page playing a looping buffer; the navigation to the loading cover;
the first visit's bytes and the code's (js + wasm gzip, KB of 1000 bytes).

Usage: quiet.py --game build/release/game/tindalo --floor build/release/bench/render/first_frame_floor
                [--runs 3] [--seconds 10] [--no-web] [--benchmark_format=json]
Without a display it runs itself again under `xvfb-run -a`. With --benchmark_format=json it prints
the medians as a Google Benchmark report, so bench/table.py holds them beside the other targets.
"""
import argparse
import gzip
import json
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import threading
import time

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.abspath(os.path.join(HERE, "..", ".."))
SCREEN = "-screen 0 1280x2400x24"
RECORD_KEY = "tindaloquorvex"
TICKS = os.sysconf("SC_CLK_TCK")


def cpu_seconds(pid):
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / TICKS


def wakeups(pid):
    """Voluntary context switches of every thread of a process so far: each is a thread going to
    sleep, so their rate at rest is how often the program wakes (being put off a busy core is not
    counted)."""
    total = 0
    for task in os.listdir(f"/proc/{pid}/task"):
        try:
            with open(f"/proc/{pid}/task/{task}/status") as f:
                total += sum(int(line.split()[1]) for line in f if line.startswith("voluntary_ctxt_switches:"))
        except (FileNotFoundError, ProcessLookupError):
            pass
    return total


def peak_mib(pid):
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith("VmHWM:"):
                return int(line.split()[1]) / 1024
    return 0.0


class Window:
    """A windowed program, started now; `first_frame` is the seconds until it said its first frame
    was on screen (None if it never did within the time-out)."""

    def __init__(self, command, env=None, timeout=30):
        started = time.monotonic()
        env = dict(os.environ, TINDALO_REPORT_FIRST_FRAME="1", **(env or {}))
        self.proc = subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True, env=env)
        shown = threading.Event()
        self.first_frame = None

        def read():
            for line in self.proc.stderr:
                if "first frame on screen" in line and not shown.is_set():
                    self.first_frame = time.monotonic() - started
                    shown.set()
        threading.Thread(target=read, daemon=True).start()
        shown.wait(timeout)

    def close(self):
        if self.proc.poll() is None:
            self.proc.terminate()
            try:
                self.proc.wait(10)
            except subprocess.TimeoutExpired:
                self.proc.kill()
                self.proc.wait()


def idle(command, settle, seconds):
    """(CPU % of one core over `seconds` after `settle` seconds, first frame s, peak MiB, wake-ups
    a second over the same `seconds`)."""
    window = Window(command)
    try:
        if window.first_frame is None:
            raise RuntimeError(f"{command[0]} showed no first frame")
        time.sleep(settle)
        before, woken = cpu_seconds(window.proc.pid), wakeups(window.proc.pid)
        time.sleep(seconds)
        percent = 100 * (cpu_seconds(window.proc.pid) - before) / seconds
        rate = (wakeups(window.proc.pid) - woken) / seconds
        return percent, window.first_frame, peak_mib(window.proc.pid), rate
    finally:
        window.close()


def data_dir(level):
    folder = tempfile.mkdtemp(prefix="tindalo-quiet-")
    with open(os.path.join(folder, RECORD_KEY), "w") as f:
        f.write(f"<DataGame><CurrentLevel>{level - 1}</CurrentLevel></DataGame>")
    return folder


def game_idle(game, level, settle, seconds):
    folder = data_dir(level)
    try:
        return idle([game, "--data-dir", folder], settle, seconds)
    finally:
        shutil.rmtree(folder, ignore_errors=True)


def driver(game, folder, lines):
    out = subprocess.run([game, "--driver", "--seed", "1", "--data-dir", folder], input="\n".join(lines) + "\n",
                         capture_output=True, text=True, timeout=300)
    return [json.loads(line) for line in out.stdout.splitlines() if line.strip()]


def drawn(answer):
    return answer["state"]["engine"].get("drawn")


def difference(later, earlier):
    """Frames drawn between two states; None from a build that does not count them."""
    a, b = drawn(later), drawn(earlier)
    return None if a is None or b is None else a - b


def pour_frames(game):
    """(frames drawn of 60 while a pour runs, frames drawn in 5 s at rest) in the driver's window."""
    folder = data_dir(5)
    try:
        answers = driver(game, folder, ["wait 3", "state", "wait 5", "state", "hint"])
        rest = difference(answers[3], answers[1])
        hint = answers[4].get("hint") or {"from": 0, "to": 1}
        answers = driver(game, folder, ["wait 3", f"bottle {hint['from']}", f"bottle {hint['to']}", "state", "step 60",
                                        "state"])
        return difference(answers[5], answers[3]), rest
    finally:
        shutil.rmtree(folder, ignore_errors=True)


def browser(seconds):
    """The browser's figures (browser.mjs), or None when the web build or its tools are missing."""
    site = os.path.join(ROOT, "build", "web", "site", "index.html")
    if not os.path.exists(site) or not os.path.isdir(os.path.join(ROOT, "web", "node_modules")):
        print("quiet: no web build or web/node_modules: the browser's figures are left out", file=sys.stderr)
        return None
    out = subprocess.run(["node", os.path.join(HERE, "browser.mjs"), str(seconds)], capture_output=True, text=True,
                         timeout=600)
    if out.returncode != 0:
        print("quiet: browser.mjs failed\n" + out.stderr, file=sys.stderr)
        return None
    pours = subprocess.run(["node", os.path.join(HERE, "pours.mjs")], capture_output=True, text=True, timeout=600)
    if pours.returncode != 0:
        print("quiet: pours.mjs failed\n" + pours.stderr, file=sys.stderr)
        return None
    return {**json.loads(out.stdout), **json.loads(pours.stdout), "codeGzipBytes": code_gzip_bytes(os.path.dirname(site))}


def code_gzip_bytes(site):
    """The program's code as a first visit downloads it: tindalo.js + tindalo.wasm, gzip -9."""
    total = 0
    for name in ("tindalo.js", "tindalo.wasm"):
        with open(os.path.join(site, name), "rb") as f:
            total += len(gzip.compress(f.read(), 9))
    return total


def median(values):
    values = [v for v in values if v is not None]
    return statistics.median(values) if values else None


def measure(opts):
    runs = range(opts.runs)
    rows = {}
    for name, command in (("bare window, waiting", [opts.floor, "wait"]),
                          ("bare window, 60 fps swaps", [opts.floor, "swap"])):
        rows[name] = [idle(command, 1, opts.seconds) for _ in runs]
    for level in (1, 999):
        rows[f"game, level {level} at rest"] = [game_idle(opts.game, level, opts.settle, opts.seconds) for _ in runs]
    pours = [pour_frames(opts.game) for _ in runs]
    web = median_web([browser(opts.seconds) for _ in runs]) if not opts.no_web else None
    return rows, pours, web


def median_web(results):
    results = [r for r in results if r]
    if not results:
        return None
    return {key: median([r.get(key) for r in results]) for key in results[0]}


def print_table(rows, pours, web):
    print("measure                               median   floor / target")
    floor_wait = median([r[0] for r in rows["bare window, waiting"]])
    floor_swap = median([r[0] for r in rows["bare window, 60 fps swaps"]])
    for name, results in rows.items():
        cpu = median([r[0] for r in results])
        line = f"window CPU, {name:<27} {cpu:7.2f} %, {median([r[3] for r in results]):5.1f} wake-ups/s"
        if name.startswith("game"):
            line += f"   floor {floor_wait:.2f} % waiting, {floor_swap:.2f} % swapping; target <= 0.2 %, <= 1 wake-up/s"
        print(line)
    for name, results in rows.items():
        if name.startswith("game"):
            print(f"window first frame, {name:<19} {1000 * median([r[1] for r in results]):7.0f} ms  "
                  f"floor {1000 * median([r[1] for r in rows['bare window, waiting']]):.0f} ms")
            print(f"window peak memory, {name:<19} {median([r[2] for r in results]):7.1f} MiB "
                  f"floor {median([r[2] for r in rows['bare window, waiting']]):.1f} MiB")
    def count(value):
        return "  n/a" if value is None else f"{value:5.0f}"
    print(f"driver window, frames drawn of 60 in a pour  {count(median([p[0] for p in pours]))}     target 60")
    print(f"driver window, frames drawn in 5 s at rest   {count(median([p[1] for p in pours]))}     target 0")
    if not web:
        return
    print(f"browser draw calls in 5 s at rest            {web['drawCalls']:5.0f}     floor {web['floorDrawCalls']:.0f}")
    print(f"browser CPU at rest                          {web['cpu']:7.2f} % floor {web['floorCpu']:.2f} % bare page, "
          f"{web['loopFloorCpu']:.2f} % bare page with an empty frame loop (as played; the targets are the two rows below)")
    print(f"browser CPU at rest, music off               {web['cpuMusicOff']:7.2f} % floor {web['floorCpu']:.2f} % bare page; "
          f"target <= 2x floor")
    print(f"browser CPU at rest, music on                {web['cpu']:7.2f} % floor {web['musicFloorCpu']:.2f} % bare page "
          f"playing a looping buffer{'' if web['musicSounding'] else ' (the audio did not sound!)'}; target <= 2x floor")
    print(f"browser frame callback at rest (median)      {web['restFrameMs']:7.3f} ms")
    print(f"browser navigation to the loading cover      {web['coverPaint']:5.0f} ms  floor {web['floorPaint']:.0f} ms "
          f"bare page (first paint, fresh context); target <= 800 ms")
    print(f"browser first frame (cold)                   {web['firstFrame']:5.0f} ms  floor {web['floorFirstFrame']:.0f} ms")
    print(f"browser first touch's longest frame          {web['firstTouchFrame']:7.2f} ms target <= 20 ms")
    print(f"browser longest frame of the first pour      {web['longestPourFrame']:7.2f} ms target <= 20 ms")
    after = web['longestFrameAfterFirst']
    print(f"browser longest frame after the first        {'    n/a' if after is None else f'{after:7.2f}'} ms "
          f"(to the first pour's end, the loading cover's frames among them; no target)")
    play = web.get('longestPlayFrame')
    print(f"browser longest frame of play                {'    n/a' if play is None else f'{play:7.2f}'} ms "
          f"(from the board shown to the first pour's end) target <= 20 ms")
    print(f"browser first visit, by the first frame      {web['firstFrameBytes'] / 1e6:7.2f} MB target <= 0.56 MB")
    print(f"browser first visit, with what comes after   {web['firstVisitBytes'] / 1e6:7.2f} MB "
          f"(the throttled phone's figures: bench/phone)")
    print(f"browser code, js + wasm gzip                 {web['codeGzipBytes'] / 1000:7.1f} KB target <= 342 KB")
    print(f"browser pour frame, WebGL calls              {web['glCallsPerPourFrame']:5.0f}     target <= 40")
    print(f"browser pour frame, fragments per pixel      {web['fragmentsPerPixel']:7.2f}   target <= 1.3")
    print(f"browser pour frame interval at 1x            {web['pourIntervalMs']:7.2f} ms floor {web['floorIntervalMs']:.2f} ms "
          f"(a bare page redrawing every frame); target <= 1.5x floor")
    print(f"browser main thread a frame at 6x, 6 pours   {web['workMedianMs']:7.2f} ms median, p99 {web['workP99Ms']:.2f}, "
          f"max {web['workMaxMs']:.2f}, {web['framesOver16ms']:.0f} over 16.7 ms; target p99 <= 10 ms, none over")


def benchmark_report(rows, pours, web):
    def entry(name, value_ms=None, **counters):
        return {"name": name + "_median", "run_name": name, "run_type": "aggregate", "aggregate_name": "median",
                "real_time": value_ms if value_ms is not None else 0, "cpu_time": 0, "time_unit": "ms",
                "repetitions": len(next(iter(rows.values()))), **counters}
    out = []
    for name, results in rows.items():
        key = "Quiet/" + name.replace(",", "").replace(" ", "_")
        out.append(entry(key, 1000 * median([r[1] for r in results]), cpu_percent=median([r[0] for r in results]),
                         peak_mib=median([r[2] for r in results]), wakeups_per_s=median([r[3] for r in results])))
    out.append(entry("Quiet/driver_pour_frames", drawn_of_60=median([p[0] for p in pours]),
                     drawn_at_rest=median([p[1] for p in pours])))
    if web:
        out.append(entry("Quiet/browser_at_rest", web["firstFrame"], draw_calls=web["drawCalls"], cpu_percent=web["cpu"],
                         floor_cpu_percent=web["floorCpu"], loop_floor_cpu_percent=web["loopFloorCpu"],
                         cpu_music_off_percent=web["cpuMusicOff"],
                         cpu_over_floor=web["cpu"] / max(web["floorCpu"], 0.01), rest_frame_ms=web["restFrameMs"],
                         music_floor_cpu_percent=web["musicFloorCpu"],
                         music_cpu_over_floor=web["cpu"] / max(web["musicFloorCpu"], 0.01),
                         music_off_cpu_over_floor=web["cpuMusicOff"] / max(web["floorCpu"], 0.01)))
        out.append(entry("Quiet/browser_first_pour", web["longestPourFrame"], first_visit_mb=web["firstFrameBytes"] / 1e6,
                         whole_visit_mb=web["firstVisitBytes"] / 1e6, code_kb=web["codeGzipBytes"] / 1000,
                         first_touch_ms=web["firstTouchFrame"],
                         longest_after_first_ms=web["longestFrameAfterFirst"],
                         longest_play_ms=web.get("longestPlayFrame")))
        out.append(entry("Quiet/browser_navigation_to_cover", web["coverPaint"], floor_ms=web["floorPaint"]))
        out.append(entry("Quiet/browser_pour_frames", web["pourIntervalMs"], gl_calls=web["glCallsPerPourFrame"],
                         fragments_per_pixel=web["fragmentsPerPixel"], floor_interval_ms=web["floorIntervalMs"],
                         interval_over_floor=web["pourIntervalMs"] / max(web["floorIntervalMs"], 0.01)))
        out.append(entry("Quiet/browser_pour_work_6x", web["workP99Ms"], median_ms=web["workMedianMs"],
                         max_ms=web["workMaxMs"], frames_over_16ms=web["framesOver16ms"]))
    print(json.dumps({"benchmarks": out}))


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--game", default=os.path.join(ROOT, "build", "release", "game", "tindalo"))
    parser.add_argument("--floor", default=os.path.join(ROOT, "build", "release", "bench", "render", "first_frame_floor"))
    parser.add_argument("--runs", type=int, default=3)
    parser.add_argument("--seconds", type=float, default=10)
    parser.add_argument("--settle", type=float, default=5, help="seconds from the first frame to the board at rest")
    parser.add_argument("--no-web", action="store_true")
    parser.add_argument("--benchmark_format", default="console")
    opts, _ = parser.parse_known_args()   # the table's other Google Benchmark flags are taken and ignored
    if not os.environ.get("DISPLAY") and shutil.which("xvfb-run"):
        os.execvp("xvfb-run", ["xvfb-run", "-a", "-s", SCREEN, sys.executable, os.path.abspath(__file__), *sys.argv[1:]])
    rows, pours, web = measure(opts)
    if opts.benchmark_format == "json":
        benchmark_report(rows, pours, web)
    else:
        print_table(rows, pours, web)
    return 0


if __name__ == "__main__":
    sys.exit(main())
