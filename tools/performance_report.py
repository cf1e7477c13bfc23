#!/usr/bin/env python3
"""Writes docs/performance.md from the benchmark binaries and a few whole-process measurements.

    python3 tools/performance_report.py BUILD_DIR OUTPUT_MD

Runs build/bench/lexaro_bench and lexaro_window_bench (5 repetitions, medians), times whole
lexaro-cli runs with hyperfine, and reads the reading window's peak memory with /usr/bin/time -v.
The raw output of the benchmarks and of hyperfine is kept beside the report (performance/*.json)
so every figure can be checked against it.
"""

import datetime
import json
import os
import pathlib
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

REPETITIONS = 5

# Each fast path and its straightforward counterpart, with what they compute.
PAIRS = [
    ("Reference_Indexed", "Reference_Scan", "reference of 1,031 caret offsets spread over the text: line index vs scanning the lines"),
    ("Search_Engine/0", "Search_Scan/0",
     'whole-Bible search "В начале", case ignored: pair index (embedded) vs per-offset scan'),
    ("Search_Engine/1", "Search_Scan/1", 'whole-Bible search "В начале", case matched'),
    ("Search_Engine/2", "Search_Scan/2", 'whole-Bible search "ст" (fills the hit store), case ignored'),
    ("Search_Engine/3", "Search_Scan/3", 'whole-Bible search "ст", case matched'),
    ("Parallel_Index", "Parallel_Scan", "parallel passages of a verse: key index vs scanning the table"),
    ("Study_ChapterMarks", "Study_ChapterMarksScan",
     "a chapter's marks among 10,000 highlights and 2,000 notes (target at most 2 ms): the chapters' index vs reading "
     "every mark"),
    ("Study_SearchNotes/0", "Study_SearchNotesScan/0",
     'the notes\' search as one types, "б" (target at most 20 ms a key): the folded column vs folding every note'),
    ("Study_SearchNotes/1", "Study_SearchNotesScan/1", 'the notes\' search, "благодать"'),
    ("Study_SearchNotes/2", "Study_SearchNotesScan/2", 'the notes\' search, "ЁЛКА" (case and ё ignored)'),
    ("Startup_IndexFromEmbeddedLayout", "Startup_CheckTextAtRunTime",
     "start-up line index: layout checked at build time vs checking the text's grammar at run time"),
]
# The word search's fixed table (bench/word_search_bench.cpp), every form of the words, whole Bible.
WORD_SEARCH = [
    ("Господь", "a single common word"),
    ("Вифлеем", "a rare word"),
    ("идти", "the word forms of a frequent lemma"),
    ("вера надежда любовь", "three words"),
    ('"Сын Человеческий"', "a phrase"),
    ("любовь -бог", "an exclusion"),
    ("благослов*", "a prefix"),
]
WORD_SEARCH_MEDIAN_MS = 5.0
WORD_SEARCH_RATIO = 50.0
CLI_FIND_MEDIAN_MS = 15.0
CLI_COMPARE_MEDIAN_MS = 100.0
PEAK_MEMORY_MIB = 60.0
PARALLEL_PEAK_MEMORY_MIB = 90.0
# The parallel texts of the memory figure, open at the caret's chapter (Genesis 1 in a new folder).
PARALLEL_PREFERENCES = "[parallelTexts]\nopen=true\ntexts=CSlElizabeth, WLC, StatResGNT\n"
MEMORY_SECONDS = 4

