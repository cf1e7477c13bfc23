#!/usr/bin/env python3
"""Writes docs/performance.md from the benchmark binaries and a few whole-process measurements.

    python3 tools/performance_report.py BUILD_DIR OUTPUT_MD

Runs build/bench/lexaro_bench and lexaro_window_bench (5 repetitions, medians), starts the reading
window to read its peak memory, and times whole `lexaro-cli find` runs. The raw benchmark output
is kept beside the report (performance/*.json) so every figure can be checked against it.
"""

import datetime
import json
import os
import pathlib
import statistics
import subprocess
import sys
import tempfile
import time

REPETITIONS = 5

# Each fast path and its straightforward counterpart, with what they compute.
PAIRS = [
    ("Reference_Indexed", "Reference_Scan", "reference of 1,031 caret offsets spread over the text: line index vs scanning the lines"),
    ("Search_Engine/0", "Search_Scan/0", 'whole-Bible search "В начале", case ignored: pair index vs per-offset scan'),
    ("Search_Engine/1", "Search_Scan/1", 'whole-Bible search "В начале", case matched'),
    ("Search_Engine/2", "Search_Scan/2", 'whole-Bible search "ст" (fills the hit store), case ignored'),
    ("Search_Engine/3", "Search_Scan/3", 'whole-Bible search "ст", case matched'),
    ("Parallel_Index", "Parallel_Scan", "parallel passages of a verse: key index vs scanning the table"),
    ("Startup_IndexFromEmbeddedLayout", "Startup_CheckTextAtRunTime",
     "start-up line index: layout checked at build time vs checking the text's grammar at run time"),
]
ABSOLUTE = [
    ("Parallel_BuildIndex", "building the parallel-passage index once"),
    ("Search_Prepare", "building the search index and the hits' reference lines once (in the background at start-up)"),
    ("Lectionary_YearOfReadings", "readings of all 365 days of a year: keys, name and the table's readings (at most 1 ms)"),
    ("Lectionary_ReadTable", "reading the embedded reading table once (paid by the first day's readings)"),
    ("Window_StartupToPaintedWindow", "reading window: created, shown and painted with the whole text (offscreen)"),
    ("Window_FontSizeChange", "reading window: font size changed and the text view repainted"),
]


def run_benchmark(binary, output, env=None):
    subprocess.run([binary, f"--benchmark_repetitions={REPETITIONS}", "--benchmark_report_aggregates_only=true",
                    f"--benchmark_out={output}", "--benchmark_out_format=json"],
                   check=True, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    with open(output, encoding="utf-8") as file:
        data = json.load(file)
    # The kept output names the binary relative to the repository, not by this machine's path.
    repository = pathlib.Path(__file__).resolve().parent.parent
    data["context"]["executable"] = os.path.relpath(data["context"]["executable"], repository)
    with open(output, "w", encoding="utf-8") as file:
        json.dump(data, file, indent=2, ensure_ascii=False)
        file.write("\n")
    medians = {}
    for entry in data["benchmarks"]:
        if entry.get("aggregate_name") == "median":
            # Keyed without a fixed iteration count ("…/iterations:5"), which the window benchmarks set.
            key = entry["run_name"].split("/iterations:")[0]
            medians[key] = (entry["real_time"], entry["time_unit"])
    return data["context"], medians


def to_ms(value_unit):
    value, unit = value_unit
    return value * {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}[unit]


def shown(value_unit):
    """As the benchmarks' console prints it: whole units from 100 on, else four significant digits."""
    value, unit = value_unit
    number = f"{value:.0f}" if value >= 100 else f"{value:.4g}"
    return f"{number} {unit.replace('us', 'µs')}"


def peak_memory_kib(program):
    """Starts the reading window offscreen, lets it finish start-up, reads VmHWM."""
    with tempfile.TemporaryDirectory() as folder:
        env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
        process = subprocess.Popen([program], cwd=folder, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        try:
            time.sleep(4)  # past the splash's three ticks
            with open(f"/proc/{process.pid}/status", encoding="ascii") as status:
                for line in status:
                    if line.startswith("VmHWM:"):
                        return int(line.split()[1])
        finally:
            process.kill()
            process.wait()
    raise RuntimeError("no VmHWM")


def cli_find_ms(cli, text, runs=11):
    times = []
    for _ in range(runs):
        start = time.perf_counter()
        subprocess.run([cli, "find", text], check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        times.append((time.perf_counter() - start) * 1000)
    return statistics.median(times)


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    build = pathlib.Path(sys.argv[1]).resolve()
    output = pathlib.Path(sys.argv[2])
    raw = output.parent / "performance"
    raw.mkdir(parents=True, exist_ok=True)

    context, core = run_benchmark(str(build / "bench" / "lexaro_bench"), raw / "core.json")
    window_env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    _, window = run_benchmark(str(build / "bench" / "lexaro_window_bench"), raw / "window.json", window_env)
    medians = {**core, **window}
    memory = peak_memory_kib(str(build / "bin" / "lexaro"))
    cli = str(build / "bin" / "lexaro-cli")
    find_rare = cli_find_ms(cli, "В начале")
    find_full = cli_find_ms(cli, "ст")

    lines = [
        "# Performance",
        "",
        "Generated by `scripts/performance-report.sh` (do not edit by hand) on "
        f"{datetime.date.today().isoformat()}, on a machine with {os.cpu_count()} cores "
        f"({context.get('num_cpus', '?')} seen by the benchmarks, {context.get('mhz_per_cpu', '?')} MHz), "
        f"{context.get('library_build_type', '?')} Google Benchmark library, Release build.",
        "",
        "Reproduce: `bash scripts/performance-report.sh`. Each figure is the median of "
        f"{REPETITIONS} repetitions; the benchmarks' own output is in `docs/performance/core.json` and "
        "`docs/performance/window.json` (the `median` rows).",
        "",
        "## Fast paths against their straightforward counterparts",
        "",
        "| what | fast path | time | counterpart | time | speed-up |",
        "|---|---|---|---|---|---|",
    ]
    for fast, slow, what in PAIRS:
        ratio = to_ms(medians[slow]) / to_ms(medians[fast])
        speedup = f"{ratio:.1f}×" if ratio < 10 else f"{ratio:,.0f}×"
        lines.append(f"| {what} | `{fast}` | {shown(medians[fast])} | `{slow}` | {shown(medians[slow])} | {speedup} |")
    lines += ["", "## Single figures", "", "| what | benchmark or measurement | time |", "|---|---|---|"]
    for name, what in ABSOLUTE:
        lines.append(f"| {what} | `{name}` | {shown(medians[name])} |")
    lines.append(f"| whole process: `lexaro-cli find \"В начале\"` (start, search, print), median of 11 runs | "
                 f"wall clock | {find_rare:.1f} ms |")
    lines.append(f"| whole process: `lexaro-cli find \"ст\"` (fills the hit store), median of 11 runs | "
                 f"wall clock | {find_full:.1f} ms |")
    lines += ["", "## Memory", "",
              f"Peak resident memory of the running reader (`VmHWM`, offscreen, 4 s after start, text shown): "
              f"{memory / 1024:.1f} MiB ({memory} KiB)."]
    output.write_text("\n".join(lines) + "\n", encoding="utf-8")
    print(f"wrote {output}")


if __name__ == "__main__":
    main()
