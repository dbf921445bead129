#!/usr/bin/env python3
"""Renders every case of the EMF reference corpus with pixmeld-render and
prints, per case, the share of pixels identical to the reference bitmap, then
totals per variant (base, offset, zoom2, shrink) for these groups:

  self-consistent  the trustworthy files the corpus README finds drawn the same
                   directly and through the metafile at twice and half the size
  trustworthy      the other trustworthy references the README names
  geometry, text   the other recorded files, without and with text records
  drawing          the drawing program's files (drawing_*)

and whether each case meets its goal:

  base, offset     trustworthy identical, geometry 97%, text 90%
  zoom2, shrink    self-consistent identical, trustworthy 99.5%, geometry 99%,
                   text 95%
  every variant    drawing 99% outside the dashed strokes

At zoom2 the reference draws the picture frame's right and bottom edges into
the bitmap's last column and row, where drawing directly at that size would
not; the "inner" share leaves that column and row out and is the one the
goals use there. A drawing file is also measured outside its dashed strokes,
where the reference takes the dash lengths as pixels rather than logical
units: the file is rewritten with every dashed pen made a solid magenta one
of the same width, caps and joins, and every other pen and brush made null;
the pixels that rendering covers, and their neighbours, are left out.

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


def identical_share(a, b, tol=0, inner=False, skip=None):
    """Share of pixels of b that a matches. inner leaves out the last column
    and row; skip is a set of (x, y) left out."""
    wa, ha, ra = a
    wb, hb, rb = b
    if (wa, ha) != (wb, hb) or wb * hb == 0:
        return 0.0, wb * hb
    w, h = (wb - 1, hb - 1) if inner else (wb, hb)
    skip = skip or set()
    total = w * h - sum(1 for (x, y) in skip if x < w and y < h)
    same = 0
    for y, (x_row, y_row) in enumerate(zip(ra[:h], rb[:h])):
        x_row, y_row = x_row[:w * 3], y_row[:w * 3]
        if x_row == y_row and not skip:
            same += w
            continue
        for i in range(0, len(y_row), 3):
            if skip and (i // 3, y) in skip:
                continue
            if x_row[i:i + 3] == y_row[i:i + 3] or (
                    tol and max(abs(p - q) for p, q in zip(x_row[i:i + 3], y_row[i:i + 3])) <= tol):
                same += 1
    return (same / total if total else 1.0), total


def dashed_strokes_file(emf_path, out_path):
    """A copy of a metafile that draws only its dashed strokes, solid, in
    magenta: user-style pens become solid, every other pen and every brush
    (stock ones included) null."""
    with open(emf_path, "rb") as f:
        data = bytearray(f.read())
    off = 0
    while off + 8 <= len(data):
        kind, size = struct.unpack_from("<II", data, off)
        if size < 8:
            break
        if kind == 95 and size >= 52:  # EXTCREATEPEN: style at 28, colour at 40
            style = struct.unpack_from("<I", data, off + 28)[0]
            dashed = style & 0xF == 7
            struct.pack_into("<I", data, off + 28, (style & ~0xF) | (0 if dashed else 5))
            struct.pack_into("<II", data, off + 36, 0, 0xFF00FF)
        elif kind == 38 and size >= 28:  # CREATEPEN
            struct.pack_into("<I", data, off + 12, 5)
        elif kind == 39 and size >= 24:  # CREATEBRUSHINDIRECT
            struct.pack_into("<I", data, off + 12, 1)
        elif kind in (93, 94):  # pattern brushes become nothing drawn
            struct.pack_into("<I", data, off, 70)  # a comment
        elif kind == 37 and size >= 12:  # SELECTOBJECT of a stock pen or brush
            index = struct.unpack_from("<I", data, off + 8)[0]
            if index & 0x80000000 and (index & 0xFF) <= 5:
                struct.pack_into("<I", data, off + 8, 0x80000005)  # NULL_BRUSH
            elif index & 0x80000000 and (index & 0xFF) in (6, 7, 19):
                struct.pack_into("<I", data, off + 8, 0x80000008)  # NULL_PEN
        if kind == 14:
            break
        off += size
    with open(out_path, "wb") as f:
        f.write(data)


def dashed_mask(render, emf_path, extra, workdir, env):
    """The pixels (and their eight neighbours) the dashed strokes may cover."""
    masked = os.path.join(workdir, "dashes-" + os.path.basename(emf_path))
    out = masked[:-4] + ".bmp"
    dashed_strokes_file(emf_path, masked)
    subprocess.run([render, masked, out] + extra, env=env, capture_output=True, timeout=120)
    if not os.path.exists(out):
        return set()
    w, h, rows = read_bmp(out)
    hit = set()
    for y, row in enumerate(rows):
        for x in range(w):
            if row[3 * x:3 * x + 3] != b"\xff\xff\xff":
                hit.update((x + dx, y + dy) for dx in (-1, 0, 1) for dy in (-1, 0, 1))
    return {(x, y) for (x, y) in hit if 0 <= x < w and 0 <= y < h}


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


def self_consistent(readme):
    """The trustworthy files the README finds the same at both sizes."""
    with open(readme, encoding="utf-8") as f:
        text = f.read()
    part = text.split("match exactly at both sizes", 1)
    if len(part) != 2:
        return set()
    names = set()
    for line in part[1].split("\n")[1:]:
        m = re.match(r"^\s+- (.*)$", line)
        if not m:
            if names:
                break
            continue
        names.update(n.strip() for n in m.group(1).split(","))
    return names


GOALS = {
    "base": {"trustworthy": 1.0, "geometry": 0.97, "text": 0.90, "drawing": 0.99},
    "zoom2": {"self-consistent": 1.0, "trustworthy": 0.995, "geometry": 0.99, "text": 0.95,
              "drawing": 0.99},
}
GOALS["offset"] = GOALS["base"]
GOALS["shrink"] = GOALS["zoom2"]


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
    readme = os.path.join(ref, "README.md")
    trusted = trustworthy(readme)
    consistent = self_consistent(readme)
    outdir = args.keep or tempfile.mkdtemp(prefix="emf-fidelity-")
    os.makedirs(outdir, exist_ok=True)

    # A sanitizer build would report the font library's process-long caches.
    env = dict(os.environ, ASAN_OPTIONS="detect_leaks=0")
    results = []  # (variant, group, share, measured share, name)
    with open(os.path.join(ref, "cases.tsv"), encoding="utf-8") as f:
        lines = f.read().splitlines()[1:]
    for line in lines:
        cols = line.split("\t")
        emf, variant, reference = cols[0], cols[1], cols[2]
        extra = cols[3].split() if len(cols) > 3 else []
        name = os.path.splitext(os.path.basename(emf))[0]
        if args.only and args.only not in name:
            continue
        drawing = name.startswith("drawing_")
        scaled = variant in ("zoom2", "shrink")
        if drawing:
            group = "drawing"
        elif name in trusted:
            group = "self-consistent" if scaled and name in consistent else "trustworthy"
        else:
            group = "text" if has_text(os.path.join(ref, emf)) else "geometry"
        out = os.path.join(outdir, f"{name}.{variant}.bmp")
        proc = subprocess.run([render, os.path.join(ref, emf), out] + extra, env=env,
                              capture_output=True, text=True, timeout=120)
        note = ""
        if proc.returncode != 0 or not os.path.exists(out):
            share = measured = 0.0
            note = f"exit {proc.returncode}: {proc.stderr.strip()}"
        else:
            ours, theirs = read_bmp(out), read_bmp(os.path.join(ref, reference))
            share, _ = identical_share(ours, theirs, args.tol)
            measured = share
            if variant == "zoom2" and not drawing:
                measured, _ = identical_share(ours, theirs, args.tol, inner=True)
                note = f"inner {measured * 100:8.3f}%"
            elif drawing:
                skip = dashed_mask(render, os.path.join(ref, emf), extra, outdir, env)
                measured, counted = identical_share(ours, theirs, args.tol, skip=skip)
                note = f"outside dashes {measured * 100:8.3f}% of {counted} px"
        results.append((variant, group, share, measured, name))
        print(f"{name:40s} {variant:7s} {group:15s} {share * 100:8.3f}% {note}")

    print()
    for variant in ("base", "offset", "zoom2", "shrink"):
        for group in ("self-consistent", "trustworthy", "geometry", "text", "drawing"):
            cases = [r for r in results if r[0] == variant and r[1] == group]
            if not cases:
                continue
            goal = GOALS[variant][group]
            shares = [r[2] for r in cases]
            measured = [r[3] for r in cases]
            mean = sum(shares) / len(shares)
            exact = sum(1 for s in shares if s == 1.0)
            met = sum(1 for m in measured if m >= goal - 1e-12)
            print(f"{variant:6s} {group:15s} cases {len(cases):3d}  mean {mean * 100:7.3f}%"
                  f"  min {min(shares) * 100:7.3f}%  identical {exact:3d}"
                  f"  at goal ({goal * 100:g}%) {met:3d}")
    if args.worst:
        print()
        for variant, group, share, measured, name in sorted(results, key=lambda r: r[3])[: args.worst]:
            print(f"worst {measured * 100:8.3f}% {name} {variant} ({group})")


if __name__ == "__main__":
    main()
