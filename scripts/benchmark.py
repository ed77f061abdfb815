"""Measures one program at a time from outside, by its process and its X window.

Arguments: the wizard, the floor program, the page-change driver and the provider database's
reader (see scripts/benchmark).
"""
import os
import signal
import statistics
import subprocess
import sys
import time

WIZARD_TITLE = "Lumenpost 2 Cellular SIM Configuration"
FLOOR_TITLE = "Benchmark floor"
TICKS = os.sysconf("SC_CLK_TCK")
IDLE_SECONDS = float(os.environ.get("IDLE_SECONDS", "10"))
STARTS = int(os.environ.get("STARTS", "11"))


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


def window_shown(pid, title):
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(pid), "--name", title],
                           capture_output=True, text=True)
    return found.returncode == 0 and found.stdout.strip() != ""


def start(path, title):
    """Starts `path` and waits for its window; returns the process and the milliseconds taken.
    A start that ends before its window shows (the X server refusing a client now and then) is
    made again."""
    for _ in range(3):
        began = time.monotonic()
        proc = subprocess.Popen([path])
        while not window_shown(proc.pid, title):
            if proc.poll() is not None or time.monotonic() - began > 30:
                stop(proc)
                break
            time.sleep(0.002)
        else:
            return proc, (time.monotonic() - began) * 1000
    raise RuntimeError(f"{path}: no window shown")


def stop(proc):
    proc.send_signal(signal.SIGTERM)
    try:
        proc.wait(timeout=5)
    except subprocess.TimeoutExpired:
        proc.kill()
        proc.wait()


def start_up_times(programs, starts):
    """The programs' times to their window, started in turn so that a passing load on the
    machine weighs on each alike; the median of each."""
    times = {path: [] for path, _ in programs}
    for _ in range(starts):
        for path, title in programs:
            proc, shown_ms = start(path, title)
            stop(proc)
            times[path].append(shown_ms)
    return {path: statistics.median(ms) for path, ms in times.items()}


def measure_idle(path, title):
    proc, _ = start(path, title)
    try:
        time.sleep(1.0)  # let start-up finish drawing before the quiet period
        before = cpu_seconds(proc.pid)
        time.sleep(IDLE_SECONDS)
        idle = (cpu_seconds(proc.pid) - before) / IDLE_SECONDS * 100
        return {"idle_cpu_pct": idle, "peak_mib": peak_rss_mib(proc.pid)}
    finally:
        stop(proc)


def measure_page_changes(args, attempts=2):
    """A run that could not even start (the X server busy) is tried once more."""
    for _ in range(attempts):
        try:
            out = subprocess.run(args, capture_output=True, text=True, timeout=120).stdout
        except subprocess.TimeoutExpired:  # the toolkit never went idle
            return float("inf"), 0, {"max_ms": "inf"}
        fields = {}
        for line in out.splitlines():
            words = line.split()
            fields.update(zip(words[::2], words[1::2]))
        if "median_ms" in fields:
            return float(fields["median_ms"]), int(fields["page_changes"]), fields
    return float("inf"), 0, {"max_ms": "inf"}


def ratio(a, b):
    return f"{a / b:.2f}x" if b > 0 else "n/a"


def main():
    wizard, floor, driver, carriers = sys.argv[1:5]
    shown = start_up_times([(wizard, WIZARD_TITLE), (floor, FLOOR_TITLE)], STARTS)
    w = measure_idle(wizard, WIZARD_TITLE)
    f = measure_idle(floor, FLOOR_TITLE)
    w["shown_ms"], f["shown_ms"] = shown[wizard], shown[floor]
    w_median, w_count, w_fields = measure_page_changes([driver])
    f_median, f_count, f_fields = measure_page_changes([floor, "--page-changes"])

    # A target on the wizard's own figure, or on its ratio to the floor's.
    print(f"{'':36}{'wizard':>10}{'floor':>10}{'ratio':>8}")
    rows = [
        (f"window shown, median of {STARTS} (ms)", w["shown_ms"], f["shown_ms"], None, 1.25),
        (f"idle CPU over {IDLE_SECONDS:g} s (% of a core)", w["idle_cpu_pct"], f["idle_cpu_pct"], 1.0, None),
        ("median Next/Back page change (ms)", w_median, f_median, 10.0, None),
        ("slowest Next/Back page change (ms)", float(w_fields["max_ms"]), float(f_fields["max_ms"]), None, None),
        ("peak memory while idle (MiB)", w["peak_mib"], f["peak_mib"], None, 1.15),
    ]
    failed = False
    for name, a, b, target, ratio_target in rows:
        verdict = ""
        if target is not None:
            verdict = "  ok" if a < target else f"  ABOVE TARGET {target:g}"
            failed |= a >= target
        if ratio_target is not None:
            met = b > 0 and a / b <= ratio_target
            verdict = "  ok" if met else f"  ABOVE TARGET {ratio_target:g}x"
            failed |= not met
        print(f"{name:36}{a:10.2f}{b:10.2f}{ratio(a, b):>8}{verdict}")
    print(f"(page changes timed: wizard {w_count}, ending on page {w_fields.get('last_page')}; "
          f"floor {f_count})")
    # The provider database: read on first use, never at start-up; its whole parse under 50 ms.
    fields = {}
    run = subprocess.run([carriers], capture_output=True, text=True, timeout=120)
    words = run.stdout.split()
    fields.update(zip(words[::2], words[1::2]))
    parse_ms = float(fields.get("median_ms", "inf"))
    verdict = "  ok" if parse_ms < 50.0 else "  ABOVE TARGET 50"
    failed |= parse_ms >= 50.0
    print(f"{'provider database read, median (ms)':36}{parse_ms:10.2f}{'':18}{verdict}")
    print(f"(the whole database: {fields.get('providers', '?')} carriers, slowest read "
          f"{fields.get('max_ms', '?')} ms{'; ' + run.stderr.strip() if run.returncode else ''})")
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