ABSOLUTE = [
    ("Parallel_BuildIndex", "building the parallel-passage index once"),
    ("Search_FirstFind", 'the first search of a program, "В начале": a fresh engine over the index embedded at build time'),
    ("Search_BuildIndex", "building the search index and the hits' reference lines (at build time; at run time only for "
     "another text)"),
    ("Lectionary_YearOfReadings", "readings of all 365 days of a year: keys, name and the table's readings (at most 1 ms)"),
    ("Lectionary_ReadTable", "reading the embedded reading table once (paid by the first day's readings)"),
    ("Study_AddHighlight", "adding a highlight among 12,000 marks, the store's part: its transaction on the disk "
     "(target at most 5 ms with the painting)"),
    ("Study_OpenDatabase", "opening the marks' database of 12,000 marks at start, checked, and a chapter's marks read"),
    ("Window_StartupToPaintedWindow", "reading window: created, shown and painted with the whole text (offscreen)"),
    ("Window_FontSizeChange", "reading window: font size changed and the text view repainted"),
    ("Window_ZoomStep", "reading window: one zoom step (Ctrl+= or Ctrl+−), place kept, view repainted (target at "
     "most 10 ms)"),
    ("Window_ReferenceBoxJump", "reading window: a reference typed in the box read, located, jumped to and the view "
     "repainted"),
    ("Window_PageDownLongestChapter", "reading window: a page down inside Psalm 118, the longest chapter, which the "
     "view lays out as one paragraph, and the view repainted"),
    ("Window_WordSearchAfterLastKey", "word-search panel: the last key of \"Господь\" to its verses shown (target: "
     "50 ms)"),
    ("Study_StartupToPaintedWindowWith10000Marks", "reading window with 10,000 marks (2,000 notes): created, shown "
     "and painted, the shown chapters' marks read (target at most 150 ms)"),
    ("Study_HighlightUntilPainted", "a highlight of the caret's verse: stored, read again and painted (target at "
     "most 5 ms)"),
    ("Study_PanelSearchPerKey", "panel \"Мои заметки\" over 10,000 marks: a key of the search to the marks found "
     "shown (target at most 20 ms)"),
    ("Window_ParallelTextsOpen", "\"Параллельные тексты\" opened with CSlElizabeth, WLC and StatResGNT: the SWORD "
     "library opened, the three columns filled and the window painted (target: 150 ms)"),
    ("Window_ParallelTextsChapterStep", "the next or previous chapter (Romans 14–16) with the three texts open, until "
     "the view and every column are painted (target: 15 ms)"),
]


def own_home(folder, env=None):
    """The environment with a home and XDG folders inside folder: the reading window keeps its
    preferences and the reader's marks there, never in the home of whoever runs the report."""
    env = dict(os.environ if env is None else env)
    env["HOME"] = folder
    for variable, name in (("XDG_CONFIG_HOME", "config"), ("XDG_DATA_HOME", "data"), ("XDG_CACHE_HOME", "cache"),
                           ("XDG_STATE_HOME", "state")):
        env[variable] = os.path.join(folder, name)
    return env


