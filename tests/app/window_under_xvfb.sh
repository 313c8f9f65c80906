#!/usr/bin/env bash
# Opens the real game window on a virtual X display and runs the gallery for two seconds,
# once with the renderer SDL picks and once with the software renderer that stands in when
# there is no GPU. Skips (exit 77) where xvfb-run is not installed.
set -uo pipefail

forno="$1"
if ! command -v xvfb-run >/dev/null 2>&1; then
  echo "xvfb-run is not installed; skipping the window check"
  exit 77
fi

dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT

run() {
  local label="$1" expect="$2"
  shift 2
  rm -f "$dir/run.log"
  # The tests' dummy video driver must not leak in: this one needs X.
  env -u SDL_VIDEODRIVER "$@" timeout 120 xvfb-run -a "$forno" --scene Gallery --run-seconds 2 \
    --data-dir "$dir" --log-file "$dir/run.log" >"$dir/out.txt" 2>&1
  local rc=$?
  if [ "$rc" -ne 0 ]; then
    echo "$label: forno exited with $rc"
    cat "$dir/out.txt" "$dir/run.log" 2>/dev/null
    exit 1
  fi
  if ! grep -Eq "Window [0-9]+x[0-9]+ drawn by $expect" "$dir/run.log"; then
    echo "$label: no window drawn by '$expect' in the log"
    cat "$dir/run.log"
    exit 1
  fi
  grep "Window" "$dir/run.log" | sed "s/^/$label: /"
}

run "default renderer" "[a-z0-9]+"
run "software renderer" "software" SDL_RENDER_DRIVER=software
