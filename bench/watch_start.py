#!/usr/bin/env python3
"""Waits for the first entry to appear in a folder and writes the wall-clock time of
that moment, in nanoseconds, to a file: when a receiver has begun writing a download.
Creates the output file empty at once, so a caller can tell that it is watching."""
import os
import sys
import time

folder, out_path = sys.argv[1], sys.argv[2]
with open(out_path, "w") as out:
    out.flush()
    while not os.listdir(folder):
        time.sleep(0.002)
    out.write(f"{time.time_ns()}\n")
