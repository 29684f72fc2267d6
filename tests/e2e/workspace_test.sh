#!/usr/bin/env bash
# End to end: a design built, named, arranged and saved with the keyboard
# alone (a tool chosen with Space, Enter to place its control, F2 to name
# it, the arrow keys and Ctrl+Tab to arrange, Ctrl+Shift+S to save it under
# a new name), then the canvas's context menus (Cut on a control, Paste on
# the window) and a caption edited in place after a double-click.
set -u
ZRN_BINARY=${1:?usage: workspace_test.sh path/to/ZRN data-folder}
DATA=${2:?usage: workspace_test.sh path/to/ZRN data-folder}

source "$(dirname "$0")/e2e_session.sh"
program="$work/design/signin.bas"

start_designer
window=$(find_window "LB Brolan v1.0 - Untitled")
[ -n "$window" ] || { echo "FAIL the designer did not start"; designer_output; exit 1; }
focus_window "$window"

# Alt+Return gives the property panel's first field the keyboard; Shift+Tab
# goes back through the toolbox's tools, the last (PopUp Menu) first: nine
# steps to Button, eight to CheckBox. Space chooses the tool and hands the
# keyboard to the canvas, where Enter places the control.
choose_tool() {  # steps back from the first field
  xdotool key --clearmodifiers alt+Return
  for _ in $(seq "$1"); do xdotool key shift+Tab; done
  xdotool key space
}
choose_tool 9
xdotool key Return F2
xdotool type --delay 10 "Save"
xdotool key Return Right Right Right
choose_tool 8
xdotool key Return F2
xdotool type --delay 10 "Remember me"
# Ctrl+Tab selects the next control in the order (the button again, after
# the check box) and Down moves it a pixel; Escape leaves the window in the
# panel, whose Text field (a Tab after the first) takes its caption.
xdotool key Return ctrl+Tab Down Escape
xdotool key --clearmodifiers alt+Return Tab ctrl+a
xdotool type --delay 10 "Sign in"
xdotool key --clearmodifiers ctrl+shift+s
saver=$(find_window "^Save As$")
check "Ctrl+Shift+S asks for a name" 'focus_window "$saver"'
xdotool type --delay 10 "$work/design/signin"
xdotool key Return
check "the document takes the new name" '[ -n "$(find_window "LB Brolan v1.0 - signin.zrn")" ]'
check "the program has the button placed, named and moved by the keyboard" \
  'grep -q "^button  #main.button1, \"Save\", \[button1.click\], UL, 11, 9, 75, 25" "$program"'
check "and the check box below it" \
  'grep -q "^checkbox  #main.checkbox1, \"Remember me\", \[checkbox1.click\], \[checkbox1.reset\], 11, 41, 100, 20" "$program"'
check "and the window's caption" 'grep -q "^Open \"Sign in\" for window as #main" "$program"'
check "the design file was written beside it" 'grep -q "^checkbox/1/" "$work/design/signin.zrn"'

# The canvas's client area starts 182 pixels right of the window's edge
# and under the menu bar, the two toolbar rows and the frame's title.
canvas_x=182
canvas_y=$(( menu_bar + 73 ))
focus_window "$window"
xdotool mousemove --window "$window" $(( canvas_x + 60 )) $(( canvas_y + 51 )) click 3
xdotool key t
xdotool key --clearmodifiers ctrl+s
check "Cut from the check box's context menu takes it away" \
  'eventually "! grep -q \"#main.checkbox1\" \"$program\""'
# "&Paste" and "&Preview Window" share their key: P marks Paste, Enter runs it.
xdotool mousemove --window "$window" $(( canvas_x + 220 )) $(( canvas_y + 160 )) click 3
xdotool key p Return
xdotool key --clearmodifiers ctrl+s
check "Paste from the window's context menu brings it back" \
  'eventually "grep -q \"^checkbox  #main.checkbox1, \\\"Remember me\\\"\" \"$program\""'

xdotool mousemove --window "$window" $(( canvas_x + 48 )) $(( canvas_y + 21 )) click --repeat 2 --delay 80 1
xdotool type --delay 10 "Go"
xdotool key Return
xdotool key --clearmodifiers ctrl+s
check "a double-click edits the button's caption on the canvas" \
  'eventually "grep -q \"^button  #main.button1, \\\"Go\\\", \[button1.click\], UL, 11, 9, 75, 25\" \"$program\""'

exit_by_file_menu "File > Exit ends the program"
app_pids=()
finish
