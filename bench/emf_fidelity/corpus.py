#!/usr/bin/env python3
"""Writes the public reference corpus into pixmeld/tests/corpus for the test
that CI runs (pixmeld_corpus_tests): every EMF input, and for every case its
destination, background and a 64-bit digest (FNV-1a over the rows, top row
first, as blue-green-red bytes without padding; at zoom2 without the last
column and row, which the reference fills with the picture frame) of the
reference bitmap. A trustworthy case that pixmeld-render draws identically
now is marked `exact`: the test fails when it stops being identical. Every
other case is marked `play` and is only played.

  corpus.py [--ref DIR] [--render PATH]

Run it again after a change that makes more trustworthy cases identical.
"""
import argparse
import os
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(__file__))
import run  # noqa: E402  (the fidelity script's readers)

OUT = os.path.join(run.ROOT, "pixmeld", "tests", "corpus")


def digest(bmp, inner):
    w, h, rows = bmp
    if inner:
        w, h = w - 1, h - 1
    value = 0xCBF29CE484222325
    for row in rows[:h]:
        for b in row[: w * 3]:
            value = ((value ^ b) * 0x100000001B3) & 0xFFFFFFFFFFFFFFFF
    return f"{value:016x}"


def option(args, name):
    return args[args.index(name) + 1] if name in args else ""


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--ref", default=os.path.join(run.ROOT, "..", "shared", "emf-ref"))
    ap.add_argument("--render", default=None)
    args = ap.parse_args()
    render = args.render or run.find_render()
    if not render:
        sys.exit("pixmeld-render not found: build it or pass --render")
    ref = os.path.abspath(args.ref)
    trusted = run.trustworthy(os.path.join(ref, "README.md"))
    os.makedirs(os.path.join(OUT, "emf"), exist_ok=True)
    work = tempfile.mkdtemp(prefix="emf-corpus-")
    env = dict(os.environ, ASAN_OPTIONS="detect_leaks=0")
    lines = ["# emf\tvariant\tdestination\tbackground\tdigest\texpect"]
    exact = 0
    with open(os.path.join(ref, "cases.tsv"), encoding="utf-8") as f:
        cases = [line.split("\t") for line in f.read().splitlines()[1:]]
    for cols in cases:
        emf, variant, reference = cols[0], cols[1], cols[2]
        extra = cols[3].split() if len(cols) > 3 else []
        name = os.path.basename(emf)
        shutil.copyfile(os.path.join(ref, emf), os.path.join(OUT, "emf", name))
        inner = variant == "zoom2" and not name.startswith("drawing_")
        want = digest(run.read_bmp(os.path.join(ref, reference)), inner)
        expect = "play"
        if os.path.splitext(name)[0] in trusted:
            out = os.path.join(work, f"{name}.{variant}.bmp")
            subprocess.run([render, os.path.join(ref, emf), out] + extra, env=env,
                           capture_output=True, timeout=120)
            if os.path.exists(out) and digest(run.read_bmp(out), inner) == want:
                expect = "exact"
                exact += 1
        lines.append("\t".join([name, variant, option(extra, "--dst"), option(extra, "--bg"),
                                want, expect]))
    with open(os.path.join(OUT, "cases.tsv"), "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")
    shutil.rmtree(work)
    print(f"{len(cases)} cases, {exact} exact, into {OUT}")


if __name__ == "__main__":
    main()
