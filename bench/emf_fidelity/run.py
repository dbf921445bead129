#!/usr/bin/env python3
"""Renders every case of the EMF reference corpus with pixmeld-render and
prints, per case, the share of pixels identical to the reference bitmap, then
totals for three groups: the trustworthy references the corpus README names,
the other files without text, and the other files with text.

  run.py [--ref DIR] [--render PATH] [--only SUBSTRING] [--keep DIR] [--worst N] [--tol T]

--ref defaults to ../shared/emf-ref relative to the repository; --render to
the newest build/*/tools/pixmeld-render/pixmeld-render; --keep writes the
rendered bitmaps there instead of a temporary folder.
"""
import argparse
import glob
import os
import re
import struct
import subprocess
import sys
import tempfile

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
TEXT_RECORDS = {83, 84, 96, 97, 108}  # EXTTEXTOUTA/W, POLYTEXTOUTA/W, SMALLTEXTOUT


def read_bmp(path):
    with open(path, "rb") as f:
        data = f.read()
    if len(data) < 54 or data[:2] != b"BM":
        raise ValueError(f"{path}: not a BMP")
    off = struct.unpack_from("<I", data, 10)[0]
    w, h = struct.unpack_from("<ii", data, 18)
    bpp = struct.unpack_from("<H", data, 28)[0]
    if bpp != 24:
        raise ValueError(f"{path}: {bpp} bits per pixel, want 24")
    stride = (w * 3 + 3) // 4 * 4
    rows = [data[off + y * stride: off + y * stride + w * 3] for y in range(abs(h))]
    if h > 0:
        rows.reverse()  # top row first
    return w, abs(h), rows


def identical_share(a, b, tol=0):
    wa, ha, ra = a
    wb, hb, rb = b
    total = wb * hb
    if (wa, ha) != (wb, hb) or total == 0:
        return 0.0, total
    same = 0
    for x, y in zip(ra, rb):
        if x == y:
            same += len(y) // 3
            continue
        for i in range(0, len(y), 3):
            if x[i:i + 3] == y[i:i + 3] or (
                    tol and max(abs(p - q) for p, q in zip(x[i:i + 3], y[i:i + 3])) <= tol):
                same += 1
    return same / total, total


def has_text(path):
    with open(path, "rb") as f:
        data = f.read()
    off = 0
    while off + 8 <= len(data):
        kind, size = struct.unpack_from("<II", data, off)
        if kind in TEXT_RECORDS:
            return True
        if kind == 14 or size < 8:
            break
        off += size
    return False


def trustworthy(readme):
    names = set()
    with open(readme, encoding="utf-8") as f:
        text = f.read()
    part = text.split("should match exactly.", 1)
    if len(part) == 2:
        block = part[1].split("##", 1)[0]
        names = set(re.findall(r"^- (\S+)\s*$", block, re.M))
    return names


def find_render():
    found = glob.glob(os.path.join(ROOT, "build", "*", "tools", "pixmeld-render", "pixmeld-render"))
    return max(found, key=os.path.getmtime) if found else None


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--ref", default=os.path.join(ROOT, "..", "shared", "emf-ref"))
    ap.add_argument("--render", default=None)
    ap.add_argument("--only", default=None)
    ap.add_argument("--keep", default=None)
    ap.add_argument("--worst", type=int, default=0, help="list the N worst cases at the end")
    ap.add_argument("--tol", type=int, default=0,
                    help="count pixels whose channels differ by at most T as identical")
    args = ap.parse_args()
    render = args.render or find_render()
    if not render or not os.path.exists(render):
        sys.exit("pixmeld-render not found: build it or pass --render")
    ref = os.path.abspath(args.ref)
    trusted = trustworthy(os.path.join(ref, "README.md"))
    outdir = args.keep or tempfile.mkdtemp(prefix="emf-fidelity-")
    os.makedirs(outdir, exist_ok=True)

    # A sanitizer build would report the font library's process-long caches.
    env = dict(os.environ, ASAN_OPTIONS="detect_leaks=0")
    groups = {"trustworthy": [], "geometry": [], "text": []}
    results = []
    with open(os.path.join(ref, "cases.tsv"), encoding="utf-8") as f:
        lines = f.read().splitlines()[1:]
    for line in lines:
        cols = line.split("\t")
        emf, variant, reference = cols[0], cols[1], cols[2]
        extra = cols[3].split() if len(cols) > 3 else []
        name = os.path.splitext(os.path.basename(emf))[0]
        if args.only and args.only not in name:
            continue
        out = os.path.join(outdir, f"{name}.{variant}.bmp")
        proc = subprocess.run([render, os.path.join(ref, emf), out] + extra, env=env,
                              capture_output=True, text=True, timeout=120)
        if proc.returncode != 0 or not os.path.exists(out):
            share, note = 0.0, f"exit {proc.returncode}: {proc.stderr.strip()}"
        else:
            share, _ = identical_share(read_bmp(out), read_bmp(os.path.join(ref, reference)), args.tol)
            note = ""
        group = "trustworthy" if name in trusted else ("text" if has_text(os.path.join(ref, emf)) else "geometry")
        groups[group].append(share)
        results.append((share, name, variant, group))
        print(f"{name:40s} {variant:7s} {group:11s} {share * 100:8.3f}% {note}")

    print()
    goals = {"trustworthy": 1.0, "geometry": 0.97, "text": 0.90}
    for g, shares in groups.items():
        if not shares:
            continue
        mean = sum(shares) / len(shares)
        met = sum(1 for s in shares if s >= goals[g] - 1e-12)
        exact = sum(1 for s in shares if s == 1.0)
        print(f"{g:11s} cases {len(shares):3d}  mean {mean * 100:7.3f}%  min {min(shares) * 100:7.3f}%"
              f"  identical {exact:3d}  at goal ({goals[g] * 100:.0f}%) {met:3d}")
    if args.worst:
        print()
        for share, name, variant, group in sorted(results)[: args.worst]:
            print(f"worst {share * 100:8.3f}% {name} {variant} ({group})")


if __name__ == "__main__":
    main()
