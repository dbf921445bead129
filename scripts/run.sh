#!/usr/bin/env bash
# The main job, as far as the project goes today: builds everything, registers a
# component module into a scratch registry and shows what was registered, registers
# the speller and drives it from a script, runs an automation script against the
# HTML engine, and renders an EMF into a PNG.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/build.sh"
build="$root/build/release"
out="$build/demo"
rm -rf "$out" && mkdir -p "$out"
export CURAT_REGISTRY="$out/registry.db"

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
