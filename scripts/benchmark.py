"""Measures one program at a time from outside, by its process and its X window.

Arguments: the wizard, the floor program and the page-change driver (see scripts/benchmark).
"""
import os
import signal
import subprocess
import sys
import time

WIZARD_TITLE = "Lumenpost 2 Cellular SIM Configuration"
FLOOR_TITLE = "Benchmark floor"
TICKS = os.sysconf("SC_CLK_TCK")
IDLE_SECONDS = float(os.environ.get("IDLE_SECONDS", "10"))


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


def measure_program(path, title):
    start = time.monotonic()
    proc = subprocess.Popen([path])
    try:
        while not window_shown(proc.pid, title):
            if proc.poll() is not None or time.monotonic() - start > 30:
                raise RuntimeError(f"{path}: no window shown")
            time.sleep(0.002)
        shown = time.monotonic() - start
        time.sleep(1.0)  # let start-up finish drawing before the quiet period
        before = cpu_seconds(proc.pid)
        time.sleep(IDLE_SECONDS)
        idle = (cpu_seconds(proc.pid) - before) / IDLE_SECONDS * 100
        return {"shown_ms": shown * 1000, "idle_cpu_pct": idle, "peak_mib": peak_rss_mib(proc.pid)}
    finally:
        proc.send_signal(signal.SIGTERM)
        try:
            proc.wait(timeout=5)
        except subprocess.TimeoutExpired:
            proc.kill()
            proc.wait()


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
    wizard, floor, driver = sys.argv[1:4]
    w = measure_program(wizard, WIZARD_TITLE)
    f = measure_program(floor, FLOOR_TITLE)
    w_median, w_count, w_fields = measure_page_changes([driver])
    f_median, f_count, _ = measure_page_changes([floor, "--page-changes"])

    print(f"{'':34}{'wizard':>12}{'floor':>12}{'ratio':>10}")
    rows = [
        ("time to main window shown (ms)", w["shown_ms"], f["shown_ms"], None),
        (f"idle CPU over {IDLE_SECONDS:g} s (% of a core)", w["idle_cpu_pct"], f["idle_cpu_pct"], 1.0),
        ("median Next/Back page change (ms)", w_median, f_median, 10.0),
        ("peak memory while idle (MiB)", w["peak_mib"], f["peak_mib"], None),
    ]
    failed = False
    for name, a, b, target in rows:
        verdict = ""
        if target is not None:
            verdict = "  ok" if a < target else f"  ABOVE TARGET {target:g}"
            failed |= a >= target
        print(f"{name:34}{a:12.2f}{b:12.2f}{ratio(a, b):>10}{verdict}")
    print(f"(page changes timed: wizard {w_count}, ending on page {w_fields.get('last_page')}; "
          f"floor {f_count}; slowest wizard change {float(w_fields['max_ms']):.2f} ms)")
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
