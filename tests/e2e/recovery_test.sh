#!/usr/bin/env bash
# End to end: recovering a design after the designer was killed. The real
# designer under Xvfb opens a design, a button is drawn, and it is killed
# (SIGKILL) once its recovery copy holds the button. The next start offers
# the copy, Recover is answered with the keyboard and Ctrl+S saves the
# button into the design file. A second instance started meanwhile is
# offered nothing, and clean exits leave no copies behind.
set -u
ZRN_BINARY=${1:?usage: recovery_test.sh path/to/ZRN data-folder}
DATA=${2:?usage: recovery_test.sh path/to/ZRN data-folder}

for tool in Xvfb xdotool; do
  command -v "$tool" > /dev/null || { echo "FAIL $tool is not installed"; exit 1; }
done

work=$(mktemp -d)
server_pid=""
app_pids=()
cleanup() {
  for pid in "${app_pids[@]}"; do kill "$pid" 2> /dev/null; done
  [ -n "$server_pid" ] && kill "$server_pid" 2> /dev/null
  rm -rf "$work"
}
trap cleanup EXIT

fail=0
check() { if eval "$2"; then echo "ok   $1"; else echo "FAIL $1"; fail=1; fi; }
# Waits up to ten seconds for a condition instead of sleeping a fixed time.
eventually() {
  for _ in $(seq 100); do eval "$1" && return 0; sleep 0.1; done
  return 1
}

mkdir -p "$work/program" "$work/design" "$work/config" "$work/data"
cp "$ZRN_BINARY" "$work/program/ZRN"
printf '\r\n 0 \r\n' > "$work/program/program.dat"
cp "$DATA/fuller.zrn" "$work/design/form.zrn"
recovery="$work/data/ZRN/LB Brolan/recovery"
copies() { ls "$recovery"/*.recovery 2> /dev/null | wc -l; }
copies_hold() { grep -qs "$1" "$recovery"/*.recovery; }

exec 3> "$work/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp > "$work/xvfb.log" 2>&1 &
server_pid=$!
exec 3>&-
eventually '[ -s "$work/display" ]' || { echo "FAIL Xvfb did not start"; cat "$work/xvfb.log"; exit 1; }
export DISPLAY=":$(head -n 1 "$work/display")" XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data
eventually 'xdotool getmouselocation > /dev/null 2>&1' || { echo "FAIL no display"; exit 1; }

# Starts a designer in the background; its process id joins app_pids.
start() {
  "$work/program/ZRN" "$@" >> "$work/zrn.log" 2>&1 &
  app_pids+=("$!")
}
# The first visible window whose title matches, once it shows.
find_window() { timeout 20 xdotool search --sync --onlyvisible --name "$1" 2> /dev/null | head -n 1; }

# The layout as in e2e_test.sh: the Button tool in the toolbox, and an empty
# part of the canvas below the design's list box.
menu_bar=${ZRN_E2E_MENU_BAR:-18}
toolbox_top=$(( menu_bar + 24 ))
draw_button() {  # window, pixels below the first button's place
  xdotool mousemove --window "$1" $(( 8 + 89 + 14 )) $(( toolbox_top + 65 + 14 )) click 1
  local x=$(( 167 + 15 + 190 )) y=$(( toolbox_top + 210 + $2 ))
  xdotool mousemove --window "$1" "$x" "$y" mousedown 1
  for step in 1 2 3 4 5; do xdotool mousemove --window "$1" $(( x + step * 12 )) $(( y + step * 5 )); done
  xdotool mouseup 1
}
# File > Exit through the keyboard.
exit_designer() {
  xdotool windowfocus --sync "$1" 2> /dev/null
  xdotool key --clearmodifiers alt+f
  xdotool key x
}

start "$work/design/form.zrn"
window=$(find_window "LB Brolan v1.0 - form.zrn")
[ -n "$window" ] || { echo "FAIL the designer did not start"; cat "$work/zrn.log"; exit 1; }
draw_button "$window" 0
check "a recovery copy with the drawn button appears" 'eventually "copies_hold \"^button/2/\""'
kill -9 "${app_pids[0]}"
wait "${app_pids[0]}" 2> /dev/null
check "the killed designer left its copy" '[ "$(copies)" -eq 1 ]'

start "$work/design/form.zrn"
box=$(find_window "^ ZRN$")
check "the next start offers the copy" '[ -n "$box" ]'
xdotool windowfocus --sync "$box" 2> /dev/null
xdotool key r
window=$(find_window "LB Brolan v1.0 - form.zrn")
check "Recover shows the design under its own name" '[ -n "$window" ]'
check "the design file is untouched until a save" 'cmp -s "$work/design/form.zrn" "$DATA/fuller.zrn"'
xdotool windowfocus --sync "$window" 2> /dev/null
xdotool key --clearmodifiers ctrl+s
check "Ctrl+S saves the recovered button into the design file" \
  'eventually "grep -q \"^button/2/\" \"$work/design/form.zrn\""'
check "and into the program" 'grep -q "^button  #main.button2, " "$work/design/form.bas"'
check "the save removes the copy" 'eventually "[ \$(copies) -eq 0 ]"'

# Another edit: the running designer keeps a copy of its own again.
draw_button "$window" 40
check "a later edit is kept in a new copy" 'eventually "copies_hold \"^button/3/\""'
start
second=$(find_window "LB Brolan v1.0 - Untitled")
check "a second designer starts with no offer while the first runs" '[ -n "$second" ]'
exit_designer "$second"
check "the second ends cleanly" 'eventually "! kill -0 ${app_pids[2]} 2> /dev/null" && wait "${app_pids[2]}"'
check "and leaves the first one's copy" '[ "$(copies)" -eq 1 ] && copies_hold "^button/3/"'
exit_designer "$window"
check "the first ends cleanly" 'eventually "! kill -0 ${app_pids[1]} 2> /dev/null" && wait "${app_pids[1]}"'
check "no copy is left after clean exits" '[ "$(copies)" -eq 0 ]'

if [ $fail -ne 0 ]; then
  echo "--- designer output"; cat "$work/zrn.log"
fi
exit $fail
