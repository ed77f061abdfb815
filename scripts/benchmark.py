"""Measures the wizard beside the floor (a bare toolkit frame), one program at a time, from
outside: by its process and its X window.

Arguments: the wizard, the floor program, the page-change driver and the provider database's
reader (see scripts/benchmark).
The start-up figures come from PAIRS (10) paired runs, each the wizard's start and then the
floor's, so that a passing load on the machine weighs on both alike: the time to the window
shown, the peak memory up to then, and the peak memory once the window has settled (the
wizard builds its other pages once the first is drawn). Each figure is the median of its
runs; the ratios are of the medians.
"""
import os
import select
import signal
import statistics
import subprocess
import sys
import time

WIZARD_TITLE = os.environ.get("WIZARD_TITLE", "Lumenpost 2 Cellular SIM Configuration")
FLOOR_TITLE = os.environ.get("FLOOR_TITLE", "Benchmark floor")
TICKS = os.sysconf("SC_CLK_TCK")
IDLE_SECONDS = float(os.environ.get("IDLE_SECONDS", "10"))
PAIRS = int(os.environ.get("PAIRS", "10"))
SETTLE_SECONDS = float(os.environ.get("SETTLE_SECONDS", "1.5"))

# Targets: on a ratio to the floor, or on the wizard's own figure.
SHOWN_RATIO = 1.10
MEMORY_RATIO = 1.05
FIRST_PAGE_CHANGE_MS = 16.0
LATER_PAGE_CHANGE_MS = 5.0
IDLE_CPU_PCT = 1.0


def cpu_seconds(pid):
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / TICKS  # utime + stime


def peak_rss_mib(pid):
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith("VmHWM:"):
                return int(line.split()[1]) / 1024
    return 0.0


SHOWN_WATCHER = os.environ.get("SHOWN_WATCHER", "benchmark-shown")


def start(path, title):
    """Starts `path` and waits for its window; returns the process, the milliseconds from
    the start to the window mapped, and the peak memory then. The map is seen by a watcher
    (benchmark-shown.cpp) that waits for the X server's event instead of asking again and
    again, which would take processor time and X server time from the program timed. A start
    that ends before its window shows (the X server refusing a client now and then) is made
    again."""
    for _ in range(3):
        watcher = subprocess.Popen([SHOWN_WATCHER, title], stdout=subprocess.PIPE, text=True)
        try:
            if watcher.stdout.readline().strip() != "ready":
                raise RuntimeError(f"{SHOWN_WATCHER}: not watching")
            began = time.monotonic()
            proc = subprocess.Popen(path.split())
            shown_at = None
            while shown_at is None and proc.poll() is None and time.monotonic() - began < 30:
                ready, _, _ = select.select([watcher.stdout], [], [], 0.1)
                if ready:
                    words = watcher.stdout.readline().split()
                    if len(words) == 2 and words[0] == "shown":
                        shown_at = float(words[1]) / 1000
            if shown_at is not None:
                return proc, (shown_at - began) * 1000, peak_rss_mib(proc.pid)
            stop(proc)
        finally:
            watcher.kill()
            watcher.wait()
    raise RuntimeError(f"{path}: no window shown")


def stop(proc):
    proc.send_signal(signal.SIGTERM)
    try:
        proc.wait(timeout=5)
    except subprocess.TimeoutExpired:
        proc.kill()
        proc.wait()


def paired_starts(programs, pairs):
    """Each program's medians over `pairs` rounds, the programs started in turn in each: time
    to the window, peak memory when it showed, peak memory once settled."""
    runs = {path: {"shown_ms": [], "shown_mib": [], "settled_mib": []} for path, _ in programs}
    for _ in range(pairs):
        for path, title in programs:
            proc, shown_ms, shown_mib = start(path, title)
            try:
                time.sleep(SETTLE_SECONDS)
                settled_mib = peak_rss_mib(proc.pid)
            finally:
                stop(proc)
            r = runs[path]
            r["shown_ms"].append(shown_ms)
            r["shown_mib"].append(shown_mib)
            r["settled_mib"].append(settled_mib)
    return {path: {k: statistics.median(v) for k, v in r.items()} for path, r in runs.items()}


