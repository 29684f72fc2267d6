#!/usr/bin/env bash
# End to end: File > Import Program in the real designer under Xvfb. Ctrl+I
# asks for a program, its path is typed into the file dialog, the import
# report is closed with Enter, and Ctrl+S saves the design under a new name
# typed into the save dialog. The program read stays byte for byte as it was.
set -u
ZRN_BINARY=${1:?usage: import_test.sh path/to/ZRN data-folder}
DATA=${2:?usage: import_test.sh path/to/ZRN data-folder}

source "$(dirname "$0")/e2e_session.sh"
recovery="$work/data/ZRN/LB Brolan/recovery"

# A hand-written program as Liberty BASIC's own editor saves it (CRLF), with
# one line the designer cannot take over.
program="$work/design/inventory.bas"
printf '%s\r\n' \
  "' Stock list" \
  "    nomainwin" \
  "    WindowWidth = 400 : WindowHeight = 260" \
  "    statictext #inv.lbl, \"Item:\", 10, 12, 50, 20" \
  "    textbox #inv.item, 64, 10, 200, 24" \
  "    button #inv.add, \"Add\", [add], UL, 280, 10, 90, 26" \
  "    stylebits #inv.item, _ES_UPPERCASE, 0, 0, 0" \
  "    open \"Stock\" for window as #inv" \
  "    wait" > "$program"
cp "$program" "$work/original.bas"

start_designer
window=$(find_window "LB Brolan v1.0 - Untitled")
[ -n "$window" ] || { echo "FAIL the designer did not start"; designer_output; exit 1; }

focus_window "$window"
xdotool key --clearmodifiers ctrl+i
chooser=$(find_window "^Open$")
check "Ctrl+I asks for the program" 'focus_window "$chooser"'
xdotool type --delay 10 "$program"
xdotool key Return
report=$(find_window "^Import Report$")
check "the report of what was not taken over shows" 'focus_window "$report"'
xdotool key Return
check "the report closes with Enter" 'eventually "! xdotool search --onlyvisible --name \"^Import Report$\" > /dev/null 2>&1"'
check "the imported design is Untitled and not saved" \
  '[ -n "$(find_window "LB Brolan v1.0 - Untitled\*")" ]'
check "so a recovery copy keeps it" 'eventually "grep -qs \"^button/1/\" \"$recovery\"/*.recovery"'

focus_window "$window"
xdotool key --clearmodifiers ctrl+s
saver=$(find_window "^Save As$")
check "the first Ctrl+S asks where to save" 'focus_window "$saver"'
xdotool type --delay 10 "$work/design/stock"
xdotool key Return
check "and names the window after the saved design" '[ -n "$(find_window "LB Brolan v1.0 - stock.zrn")" ]'
check "the saved design holds the imported controls" \
  'grep -q "^button/1/" "$work/design/stock.zrn" && grep -q "^textbox/1/" "$work/design/stock.zrn"'
check "the saved program has the window's caption and controls, named as the program named them" \
  'grep -q "^Open \"Stock\" for window as #inv" "$work/design/stock.bas" &&
   grep -q "^button  #inv.add, \"Add\", \[add.click\], UL, 280, 10, 90, 26" "$work/design/stock.bas"'
check "the imported program is untouched" 'cmp -s "$program" "$work/original.bas"'
check "no other file was written beside it" \
  '[ "$(ls "$work/design" | sort | tr "\n" " ")" = "form.zrn inventory.bas stock.bas stock.zrn " ]'
check "saving took the recovery copy away" 'eventually "! ls \"$recovery\"/*.recovery > /dev/null 2>&1"'

focus_window "$window"
exit_by_file_menu "File > Exit ends the program without a question"
app_pids=()
finish
