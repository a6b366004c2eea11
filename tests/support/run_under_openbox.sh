#!/usr/bin/env bash
# Runs a command in an X server of its own (Xvfb) with openbox as its window
# manager, on the xcb platform. Xvfb and openbox are stopped on every exit.
# Exits 77 (a skipped test) when Xvfb, openbox or xprop is not installed.
set -u

for tool in Xvfb openbox xprop; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "SKIPPED: $tool is not installed (scripts/setup installs it)"
    exit 77
  fi
done

workdir=$(mktemp -d)
xvfb_pid=
wm_pid=
command_pid=
stop() {
  [ -n "$command_pid" ] && kill "$command_pid" 2>/dev/null && wait "$command_pid" 2>/dev/null
  [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null && wait "$wm_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
  rm -rf "$workdir"
}
trap stop EXIT
trap 'exit 143' INT TERM HUP

# Xvfb picks a free display and writes its number to the file; it does not
# reset when its last client leaves (a reset refuses new clients for a while).
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$workdir/display" \
  >"$workdir/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do
  [ -s "$workdir/display" ] && break
  kill -0 "$xvfb_pid" 2>/dev/null || break
  sleep 0.1
done
if [ ! -s "$workdir/display" ]; then
  echo "Xvfb did not start:"
  cat "$workdir/xvfb.log"
  exit 1
fi
export DISPLAY=":$(head -n 1 "$workdir/display")"

# openbox keeps its settings and log in the temporary folder.
XDG_CONFIG_HOME="$workdir" XDG_CACHE_HOME="$workdir" \
  openbox --sm-disable >"$workdir/openbox.log" 2>&1 &
wm_pid=$!
# The window manager is ready once it names itself on the root window.
for _ in $(seq 100); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
  kill -0 "$wm_pid" 2>/dev/null || break
  sleep 0.1
done
if ! xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; then
  echo "openbox did not start on $DISPLAY:"
  cat "$workdir/openbox.log" "$workdir/xvfb.log"
  exit 1
fi

# In the background, so that a signal to this script is handled at once.
export QT_QPA_PLATFORM=xcb
"$@" &
command_pid=$!
wait "$command_pid"
status=$?
command_pid=
if [ "$status" -ne 0 ]; then
  echo "openbox log:"
  cat "$workdir/openbox.log"
fi
exit "$status"
