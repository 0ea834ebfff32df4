"""Reports the web edition's size and speed beside the native core's: the bytes of the whole
built folder, and bench.html's times for one PSTH and the default experiment in headless
Chromium against the native reference program's (tessaly_web_reference time). Reports only:
the goals (under 2 MB, within 3 times native) are printed with the numbers, not enforced.

Usage: bench_web.py WEB_FOLDER NATIVE_REFERENCE"""

import json
import os
import pathlib
import subprocess
import sys

from conftest import browser_options, serving, start_browser, wait_until

SizeGoalBytes = 2 * 1000 * 1000
SpeedGoalFactor = 3


def folder_bytes(folder):
    return sum(path.stat().st_size for path in pathlib.Path(folder).rglob("*") if path.is_file())


def native_times(reference):
    """The reference program prints "psth_ms X" and "experiment_ms Y"."""
    output = subprocess.run([reference, "time"], check=True, capture_output=True, text=True,
                            env={**os.environ, "QT_QPA_PLATFORM": "offscreen"}).stdout
    return {key: float(value) for key, value in (line.split() for line in output.splitlines())}


def browser_times(folder):
    with serving(folder) as site:
        driver = start_browser(browser_options())
        try:
            driver.get(site + "/bench.html")
            wait_until(driver, lambda d: d.execute_script("return document.body.dataset.done") == "yes",
                       timeout=600)
            return json.loads(driver.execute_script("return document.body.dataset.results"))
        finally:
            driver.quit()


def main():
    folder, reference = sys.argv[1], sys.argv[2]
    size = folder_bytes(folder)
    native = native_times(reference)
    browser = browser_times(folder)
    print(f"whole download: {size} bytes (goal: under {SizeGoalBytes}) "
          f"{'met' if size < SizeGoalBytes else 'MISSED'}")
    rows = [("one PSTH", browser["psthMs"], native["psth_ms"]),
            ("default experiment", browser["experimentMs"], native["experiment_ms"]),
            ("default experiment in the page's worker", browser["workerExperimentMs"],
             native["experiment_ms"])]
    print(f"worker started, module loaded and the default experiment run: "
          f"{browser['workerStartAndExperimentMs']:.2f} ms")
    for name, web, fast in rows:
        factor = web / fast
        print(f"{name}: browser {web:.2f} ms, native {fast:.2f} ms, {factor:.2f} x native "
              f"(goal: within {SpeedGoalFactor} x) {'met' if factor <= SpeedGoalFactor else 'MISSED'}")


if __name__ == "__main__":
    main()
