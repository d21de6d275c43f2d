#!/bin/sh
# Runs the test host in a private home and temporary folder, with a plugin.ini
# naming a recorder as the main program, and checks the recorder was started on
# the written file. Usage: testhost_run.sh <testhost> <plugin> <recorder> <mode> <w> <h> [more...]
set -eu
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
mkdir -p "$dir/home/Noctaro standard" "$dir/run" "$dir/bin"
chmod 700 "$dir/run"
cp "$3" "$dir/bin/noctaro"
printf '[General]\nApplicationPath=%s\nMaxImages=3\n' "$dir/bin" >"$dir/home/Noctaro standard/plugin.ini"
host=$1
plugin=$2
shift 3
# Without a display the about box is text on standard error, so the recorder is
# started only by the export.
HOME="$dir/home" XDG_RUNTIME_DIR="$dir/run" env -u DISPLAY -u WAYLAND_DISPLAY "$host" "$plugin" "$@" | tee "$dir/out"
grep -q '^PASS$' "$dir/out"
written=$(sed -n 's/^written  //p' "$dir/out")
# The program is started detached: wait for its record (a state, not a time).
i=0
while [ ! -e "$dir/bin/launched" ] && [ $i -lt 1200 ]; do
  sleep 0.1
  i=$((i + 1))
done
printf '%s\0%s\0' "$dir/bin/noctaro" "$written" | cmp - "$dir/bin/launched"
echo "started: $dir/bin/noctaro $written"
