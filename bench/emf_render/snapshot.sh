#!/usr/bin/env bash
# Renders every case of the reference corpus (cases.tsv, every variant) and
# every metafile kept in the tree (real-world files, fuzz regressions and
# seeds, at their own size, twice and half of it) with pixmeld-render into
# OUTDIR, so that a speed change can be checked to move no pixel:
#   snapshot.sh PIXMELD_RENDER OUTDIR [REF_DIR]
#   cmp -s OLD/x.bmp NEW/x.bmp, or: diff -r OLD NEW
set -euo pipefail
render=$1 out=$2
root=$(cd "$(dirname "$0")/../.." && pwd)
ref=${3:-$root/../shared/emf-ref}
mkdir -p "$out"
# Exit status 1 (nothing drawn) is an outcome to compare too.
run() {
  local name=$1
  shift
  local status=0
  "$render" "$@" >/dev/null 2>&1 || status=$?
  echo "$status" >"$out/$name.status"
}
tail -n +2 "$ref/cases.tsv" | while IFS=$'\t' read -r emf variant _ args; do
  name=$(basename "$emf" .emf)
  # shellcheck disable=SC2086  # the arguments are a list
  run "$variant-$name" "$ref/$emf" "$out/$variant-$name.bmp" $args
done
find "$root/platform/gdi/emf/tests/realworld" "$root/fuzz/emf_play" "$root/pixmeld/tests/data" \
  "$root/examples" -name '*.emf' | sort | while read -r emf; do
  name=$(echo "${emf#"$root"/}" | tr '/' '_')
  run "kept-$name" "$emf" "$out/kept-$name.bmp"
  # Twice and half the header's bounds.
  read -r w h < <(python3 -c '
import struct, sys
d = open(sys.argv[1], "rb").read(24)
l, t, r, b = struct.unpack_from("<4i", d, 8) if len(d) == 24 else (0, 0, 1, 1)
print(max(1, r - l), max(1, b - t))' "$emf")
  run "kept2-$name" "$emf" "$out/kept2-$name.bmp" --dst "0,0,$((w * 2)),$((h * 2))"
  run "kepth-$name" "$emf" "$out/kepth-$name.bmp" --dst "0,0,$(((w + 1) / 2)),$(((h + 1) / 2))"
done
(cd "$out" && md5sum -- *.bmp *.status) >"$out.md5"
echo "$(grep -c '\.status$' "$out.md5") renders in $out, checksums in $out.md5"