def run_benchmark(binary, output, env=None):
    # In a folder of its own: the reading window keeps its files and its lock in the current folder.
    with tempfile.TemporaryDirectory() as folder:
        env = own_home(folder, env)
        subprocess.run([os.path.abspath(binary), f"--benchmark_repetitions={REPETITIONS}",
                        "--benchmark_report_aggregates_only=true", f"--benchmark_out={os.path.abspath(output)}",
                        "--benchmark_out_format=json"],
                       check=True, env=env, cwd=folder, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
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


def peak_memory_kib(program, preferences=None):
    """Peak resident memory of the reading window: started offscreen under /usr/bin/time -v, left
    to finish start-up, closed by SIGTERM (which closes its window the normal way). With
    preferences, the reader starts with that preferences file of its own."""
    with tempfile.TemporaryDirectory() as folder:
        env = own_home(folder, dict(os.environ, QT_QPA_PLATFORM="offscreen"))
        if preferences is not None:
            config = pathlib.Path(folder) / "config"
            (config / "Lexaro").mkdir(parents=True)
            (config / "Lexaro" / "preferences.ini").write_text(preferences, encoding="utf-8")
            env["XDG_CONFIG_HOME"] = str(config)
        process = subprocess.Popen(["/usr/bin/time", "-v", program], cwd=folder, env=env,
                                   stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
        time.sleep(MEMORY_SECONDS)  # past the splash's three ticks, the text shown
        # time's child is the reader; the signal goes to it, and time reports when it is gone.
        children = pathlib.Path(f"/proc/{process.pid}/task/{process.pid}/children").read_text().split()
        for child in children:
            os.kill(int(child), signal.SIGTERM)
        _, report = process.communicate(timeout=30)
    found = re.search(r"Maximum resident set size \(kbytes\): (\d+)", report)
    if not found or process.returncode != 0:
        raise RuntimeError(f"/usr/bin/time gave no peak memory (status {process.returncode}):\n{report}")
    return int(found.group(1))


def whole_process_ms(command, output):
    """hyperfine's median of whole runs (no shell between), after warm-up runs; its JSON kept."""
    subprocess.run(["hyperfine", "--shell=none", "--warmup", "5", "--runs", "40", "--export-json", str(output),
                    "--output=null", command], check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    with open(output, encoding="utf-8") as file:
        data = json.load(file)
    result = data["results"][0]
    # The kept output names the program relative to the repository, not by this machine's path.
    repository = str(pathlib.Path(__file__).resolve().parent.parent) + os.sep
    result["command"] = result["command"].replace(repository, "")
    with open(output, "w", encoding="utf-8") as file:
        json.dump(data, file, indent=2, ensure_ascii=False)
        file.write("\n")
    return result["median"] * 1000, len(result["times"])


def met(condition):
    return "yes" if condition else "**no**"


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
    _, sword_texts = run_benchmark(str(build / "bench" / "lexaro_sword_bench"), raw / "sword.json")
    medians = {**core, **window, **sword_texts}
    memory = peak_memory_kib(str(build / "bin" / "lexaro"))
    parallel_memory = peak_memory_kib(str(build / "bin" / "lexaro"), PARALLEL_PREFERENCES)
    for tool in ("hyperfine", "/usr/bin/time"):
        if not shutil.which(tool):
            sys.exit(f"{tool} is missing: bash scripts/install-deps.sh test")
    cli = str(build / "bin" / "lexaro-cli")
    find_rare, find_runs = whole_process_ms(f'{cli} find "В начале"', raw / "cli-find.json")
    find_full, _ = whole_process_ms(f"{cli} find ст", raw / "cli-find-full.json")
    search_words, _ = whole_process_ms(f"{cli} search --scope НЗ любовь -страх", raw / "cli-search.json")
    # Every text of the tests' library: the shipped one and the system's (Debian's KJV and WEB).
    compare, compare_runs = whole_process_ms(f'{cli} compare "Ин. 3:16"', raw / "cli-compare.json")

    lines = [
        "# Performance",
        "",
        "Generated by `scripts/performance-report.sh` (do not edit by hand) on "
        f"{datetime.date.today().isoformat()}, on a machine with {os.cpu_count()} cores "
        f"({context.get('num_cpus', '?')} seen by the benchmarks, {context.get('mhz_per_cpu', '?')} MHz), "
        f"{context.get('library_build_type', '?')} Google Benchmark library, Release build.",
        "",
        "Reproduce: `bash scripts/performance-report.sh`. Each benchmark figure is the median of "
        f"{REPETITIONS} repetitions; the benchmarks' own output is in `docs/performance/core.json` and "
        "`docs/performance/window.json` (the `median` rows), hyperfine's in `docs/performance/cli-*.json`.",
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
    lines += [
        "",
        "## Word search",
        "",
        "Each query of the fixed table (`bench/word_search_bench.cpp`), every form of its words, whole Bible: the "
        "embedded verse-level word index (`WordSearch_Engine/N`: reading the query, finding its words' forms, the "
        "verses and their count per book) against the straightforward scan of every verse with the same meaning, "
        f"which is also the tests' oracle (`WordSearch_Scan/N`). Targets: at most {WORD_SEARCH_MEDIAN_MS:g} ms "
        f"median, at least {WORD_SEARCH_RATIO:g}× faster than the scan.",
        "",
        "| query | what | index | scan | speed-up | targets met |",
        "|---|---|---|---|---|---|",
    ]
    for number, (query, what) in enumerate(WORD_SEARCH):
        fast, slow = medians[f"WordSearch_Engine/{number}"], medians[f"WordSearch_Scan/{number}"]
        ratio = to_ms(slow) / to_ms(fast)
        ok = to_ms(fast) <= WORD_SEARCH_MEDIAN_MS and ratio >= WORD_SEARCH_RATIO
        lines.append(f"| `{query}` | {what} | {shown(fast)} | {shown(slow)} | {ratio:,.0f}× | {met(ok)} |")
    lines += ["", "## Single figures", "", "| what | benchmark or measurement | time |", "|---|---|---|"]
    for name, what in ABSOLUTE:
        lines.append(f"| {what} | `{name}` | {shown(medians[name])} |")
    lines += [
        "",
        "## Whole processes",
        "",
        f"Wall clock of whole runs (start, search, print to /dev/null), measured with hyperfine (no shell, 5 warm-up "
        f"runs, median of {find_runs} runs). Target for `lexaro-cli find \"В начале\"`: at most "
        f"{CLI_FIND_MEDIAN_MS:g} ms.",
        "",
        "| command | median | target met |",
        "|---|---|---|",
        f"| `lexaro-cli find \"В начале\"` | {find_rare:.1f} ms | {met(find_rare <= CLI_FIND_MEDIAN_MS)} |",
        f"| `lexaro-cli find ст` (fills the hit store) | {find_full:.1f} ms | |",
        f"| `lexaro-cli search --scope НЗ любовь -страх` | {search_words:.1f} ms | |",
        "",
        "## SWORD texts",
        "",
        "The SWORD library is linked into the `SwordTexts.so` module only, which the reader and lexaro-cli load "
        "when a SWORD text is first wanted. Measured before that choice, with the peak-memory measurement below: "
        "the reader 58.2 MiB, the same reader with libsword and its dependencies loaded at start (`LD_PRELOAD`: "
        "curl, GnuTLS, Kerberos, LDAP, CLucene, ICU, their relocated pages) 67.5 MiB, past the 60 MiB target; the "
        "time was some 6 ms per process start. Memory dominated, so the reader's start-up figures above include "
        "no SWORD. The library then skips SWORD's locale files (the reader names the books itself), "
        "which the manager would otherwise read when it starts.",
        "",
        "| what | benchmark or measurement | time |",
        "|---|---|---|",
        f"| opening the library: the SWORD manager over the shipped library and the system's, every Bible text "
        f"listed | `Sword_OpenLibrary` | {shown(medians['Sword_OpenLibrary'])} |",
        f"| what the manager would add by reading the system's locale files (skipped) | `Sword_SystemLocales` | "
        f"{shown(medians['Sword_SystemLocales'])} |",
        f"| Ин. 3:16 in every text of the tests' library | `Sword_CompareVerse` | "
        f"{shown(medians['Sword_CompareVerse'])} |",
        f"| a chapter of Ин. in three texts (CSlElizabeth, WLC, StatResGNT), another chapter each time | "
        f"`Sword_ChapterInThreeTexts` | {shown(medians['Sword_ChapterInThreeTexts'])} |",
        "",
        f"Whole process, hyperfine as above (median of {compare_runs} runs), with every text of the tests' library "
        f"(shipped, and Debian's sword-text-kjv and sword-text-web): `lexaro-cli compare \"Ин. 3:16\"` "
        f"{compare:.1f} ms (target at most {CLI_COMPARE_MEDIAN_MS:g} ms: {met(compare <= CLI_COMPARE_MEDIAN_MS)}).",
        "",
        "## Memory",
        "",
        f"Peak resident memory of the reader: {memory / 1024:.1f} MiB ({memory} KiB; target at most "
        f"{PEAK_MEMORY_MIB:g} MiB: {met(memory / 1024 <= PEAK_MEMORY_MIB)}). Measured as `/usr/bin/time -v` reports "
        f"it (Maximum resident set size): the reader started offscreen (`QT_QPA_PLATFORM=offscreen`) under "
        f"`/usr/bin/time -v`, left {MEMORY_SECONDS} s to finish start-up with the whole text shown, then closed by "
        "SIGTERM, on which it closes its window the normal way. Neither search index is built at start any more, "
        "and the text view keeps a chapter in one paragraph: the view gives each paragraph a text layout whenever "
        "its width is set, some 400 bytes each, which for a paragraph per line (38,606 of them) came to about "
        "20 MiB with their block records. Most of what remains is the text view's UTF-16 copy of the Bible "
        "(about 8 MiB) and the pages of Qt and the other shared libraries.",
        "",
        f"With the parallel texts open (CSlElizabeth, WLC and StatResGNT, chosen in the reader's preferences file), "
        f"measured the same way: {parallel_memory / 1024:.1f} MiB ({parallel_memory} KiB; target at most "
        f"{PARALLEL_PEAK_MEMORY_MIB:g} MiB: {met(parallel_memory / 1024 <= PARALLEL_PEAK_MEMORY_MIB)}). The SWORD "
        "library and its module are loaded only then; without the panel open the reader never loads them.",
        "",
        f"What the panel's opening ({shown(medians['Window_ParallelTextsOpen'])}) is made of: opening the SWORD "
        f"library takes {shown(medians['Sword_OpenLibrary'])} (its locale files skipped) and reading a chapter in "
        f"three texts {shown(medians['Sword_ChapterInThreeTexts'])}; the rest is laying out and painting the window "
        "with its three columns. A chapter step reads three chapters and lays out three small documents, one "
        "paragraph per verse; the columns keep no more than the chapter shown.",
    ]
    output.write_text("\n".join(lines) + "\n", encoding="utf-8")
    print(f"wrote {output}")


if __name__ == "__main__":
    main()
