#!/usr/bin/env bash
# Screenshots of the real designer under Xvfb: the designer with the sample
# design (docs/sample.zrn), a control selected and the code view open, and
# the preview of the designed window after a click on its Order button.
# The README shows the pictures this writes to docs/; the end-to-end test
# runs this same script into a folder of its own, so that the pictures
# cannot drift from the program.
#
#   bash scripts/screenshots.sh [OUT_DIR [ZRN_BINARY]]
set -u
root=$(cd "$(dirname "$0")/.." && pwd)
out=${1:-$root/docs}
binary=${2:-$root/build/ZRN}

for tool in Xvfb xdotool import; do
  command -v "$tool" > /dev/null || { echo "FAIL $tool is not installed (scripts/deps.sh)"; exit 1; }
done
[ -x "$binary" ] || { echo "FAIL no designer at $binary (build it first)"; exit 1; }
mkdir -p "$out"

work=$(mktemp -d)
server_pid=""
app_pid=""
cleanup() {
  [ -n "$app_pid" ] && kill "$app_pid" 2> /dev/null
  [ -n "$server_pid" ] && kill "$server_pid" 2> /dev/null
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL $1"; [ -f "$work/zrn.log" ] && cat "$work/zrn.log"; exit 1; }
# Waits up to ten seconds for a condition.
eventually() {
  for _ in $(seq 100); do eval "$1" && return 0; sleep 0.1; done
  return 1
}

# A program folder of its own (settings that ask nothing), a settings store
# that places the main window on the whole screen, and the sample design.
mkdir -p "$work/program" "$work/config/ZRN" "$work/data" "$work/design"
cp "$binary" "$work/program/ZRN"
printf '\r\n 0 \r\n' > "$work/program/program.dat"
cat > "$work/config/ZRN/LB Brolan.conf" << 'CONF'
[Settings]
MainLeft=0
MainTop=0
MainWidth=19200
MainHeight=11250
CONF
cp "$root/docs/sample.zrn" "$work/design/sample.zrn"

exec 3> "$work/display"
Xvfb -displayfd 3 -screen 0 1280x750x24 -nolisten tcp > "$work/xvfb.log" 2>&1 &
server_pid=$!
exec 3>&-
eventually '[ -s "$work/display" ]' || fail "Xvfb did not start"
export DISPLAY=":$(head -n 1 "$work/display")" XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data
eventually 'xdotool getmouselocation > /dev/null 2>&1' || fail "no display"

"$work/program/ZRN" "$work/design/sample.zrn" > "$work/zrn.log" 2>&1 &
app_pid=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --name "LB Brolan v1.0 - sample.zrn" | head -n 1)
[ -n "$window" ] || fail "the designer did not open the sample design"
xdotool windowfocus --sync "$window" 2> /dev/null

# F7 opens the code view; a click on the Order button on the canvas selects
# it, and the code view shows its statement and handler.
xdotool key --clearmodifiers F7
sleep 1
# The Order button stands at 5250, 700 twips on the canvas (350 of them the
# menu strip); the canvas's frame lies 167 + 15 pixels right of the
# window's edge, its client area under the menu bar, the toolbar (24) and
# the frame's 22-pixel title.
menu_bar=${ZRN_E2E_MENU_BAR:-18}
xdotool mousemove --window "$window" $(( 182 + 5250 / 15 + 20 )) $(( menu_bar + 24 + 22 + 700 / 15 + 10 )) click 1
sleep 1
import -window root "$out/designer.png" || fail "no screenshot of the designer"

# Ctrl+R previews the designed window; a click on its Order button shows the
# handler it would run.
xdotool key --clearmodifiers ctrl+r
preview=$(timeout 10 xdotool search --sync --onlyvisible --name "^Order form$" | head -n 1)
[ -n "$preview" ] || fail "the preview did not open"
sleep 0.5
# There the button stands below the menu bar, without the strip's 23 pixels.
xdotool mousemove --window "$preview" $(( 5250 / 15 + 20 )) $(( menu_bar + 700 / 15 - 23 + 10 )) click 1
sleep 0.5
import -window "$preview" "$out/preview.png" || fail "no screenshot of the preview"
xdotool key --clearmodifiers Escape
eventually '! xdotool search --onlyvisible --name "^Order form$" > /dev/null 2>&1' || fail "Escape did not close the preview"

cmp -s "$work/design/sample.zrn" "$root/docs/sample.zrn" || fail "the sample design changed"
echo "ok   screenshots in $out"
