#!/usr/bin/env bash
# End to end: the real designer under Xvfb, driven with xdotool. It opens a
# design from the command line, saves it with Ctrl+S, draws a button with
# the mouse, saves again, previews the window and quits through File > Exit.
set -u
ZRN_BINARY=${1:?usage: e2e_test.sh path/to/ZRN data-folder}
DATA=${2:?usage: e2e_test.sh path/to/ZRN data-folder}

source "$(dirname "$0")/e2e_session.sh"

start_designer "$work/design/form.zrn"
window=$(find_window "LB Brolan v1.0 - form.zrn")
check "the designer opens the design named on the command line" '[ -n "$window" ]'
[ -n "$window" ] || { designer_output; exit 1; }

focus_window "$window"
xdotool key --clearmodifiers ctrl+s
check "Ctrl+S saves and keeps the design's name in the title" '[ -n "$(find_window "LB Brolan v1.0 - form.zrn")" ]'
without_date() { sed '2d' "$1"; }
# The title read the same before the save: wait for the program it writes.
check "the saved program is the expected one" \
  'eventually "[ -f \"\$work/design/form.bas\" ]" && cmp -s <(without_date "$work/design/form.bas") <(without_date "$DATA/fuller.bas")'
check "the design file is written back unchanged" 'cmp -s "$work/design/form.zrn" "$DATA/fuller.zrn"'

draw_button "$window" 0
xdotool key --clearmodifiers ctrl+s
check "the drawn button reaches the saved design" \
  'eventually "grep -q \"^button/2/\" \"$work/design/form.zrn\""'
check "and the saved program" 'grep -q "^button  #main.button2, \"Button2\", \[button2.click\], UL, " "$work/design/form.bas"'

# The new button is selected and holds the focus: Shift+Del deletes it.
xdotool key --clearmodifiers shift+Delete
xdotool key --clearmodifiers ctrl+s
check "Shift+Del deletes the selected control" \
  'eventually "! grep -q \"^button/2/\" \"$work/design/form.zrn\""'
check "and nothing else" 'grep -q "^button/1/" "$work/design/form.zrn"'

# Ctrl+R previews the designed window (its caption is the design's); Escape
# ends the preview.
xdotool key --clearmodifiers ctrl+r
preview=$(find_window "^Untitled$")
check "Ctrl+R previews the designed window" 'focus_window "$preview"'
xdotool key --clearmodifiers Escape
check "Escape ends the preview" 'eventually "! xdotool search --onlyvisible --name \"^Untitled$\" > /dev/null 2>&1"'
focus_window "$window"

exit_by_file_menu "File > Exit ends the program"
wait "$app_pid" 2> /dev/null
check "it ends cleanly" '[ $? -eq 0 ]'
app_pids=()
finish
