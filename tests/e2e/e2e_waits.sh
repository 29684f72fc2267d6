# Sourced by the end-to-end tests: every step waits for the window or file
# it needs, never a fixed time, up to a minute (ZRN_E2E_WAIT_LIMIT seconds):
# a sanitized build on a machine busy with parallel tests may take that long
# to show a window.
wait_limit=${ZRN_E2E_WAIT_LIMIT:-60}

# Waits until the command given as text succeeds.
eventually() {
  local deadline=$(( SECONDS + wait_limit ))
  until eval "$1"; do
    [ $SECONDS -ge $deadline ] && return 1
    sleep 0.1
  done
}

# The first visible window whose title matches, once it shows. A search
# fails when a window closes while it runs (a dialog just answered), so it
# is tried again rather than kept waiting with --sync.
find_window() {
  local title=$1 found=""
  eventually 'found=$(xdotool search --onlyvisible --name "$title" 2> /dev/null | head -n 1); [ -n "$found" ]'
  echo "$found"
}

# Gives a window the keyboard focus and waits until the server says it has
# it: keys typed before would land in whichever window had it before.
focus_window() {
  [ -n "$1" ] || return 1
  timeout "$wait_limit" xdotool windowfocus --sync "$1" 2> /dev/null
  eventually "[ \"\$(xdotool getwindowfocus 2> /dev/null)\" = \"$1\" ]"
}

# Runs a command in the background, its output appended to the log given;
# started_pid is its process id. Should it end at once because it could not
# connect to the X server (seen under CI's load, though the servers run with
# -noreset), it is started again, once, and the log says so.
start_until_connected() {
  local log=$1 attempt; shift
  for attempt in 1 2; do
    local before
    before=$( { wc -c < "$log"; } 2> /dev/null || echo 0)
    "$@" >> "$log" 2>&1 &
    started_pid=$!
    eventually "! kill -0 $started_pid 2> /dev/null || xdotool search --pid $started_pid > /dev/null 2>&1"
    kill -0 "$started_pid" 2> /dev/null && return 0
    tail -c +$(( before + 1 )) "$log" | grep -q "could not connect to display" || return 0
    echo "note: it could not connect to the display; started again" >> "$log"
  done
}