def idle_cpu(path, title):
    proc, _, _ = start(path, title)
    try:
        time.sleep(1.0)  # let start-up finish drawing before the quiet period
        before = cpu_seconds(proc.pid)
        time.sleep(IDLE_SECONDS)
        return (cpu_seconds(proc.pid) - before) / IDLE_SECONDS * 100
    finally:
        stop(proc)


def page_changes(args, attempts=2):
    """The fields the driver prints (page_changes, first_ms, later_median_ms, later_max_ms,
    last_page). A run that could not even start (the X server busy) is tried once more."""
    for _ in range(attempts):
        try:
            out = subprocess.run(args, capture_output=True, text=True, timeout=120).stdout
        except subprocess.TimeoutExpired as late:  # never went idle, or never ended after
            out = late.stdout.decode() if isinstance(late.stdout, bytes) else (late.stdout or "")
        fields = {}
        for line in out.splitlines():
            words = line.split()
            fields.update(zip(words[::2], words[1::2]))
        if "first_ms" in fields:
            return fields
    return {"page_changes": "0", "first_ms": "inf", "later_median_ms": "inf", "later_max_ms": "inf"}


def ratio(a, b):
    return f"{a / b:.3f}x" if b > 0 else "n/a"


def main():
    wizard, floor, driver, carriers = sys.argv[1:5]
    starts = paired_starts([(wizard, WIZARD_TITLE), (floor, FLOOR_TITLE)], PAIRS)
    w, f = starts[wizard], starts[floor]
    w["idle_cpu_pct"], f["idle_cpu_pct"] = idle_cpu(wizard, WIZARD_TITLE), idle_cpu(floor, FLOOR_TITLE)
    wp = page_changes([driver])
    fp = page_changes([floor, "--page-changes"])

    print(f"{os.cpu_count()} cores; medians of {PAIRS} paired starts")
    print(f"{'':42}{'wizard':>10}{'floor':>10}{'ratio':>9}")
    rows = [
        ("window shown (ms)", w["shown_ms"], f["shown_ms"], None, SHOWN_RATIO),
        ("peak memory, window shown (MiB)", w["shown_mib"], f["shown_mib"], None, MEMORY_RATIO),
        (f"peak memory, {SETTLE_SECONDS:g} s later (MiB)", w["settled_mib"], f["settled_mib"], None, MEMORY_RATIO),
        (f"idle CPU over {IDLE_SECONDS:g} s (% of a core)", w["idle_cpu_pct"], f["idle_cpu_pct"], IDLE_CPU_PCT, None),
        ("first page change (ms)", float(wp["first_ms"]), float(fp["first_ms"]), FIRST_PAGE_CHANGE_MS, None),
        ("later page changes, median (ms)", float(wp["later_median_ms"]), float(fp["later_median_ms"]), None, None),
        ("later page changes, slowest (ms)", float(wp["later_max_ms"]), float(fp["later_max_ms"]), LATER_PAGE_CHANGE_MS, None),
    ]
    failed = False
    for name, a, b, target, ratio_target in rows:
        verdict = ""
        if target is not None:
            met = a < target
            verdict = "  ok" if met else f"  ABOVE TARGET {target:g}"
            failed |= not met
        if ratio_target is not None:
            met = b > 0 and a / b <= ratio_target
            verdict = "  ok" if met else f"  ABOVE TARGET {ratio_target:g}x"
            failed |= not met
        print(f"{name:42}{a:10.2f}{b:10.2f}{ratio(a, b):>9}{verdict}")
    print(f"(page changes timed: wizard {wp['page_changes']}, ending on page {wp.get('last_page')}; "
          f"floor {fp['page_changes']})")
    # The provider database: read on first use, never at start-up; its whole parse under 50 ms.
    fields = {}
    run = subprocess.run([carriers], capture_output=True, text=True, timeout=120)
    words = run.stdout.split()
    fields.update(zip(words[::2], words[1::2]))
    parse_ms = float(fields.get("median_ms", "inf"))
    verdict = "  ok" if parse_ms < 50.0 else "  ABOVE TARGET 50"
    failed |= parse_ms >= 50.0
    print(f"{'provider database read, median (ms)':42}{parse_ms:10.2f}{'':19}{verdict}")
    print(f"(the whole database: {fields.get('providers', '?')} carriers, slowest read "
          f"{fields.get('max_ms', '?')} ms{'; ' + run.stderr.strip() if run.returncode else ''})")
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
