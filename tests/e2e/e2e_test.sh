#!/usr/bin/env bash
# End to end: the real designer under Xvfb, driven with xdotool. It opens a
# design from the command line, saves it with Ctrl+S, draws a button with
# the mouse, saves again and quits through File > Exit.
set -u
ZRN_BINARY=${1:?usage: e2e_test.sh path/to/ZRN data-folder}
DATA=${2:?usage: e2e_test.sh path/to/ZRN data-folder}

for tool in Xvfb xdotool; do
  command -v "$tool" > /dev/null || { echo "FAIL $tool is not installed"; exit 1; }
done

work=$(mktemp -d)
server_pid=""
app_pid=""
cleanup() {
  [ -n "$app_pid" ] && kill "$app_pid" 2> /dev/null
  [ -n "$server_pid" ] && kill "$server_pid" 2> /dev/null
  rm -rf "$work"
}
trap cleanup EXIT

fail=0
check() { if eval "$2"; then echo "ok   $1"; else echo "FAIL $1"; fail=1; fi; }

# A program folder of its own, a settings store of its own, and a design.
mkdir -p "$work/program" "$work/design" "$work/config" "$work/data"
cp "$ZRN_BINARY" "$work/program/ZRN"
printf '\r\n 0 \r\n' > "$work/program/program.dat"
cp "$DATA/fuller.zrn" "$work/design/form.zrn"

display=":$(( 90 + RANDOM % 400 ))"
Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp > "$work/xvfb.log" 2>&1 &
server_pid=$!
export DISPLAY=$display XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data
for _ in $(seq 50); do xdotool getmouselocation > /dev/null 2>&1 && break; sleep 0.1; done

"$work/program/ZRN" "$work/design/form.zrn" > "$work/zrn.log" 2>&1 &
app_pid=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --name "LB Brolan v1.0 - form.zrn" | head -n 1)
check "the designer opens the design named on the command line" '[ -n "$window" ]'
[ -n "$window" ] || { cat "$work/zrn.log"; exit 1; }
sleep 0.5

xdotool windowfocus --sync "$window" 2> /dev/null
xdotool key --clearmodifiers ctrl+s
timeout 10 xdotool search --sync --name "LB Brolan v1.0 - form.bas" > /dev/null
check "Ctrl+S saves and names the code file" '[ $? -eq 0 ]'
without_date() { sed '2d' "$1"; }
check "the saved program is the expected one" \
  'cmp -s <(without_date "$work/design/form.bas") <(without_date "$DATA/fuller.bas")'
check "the design file is written back unchanged" 'cmp -s "$work/design/form.zrn" "$DATA/fuller.zrn"'

# The window's layout, in its own pixels: the menu bar (18 pixels in the
# default font), the toolbar (24), then the left strip with the toolbox and,
# 127 pixels and a scroll bar further right, the canvas's frame with the
# design: a button and a list box in its upper left.
menu_bar=${ZRN_E2E_MENU_BAR:-18}
toolbox_top=$(( menu_bar + 24 ))
# The Button tool stands at 1045, 985 twips in the toolbox, which is 120
# twips from the strip's edge; aim at its middle.
xdotool mousemove --window "$window" $(( 8 + 69 + 14 )) $(( toolbox_top + 65 + 14 )) click 1
sleep 0.3
# Drag a rectangle on an empty part of the canvas, below the list box.
canvas_x=$(( 127 + 15 + 190 ))
canvas_y=$(( toolbox_top + 210 ))
xdotool mousemove --window "$window" "$canvas_x" "$canvas_y" mousedown 1
for step in 1 2 3 4 5; do
  xdotool mousemove --window "$window" $(( canvas_x + step * 12 )) $(( canvas_y + step * 5 ))
  sleep 0.05
done
xdotool mouseup 1
sleep 0.3
xdotool key --clearmodifiers ctrl+s
sleep 0.5
check "the drawn button reaches the saved design" 'grep -q "^button/2/" "$work/design/form.zrn"'
check "and the saved program" 'grep -q "^button  #main.button2, \"Button2\", \[button2.click\], UL, " "$work/design/form.bas"'

# File > Exit through the keyboard: Alt+F opens the File menu, X is Exit.
xdotool key --clearmodifiers alt+f
sleep 0.3
xdotool key x
for _ in $(seq 50); do kill -0 "$app_pid" 2> /dev/null || break; sleep 0.1; done
check "File > Exit ends the program" '! kill -0 "$app_pid" 2> /dev/null'
wait "$app_pid" 2> /dev/null
check "it ends cleanly" '[ $? -eq 0 ]'
app_pid=""

if [ $fail -ne 0 ]; then
  echo "--- designer output"; cat "$work/zrn.log"
fi
exit $fail
