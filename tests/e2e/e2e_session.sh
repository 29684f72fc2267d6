# Sourced by the end-to-end tests: a work folder with a program folder of its
# own (settings that ask nothing), a design copied from the test data, a
# settings store of its own, and an Xvfb display that is sure to be ours.
# The caller sets ZRN_BINARY and DATA first, and may set ZRN_E2E_SCREEN
# (the screen's Xvfb geometry, 1024x768x24 when not set).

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
source "$(dirname "${BASH_SOURCE[0]}")/e2e_waits.sh"

# The designer's layout, in its window's own pixels: the menu bar (18 pixels
# in the default font), the two toolbar rows (24 each), then the left strip
# with the toolbox and, 167 pixels and a scroll bar further right, the
# canvas's frame with the design (fuller.zrn: a button and a list box in its
# upper left). The X server hands the events to the designer in order, so no
# step needs to wait for the last.
menu_bar=${ZRN_E2E_MENU_BAR:-18}
toolbox_top=$(( menu_bar + 24 + 24 ))
# Picks the Button tool (at 1345, 985 twips in the toolbox, 120 twips from
# the strip's edge; aimed at its middle) and drags a button on an empty part
# of the canvas below the list box, the given pixels further down.
draw_button() {  # window, pixels below the first button's place
  xdotool mousemove --window "$1" $(( 8 + 89 + 14 )) $(( toolbox_top + 65 + 14 )) click 1
  local x=$(( 167 + 15 + 190 )) y=$(( toolbox_top + 210 + $2 ))
  xdotool mousemove --window "$1" "$x" "$y" mousedown 1
  for step in 1 2 3 4 5; do xdotool mousemove --window "$1" $(( x + step * 12 )) $(( y + step * 5 )); done
  xdotool mouseup 1
}

# Starts the designer in the background with the given arguments; app_pid
# is its process id, which also joins app_pids.
start_designer() {
  start_until_connected "$work/zrn.log" "$work/program/ZRN" "$@"
  app_pid=$started_pid
  app_pids+=("$app_pid")
}
designer_output() { cat "$work/zrn.log" 2> /dev/null; }
# File > Exit through the keyboard (Alt+F opens the File menu, X is Exit),
# then checks under the given text that the designer has ended.
exit_by_file_menu() {
  xdotool key --clearmodifiers alt+f
  xdotool key x
  check "$1" 'eventually "! kill -0 $app_pid 2> /dev/null"'
}
# Ends the test with its verdict, showing the designer's output on a failure.
finish() {
  if [ $fail -ne 0 ]; then
    echo "--- designer output"; designer_output
  fi
  exit $fail
}

mkdir -p "$work/program" "$work/design" "$work/config" "$work/data"
cp "$ZRN_BINARY" "$work/program/ZRN"
printf '\r\n 0 \r\n' > "$work/program/program.dat"
cp "$DATA/fuller.zrn" "$work/design/form.zrn"

# Xvfb picks a free display itself and writes its number to the pipe, so
# the test never shares a display with another server. Without -noreset it
# starts afresh whenever its last client leaves, and a designer connecting
# just then (after a check of the display, or after the last designer was
# killed) is turned away.
exec 3> "$work/display"
Xvfb -displayfd 3 -noreset -screen 0 "${ZRN_E2E_SCREEN:-1024x768x24}" -nolisten tcp > "$work/xvfb.log" 2>&1 &
server_pid=$!
exec 3>&-
eventually '[ -s "$work/display" ]' || { echo "FAIL Xvfb did not start"; cat "$work/xvfb.log"; exit 1; }
export DISPLAY=":$(head -n 1 "$work/display")" XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data
eventually 'xdotool getmouselocation > /dev/null 2>&1' || { echo "FAIL no display"; exit 1; }
