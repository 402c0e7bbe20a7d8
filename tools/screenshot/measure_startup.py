#!/usr/bin/env python3
"""Measures how long the program takes from its start to its painted main window.

Usage: measure_startup.py [BUILD_FOLDER [RUNS]]   (defaults: build, 5)

Runs a copy of the built program (with a fresh work folder) RUNS times under
one virtual display. Qt's own widget-painting log (the logging category
"qt.widgets.painting", switched on from outside the program) stamps the
moment the first finished picture of the window is flushed to the display;
the start is taken just before the process is launched. The display is
started once beforehand, and each run waits a second after the previous one,
so neither the display's start-up nor the last run's teardown is counted.
"""

import datetime
import os
import pathlib
import shutil
import subprocess
import sys
import tempfile
import time

SCREEN = "1600x1000x24"
FLUSH_MARK = "Flushing QRegion"


def stage(build, folder):
    program = folder / "program"
    (program / "work").mkdir(parents=True)
    shutil.copy2(build / "Vellumir", program)
    for name in ("nkf", "ATSFilterDef.txt"):
        shutil.copy2(build / "work" / name, program / "work", follow_symlinks=False)
    return program / "Vellumir"


def one_start(executable):
    environment = dict(os.environ,
                       TZ="UTC",
                       QT_LOGGING_RULES="qt.widgets.painting=true",
                       QT_MESSAGE_PATTERN="%{time yyyy-MM-ddTHH:mm:ss.zzz}|%{message}")
    started = time.time_ns()
    process = subprocess.Popen([executable], env=environment, stdout=subprocess.DEVNULL,
                               stderr=subprocess.PIPE, text=True)
    said = []
    try:
        for line in process.stderr:
            stamp, _, message = line.partition("|")
            if message.startswith(FLUSH_MARK):
                flushed = datetime.datetime.strptime(stamp, "%Y-%m-%dT%H:%M:%S.%f")
                flushed = flushed.replace(tzinfo=datetime.timezone.utc).timestamp()
                return flushed * 1000.0 - started / 1e6
            said = (said + [line])[-5:]
        raise RuntimeError("the program ended (status %s) without painting its window; it said:\n%s"
                           % (process.wait(), "".join(said)))
    finally:
        process.kill()
        process.wait()


def inside(executable, runs):
    times = []
    for _ in range(runs):
        # Lets the display settle and the previous run's teardown finish.
        time.sleep(1.0)
        times.append(one_start(executable))
    print("start to painted window, ms:", " ".join("%.0f" % t for t in times))
    print("median: %.0f ms" % sorted(times)[len(times) // 2])


def main():
    if len(sys.argv) == 4 and sys.argv[1] == "--inside":
        inside(sys.argv[2], int(sys.argv[3]))
        return
    repository = pathlib.Path(__file__).resolve().parents[2]
    build = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else repository / "build").resolve()
    runs = sys.argv[2] if len(sys.argv) > 2 else "5"
    with tempfile.TemporaryDirectory() as folder:
        executable = stage(build, pathlib.Path(folder))
        subprocess.run([str(repository / "tools/xvfb/with-xvfb"), "--screen", SCREEN, "--", sys.executable, __file__, "--inside", str(executable), runs],
                       check=True)


if __name__ == "__main__":
    main()
