#!/usr/bin/env bash
# The main job: builds everything, registers the editor's module into a scratch
# registry and takes the tour of the editor in curat-host (a page built through the
# control's automation interface, read back and photographed), registers a component
# module and shows what was registered, registers the speller and drives it from a
# script, runs an automation script against the HTML engine, and renders an EMF into
# a PNG.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/build.sh"
build="$root/build/release"
out="$build/demo"
rm -rf "$out" && mkdir -p "$out"
export CURAT_REGISTRY="$out/registry.db"

echo "== registering the editor (Curat.Curator) into $CURAT_REGISTRY"
"$build/tools/curat-regsvr/curat-regsvr" "$build/curat/libcurat.so" > "$out/curat-registration.txt"
head -4 "$out/curat-registration.txt"
echo "(all of it in $out/curat-registration.txt)"

echo "== the tour: examples/tour.js in curat-host"
"$build/tools/curat-host/curat-host" --script "$root/examples/tour.js" --offscreen \
  "$out/tour.png" "$root/examples/site" 2> >(grep -v "QStandardPaths\|propagateSizeHints" >&2)

echo "== registering the test component into $CURAT_REGISTRY"
"$build/tools/curat-regsvr/curat-regsvr" "$build/platform/com/tests/testmodule/libcurat_testmodule.so"
"$build/tools/curat-reg/curat-reg" export 'HKEY_CLASSES_ROOT\CuratTest.Tally'

echo "== registering the speller (Word.Application) into $CURAT_REGISTRY"
"$build/tools/curat-regsvr/curat-regsvr" "$build/platform/speller/libcurat_speller.so"

echo "== running examples/spell-demo.js against the speller"
"$build/tools/curat-engine/curat-engine" --script "$root/examples/spell-demo.js"

echo "== running examples/engine-demo.js against the HTML engine"
"$build/tools/curat-engine/curat-engine" --script "$root/examples/engine-demo.js"

echo "== rendering examples/sample.emf"
"$build/tools/pixmeld-render/pixmeld-render" "$root/examples/sample.emf" "$out/sample.png"
echo "wrote $out/sample.png"
