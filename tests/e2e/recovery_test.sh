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

source "$(dirname "$0")/e2e_session.sh"
recovery="$work/data/ZRN/LB Brolan/recovery"
copies() { ls "$recovery"/*.recovery 2> /dev/null | wc -l; }
copies_hold() { grep -qs "$1" "$recovery"/*.recovery; }

# File > Exit through the keyboard.
exit_designer() {
  focus_window "$1"
  xdotool key --clearmodifiers alt+f
  xdotool key x
}

start_designer "$work/design/form.zrn"
window=$(find_window "LB Brolan v1.0 - form.zrn")
[ -n "$window" ] || { echo "FAIL the designer did not start"; designer_output; exit 1; }
draw_button "$window" 0
check "a recovery copy with the drawn button appears" 'eventually "copies_hold \"^button/2/\""'
kill -9 "${app_pids[0]}"
wait "${app_pids[0]}" 2> /dev/null
check "the killed designer left its copy" '[ "$(copies)" -eq 1 ]'

start_designer "$work/design/form.zrn"
box=$(find_window "^ ZRN$")
check "the next start offers the copy" 'focus_window "$box"'
xdotool key r
window=$(find_window "LB Brolan v1.0 - form.zrn")
check "Recover shows the design under its own name" '[ -n "$window" ]'
check "the design file is untouched until a save" 'cmp -s "$work/design/form.zrn" "$DATA/fuller.zrn"'
focus_window "$window"
xdotool key --clearmodifiers ctrl+s
check "Ctrl+S saves the recovered button into the design file" \
  'eventually "grep -q \"^button/2/\" \"$work/design/form.zrn\""'
check "and into the program" 'grep -q "^button  #main.button2, " "$work/design/form.bas"'
check "the save removes the copy" 'eventually "[ \$(copies) -eq 0 ]"'

# Another edit: the running designer keeps a copy of its own again.
draw_button "$window" 40
check "a later edit is kept in a new copy" 'eventually "copies_hold \"^button/3/\""'
start_designer
second=$(find_window "LB Brolan v1.0 - Untitled")
check "a second designer starts with no offer while the first runs" '[ -n "$second" ]'
exit_designer "$second"
check "the second ends cleanly" 'eventually "! kill -0 ${app_pids[2]} 2> /dev/null" && wait "${app_pids[2]}"'
check "and leaves the first one's copy" '[ "$(copies)" -eq 1 ] && copies_hold "^button/3/"'
exit_designer "$window"
check "the first ends cleanly" 'eventually "! kill -0 ${app_pids[1]} 2> /dev/null" && wait "${app_pids[1]}"'
check "no copy is left after clean exits" '[ "$(copies)" -eq 0 ]'

finish
