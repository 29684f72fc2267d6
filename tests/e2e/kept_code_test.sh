#!/usr/bin/env bash
# End to end: a programmer writes code into a generated program, reopens the
# design in the real designer under Xvfb, draws a button and saves; every
# line written is still in the program, and so is the new button.
set -u
ZRN_BINARY=${1:?usage: kept_code_test.sh path/to/ZRN path/to/zrn-gen data-folder}
ZRN_GEN=${2:?usage: kept_code_test.sh path/to/ZRN path/to/zrn-gen data-folder}
DATA=${3:?usage: kept_code_test.sh path/to/ZRN path/to/zrn-gen data-folder}

source "$(dirname "$0")/e2e_session.sh"

program=$work/design/form.bas
"$ZRN_GEN" -o "$program" "$work/design/form.zrn"
# The programmer's edits, as an editor leaves them: CR LF lines.
sed -i -e '/^\[button1.click\]\r$/{n;s/.*/    name$ = "World"\r\n    notice "Hello " + name$\r/}' \
       -e '/^\[Exitclick\]\r$/{n;N;s/.*/    goto [quit]\r/}' \
       -e 's/^#main "trapclose \[quit\]"\r$/&\n#main.listbox1 "reload"\r/' "$program"
printf 'function Twice(n)\r\n    Twice = n * 2\r\nend function\r\n' >> "$program"
edited_lines=(
  '    name$ = "World"' '    notice "Hello " + name$' '    goto [quit]' '#main.listbox1 "reload"'
  'function Twice(n)' '    Twice = n * 2' 'end function'
)

start_designer "$work/design/form.zrn"
window=$(find_window "LB Brolan v1.0 - form.zrn")
check "the designer opens the design" '[ -n "$window" ]'
[ -n "$window" ] || { designer_output; exit 1; }
focus_window "$window"

draw_button "$window" 0
xdotool key --clearmodifiers ctrl+s
check "the save writes the new button's design" \
  'eventually "grep -q \"^button/2/\" \"$work/design/form.zrn\""'
check "and its statement" 'grep -q "^button  #main.button2, \"Button2\", \[button2.click\], UL, " "$program"'
check "and its section" 'grep -A2 -F "[button2.click]" "$program" | grep -q "^Wait"'
for line in "${edited_lines[@]}"; do
  check "the programmer's line stays: $line" 'grep -q -x -F "$line"$'"'"'\r'"'"' "$program"'
done
check "the removed line stays removed" '[ "$(grep -A1 -F "[Exitclick]" "$program" | tail -n 1)" = $'"'"'    goto [quit]\r'"'"' ]'
check "no box was shown" '[ "$(xdotool search --onlyvisible --name " ZRN" 2> /dev/null | wc -l)" = 0 ]'

exit_by_file_menu "File > Exit ends the program"
app_pids=()

if [ $fail -ne 0 ]; then
  echo "--- designer output"; designer_output
  echo "--- program"; cat "$program"
fi
exit $fail
