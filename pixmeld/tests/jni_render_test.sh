#!/usr/bin/env bash
# Compiles the Java side, renders a fixture through the native path and
# through the JNI entry, and has Java compare the two.
# Usage: jni_render_test.sh JAVAC JAVA LIBPIXMELD PIXMELD_RENDER SOURCE_DIR
set -euo pipefail
javac=$1 java=$2 lib=$3 render=$4 src=$5
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$javac" -d "$work/classes" $(find "$src/java" -name '*.java')
emf="$src/data/frame_null_autobounds.emf"
"$render" "$emf" "$work/native.bmp" --src -10,10,170,115 --dst 3,2,43,32 \
  --page 20,10,180,120 --bg 0x00C08040
# A picture of many records at four times its size, 14 MB: the array is let
# go and pinned again while it is drawn.
large="$src/corpus/emf/stress_many_records.emf"
"$render" "$large" "$work/large.bmp" --src 0,0,639,479 --dst 0,0,2556,1916 \
  --page 0,0,639,479 --bg 0x00FFFFFF
# A sanitizer build needs its runtime loaded before the JVM, and the JVM's own
# use of SIGSEGV left alone.
asan=$(ldd "$lib" | awk '/libasan/ {print $3}')
if [ -n "$asan" ]; then
  export LD_PRELOAD="$asan"
  export ASAN_OPTIONS="detect_leaks=0:handle_segv=0:allow_user_segv_handler=1:detect_stack_use_after_return=0"
fi
"$java" -Xss8m -cp "$work/classes" PixmeldJniCheck "$lib" "$emf" "$work/native.bmp" \
  "$large" "$work/large.bmp"
