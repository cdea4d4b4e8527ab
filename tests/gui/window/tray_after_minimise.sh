#!/usr/bin/env bash
# The window comes back from the notification area after the player has once minimised it, under
# a real window manager (openbox): minimised with the title strip's button and restored by the
# window manager, then sent to the notification area, it must come back as a window (not as an
# icon on the taskbar) both by a double click on the icon and when the notification area goes
# away.
# Usage: tray_after_minimise.sh <path to sv>
set -uo pipefail
sv=$1
here=$(cd "$(dirname "$0")" && pwd)
for tool in Xvfb openbox trayer xdotool xwininfo; do
    command -v "$tool" >/dev/null || "$here/../../../scripts/deps.sh" || exit 1
done

tmp=$(mktemp -d)
# shellcheck source=../../support/virtual_display.sh
source "$here/../../support/virtual_display.sh"
export XDG_CONFIG_HOME="$tmp/config" XDG_DATA_HOME="$tmp/data" XDG_RUNTIME_DIR="$tmp/run"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"

openbox --config-file /dev/null >"$tmp/openbox.log" 2>&1 &
pids+=($!)
start_area() {
    trayer --edge top --align right --widthtype request --height 24 --heighttype pixel \
           --transparent false --expand true >"$tmp/trayer.log" 2>&1 &
    trayer_pid=$!
    pids+=($trayer_pid)
    eventually panel_id || fail "trayer did not start"
}
panel_id() { panel=$(xdotool search --name '^panel$' 2>/dev/null | head -1); [ -n "$panel" ]; }
map_state() { xwininfo -id "$1" 2>/dev/null | awk '/Map State:/ {print $3}'; }
is_mapped() { [ "$(map_state "$win")" = IsViewable ]; }
is_unmapped() { [ "$(map_state "$win")" = IsUnMapped ]; }
docked_icon() {
    icon=$(xwininfo -tree -id "$panel" | grep -E '^ {8}0x' | awk '{print $1; exit}')
    [ -n "$icon" ]
}
main_window() {
    win=$(xdotool search --onlyvisible --name '^Sudoku Voltane$' 2>/dev/null | head -1)
    [ -n "$win" ]
}
# On the window's title strip: the notification button at 671,2 and the minimise button at
# 696,2 (each 20 x 22).
press_notification_button() { xdotool mousemove --window "$win" 681 13 click 1; }
press_minimise_button() { xdotool mousemove --window "$win" 706 13 click 1; }
# Minimised by the game's own button, then restored by the window manager (as a taskbar would).
minimise_and_restore() {
    press_minimise_button
    eventually is_unmapped || fail "the minimise button left the window $(map_state "$win")"
    xdotool windowactivate "$win" 2>/dev/null
    eventually is_mapped || fail "the window manager did not restore the window"
}
send_away() {
    press_notification_button
    eventually is_unmapped || fail "the notification button left the window $(map_state "$win")"
    eventually docked_icon || fail "no icon docked in the notification area"
}

start_area
"$sv" >"$tmp/sv.log" 2>&1 &
pids+=($!)
eventually main_window || fail "the game window did not appear"

minimise_and_restore
send_away
eval "$(xdotool getwindowgeometry --shell "$icon")"
xdotool mousemove $((X + WIDTH / 2)) $((Y + HEIGHT / 2)) click --repeat 2 --delay 100 1
eventually is_mapped || fail "a double click on the icon left the window $(map_state "$win")"

minimise_and_restore
send_away
kill "$trayer_pid"
wait "$trayer_pid" 2>/dev/null
eventually is_mapped || fail "the lost notification area left the window $(map_state "$win")"
echo "PASS"
