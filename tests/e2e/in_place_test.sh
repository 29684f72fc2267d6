#!/usr/bin/env bash
# End to end: a hand-written program opened in place from the command line
# in the real designer under Xvfb. Its controls are moved (a click, Ctrl+A,
# Right), one is deleted and a button added with the keyboard, one renamed in
# the property panel and a popup menu added in its editor, and Ctrl+S writes
# only those changes into the program (the renamed button's branch label
# with it), keeping the original as paint.bas~. Then the program is changed behind the designer's back: Save
# writes nothing, and No to the offer to reload keeps the design.
set -u
ZRN_BINARY=${1:?usage: in_place_test.sh path/to/ZRN data-folder}
DATA=${2:?usage: in_place_test.sh path/to/ZRN data-folder}

source "$(dirname "$0")/e2e_session.sh"

# CR LF lines, indented, a comment, a handler and a Windows-1252 byte.
program="$work/design/paint.bas"
lines=(
  "' Paint, caf$(printf '\351')"
  "nomainwin"
  "WindowWidth = 300 : WindowHeight = 200"
  "    button #w.ok, \"OK\", [ok], UL, 10, 10, 60, 25"
  "    statictext #w.note, \"Note\", 10, 60, 80, 20 ' goes"
  "    open \"Paint\" for window as #w"
  "    wait"
  "[ok]"
  "    close #w : end"
)
printf '%s\r\n' "${lines[@]}" > "$program"
cp "$program" "$work/original.bas"

start_designer "$program"
window=$(find_window "LB Brolan v1.0 - paint.bas #w")
[ -n "$window" ] || { echo "FAIL the program did not open in place"; designer_output; exit 1; }
focus_window "$window"

# The canvas's client area starts 182 pixels right of the window's edge
# and under the menu bar, the two toolbar rows and the frame's title.
canvas_x=182
canvas_y=$(( menu_bar + 73 ))
xdotool mousemove --window "$window" $(( canvas_x + 30 )) $(( canvas_y + 20 )) click 1
xdotool key --clearmodifiers ctrl+a Right
xdotool mousemove --window "$window" $(( canvas_x + 30 )) $(( canvas_y + 68 )) click 1
xdotool key Delete
# Alt+Return gives the property panel's first field the keyboard; nine
# Shift+Tabs back is the toolbox's Button tool, which Space chooses; Enter
# places the button and F2 types its caption.
xdotool key --clearmodifiers alt+Return
for _ in $(seq 9); do xdotool key shift+Tab; done
xdotool key space Return F2
xdotool type --delay 10 "New"
xdotool key Return
# OK renamed in the Control Name field, which Alt+Return gives the keyboard.
xdotool mousemove --window "$window" $(( canvas_x + 31 )) $(( canvas_y + 20 )) click 1
xdotool key --clearmodifiers alt+Return ctrl+a
xdotool type --delay 10 "accept"
xdotool key Return
# A popup menu with one item, from the canvas's context menu.
xdotool mousemove --window "$window" $(( canvas_x + 250 )) $(( canvas_y + 150 )) click 3
xdotool key u
editor=$(find_window "^PopUp Menu Editor$")
check "the popup menu editor opens" '[ -n "$editor" ]'
focus_window "$editor"
xdotool mousemove --window "$editor" 200 30 click 1
xdotool type --delay 10 "&Copy"
xdotool mousemove --window "$editor" 172 66 click 1
xdotool mousemove --window "$editor" 253 288 click 1
check "the popup menu editor closes" 'eventually "! xdotool search --onlyvisible --name \"^PopUp Menu Editor$\" > /dev/null 2>&1"'
focus_window "$window"
check "the title marks the program changed" '[ -n "$(find_window "LB Brolan v1.0 - paint.bas #w\*")" ]'
xdotool key --clearmodifiers ctrl+s
check "Ctrl+S saves without a question" '[ -n "$(find_window "LB Brolan v1.0 - paint.bas #w$")" ]'

expected=(
  "' Paint, caf$(printf '\351')"
  "nomainwin"
  "WindowWidth = 300 : WindowHeight = 200"
  "    button #w.accept, \"OK\", [accept], UL, 11, 10, 60, 25"
  "NEW BUTTON"
  "    open \"Paint\" for window as #w"
  "    #w \"when rightButtonUp [popupMenu]\""
  "    wait"
  "[accept]"
  "    close #w : end"
  ""
  "[popupMenu]"
  "popupmenu \"&Copy\", [Copyclick]"
  "Wait"
  ""
  "[Copyclick]"
  "'Place your code here"
  "Wait"
  ""
  "[button2.click]"
  "'Place your code here"
  "Wait"
)
printf '%s\r\n' "${expected[@]}" > "$work/expected.bas"
# The new button's place is where Enter put it: any numbers.
new_button='^    button #w\.button2, "New", \[button2\.click\], UL, -?[0-9]+, -?[0-9]+, [0-9]+, [0-9]+\r$'
check "the new button is written in the program's style after the last control" \
  '[ "$(sed -E "s/$new_button/NEW BUTTON\r/" "$program" | sed -n 5p | tr -d "\r")" = "NEW BUTTON" ]'
check "only the edited statements changed, the rest byte for byte" \
  'sed -E "s/$new_button/NEW BUTTON\r/" "$program" | cmp -s - "$work/expected.bas"'
check "the original is kept beside it" 'cmp -s "$program~" "$work/original.bas"'

# Changed behind the designer's back.
printf '%s\r\n' "' edited elsewhere" >> "$program"
cp "$program" "$work/elsewhere.bas"
focus_window "$window"
xdotool key Right
xdotool key --clearmodifiers ctrl+s
box=$(find_window "^ ZRN$")
check "Save stops with a message" 'focus_window "$box"'
xdotool key --clearmodifiers alt+n
check "the message closes with No" 'eventually "! xdotool search --onlyvisible --name \"^ ZRN$\" > /dev/null 2>&1"'
check "nothing was written" 'cmp -s "$program" "$work/elsewhere.bas"'
check "the design stays changed" '[ -n "$(find_window "LB Brolan v1.0 - paint.bas #w\*")" ]'

focus_window "$window"
xdotool key --clearmodifiers alt+f
xdotool key x
check "File > Exit ends the program" 'eventually "! kill -0 $app_pid 2> /dev/null"'
app_pids=()

if [ $fail -ne 0 ]; then
  echo "--- designer output"; designer_output
  echo "--- program"; cat -A "$program"
fi
exit $fail
