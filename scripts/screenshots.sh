#!/usr/bin/env bash
# Screenshots of the real designer under Xvfb: the first window of a first
# start, the designer with the sample design (docs/sample.zrn), a control
# selected and the code view open, the context menu of that control, and the
# preview of the designed window after a click on its Order button.
# The README shows the pictures this writes to docs/. Each picture is taken
# once the screen has changed after the step and then holds still.
#
#   bash scripts/screenshots.sh [OUT_DIR [ZRN_BINARY]]
set -u
root=$(cd "$(dirname "$0")/.." && pwd)
out=${1:-$root/docs}
ZRN_BINARY=${2:-$root/build/ZRN}
DATA=$root/tests/core/data

command -v import > /dev/null || { echo "FAIL import is not installed (scripts/deps.sh)"; exit 1; }
[ -x "$ZRN_BINARY" ] || { echo "FAIL no designer at $ZRN_BINARY (build it first)"; exit 1; }
mkdir -p "$out"

# The end-to-end tests' session: a work folder, a program folder of its own
# (settings that ask nothing), a settings store of its own and an X display
# of its own, here of 1280 x 1024 pixels.
ZRN_E2E_SCREEN=1280x1024x24
source "$root/tests/e2e/e2e_session.sh"
give_up() { echo "FAIL $1"; designer_output; exit 1; }

# A checksum of what the screen shows, above the status bar's clock of a
# window on the whole 1280 x 750 pixels the pictures show.
screen_sum() { import -window root -crop 1280x715+0+0 rgb:- 2> /dev/null | md5sum; }
# Waits until the screen differs from the checksum given, then until two
# looks in a row agree: the step's repaint has ended.
settle_after() {
  local first=$1 last now
  eventually '[ "$(screen_sum)" != "$first" ]' || return 1
  last=$(screen_sum)
  eventually 'now=$(screen_sum); [ "$now" = "$last" ] || { last=$now; false; }'
}

# A settings store that places the main window on the whole screen, and the
# sample design.
mkdir -p "$work/config/ZRN"
cat > "$work/config/ZRN/LB Brolan.conf" << 'CONF'
[Settings]
MainLeft=0
MainTop=0
MainWidth=19200
MainHeight=11250
CONF
cp "$root/docs/sample.zrn" "$work/design/sample.zrn"

# The first start, with no placement kept: the window the designer chooses
# for the start-up design.
before=$(screen_sum)
XDG_CONFIG_HOME=$work/first start_designer
window=$(find_window "LB Brolan v1.0 - Untitled")
focus_window "$window" && settle_after "$before" || give_up "the designer did not start"
import -window "$window" "$out/first-window.png" || give_up "no screenshot of the first window"
kill "$app_pid"
eventually "! kill -0 $app_pid 2> /dev/null" || give_up "the first designer did not end"

before=$(screen_sum)
start_designer "$work/design/sample.zrn"
window=$(find_window "LB Brolan v1.0 - sample.zrn")
focus_window "$window" && settle_after "$before" || give_up "the designer did not open the sample design"

# F7 opens the code view; a click on the Order button on the canvas selects
# it, and the code view shows its statement and handler.
before=$(screen_sum)
xdotool key --clearmodifiers F7
settle_after "$before" || give_up "F7 did not open the code view"
# The Order button stands at 5250, 700 twips on the canvas (350 of them the
# menu strip); the canvas's frame lies 167 + 15 pixels right of the
# window's edge, its client area under the menu bar, the two toolbar rows
# (24 each) and the frame's 22-pixel title.
menu_bar=${ZRN_E2E_MENU_BAR:-18}
before=$(screen_sum)
xdotool mousemove --window "$window" $(( 182 + 5250 / 15 + 20 )) $(( menu_bar + 48 + 22 + 700 / 15 + 10 )) click 1
settle_after "$before" || give_up "the click did not select the Order button"
import -window root -crop 1280x750+0+0 +repage "$out/designer.png" || give_up "no screenshot of the designer"
# The picture shows the Order button selected: two opposite corner handles
# in the handles' blue.
handle_at() { [ "$(convert "$out/designer.png" -format "%[pixel:p{$1}]" info:)" = "srgb(48,140,198)" ]; }
handle_at 530,132 && handle_at 659,171 || give_up "the picture does not show the Order button selected"

# A right-click on the Order button opens its context menu.
before=$(screen_sum)
xdotool mousemove --window "$window" $(( 182 + 5250 / 15 + 20 )) $(( menu_bar + 48 + 22 + 700 / 15 + 10 )) click 3
settle_after "$before" || give_up "the right-click showed no context menu"
import -window root -crop 1280x750+0+0 +repage "$out/context-menu.png" || give_up "no screenshot of the context menu"
before=$(screen_sum)
xdotool key --clearmodifiers Escape
settle_after "$before" || give_up "Escape did not close the context menu"

# Ctrl+R previews the designed window; a click on its Order button shows the
# handler it would run.
before=$(screen_sum)
xdotool key --clearmodifiers ctrl+r
preview=$(find_window "^Order form$")
[ -n "$preview" ] && settle_after "$before" || give_up "the preview did not open"
# There the button stands below the menu bar, without the strip's 23 pixels.
before=$(screen_sum)
xdotool mousemove --window "$preview" $(( 5250 / 15 + 20 )) $(( menu_bar + 700 / 15 - 23 + 10 )) click 1
settle_after "$before" || give_up "the click in the preview showed no handler"
import -window "$preview" "$out/preview.png" || give_up "no screenshot of the preview"
xdotool key --clearmodifiers Escape
eventually '! xdotool search --onlyvisible --name "^Order form$" > /dev/null 2>&1' || give_up "Escape did not close the preview"

cmp -s "$work/design/sample.zrn" "$root/docs/sample.zrn" || give_up "the sample design changed"
echo "ok   screenshots in $out"
