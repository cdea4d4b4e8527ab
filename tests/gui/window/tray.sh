#!/usr/bin/env bash
# The notification-area icon on a real X display with a real notification area (trayer): the
# notification button hides the window and docks the icon, a double click on the icon brings
# the window back, a click opens the icon's menu (its help entry leaves the window hidden and
# the game running), a second start of the game while the window is hidden there brings it
# back too, and so does the notification area going away.
# Usage: tray.sh <path to sv>
set -uo pipefail
sv=$1
here=$(cd "$(dirname "$0")" && pwd)
for tool in Xvfb trayer xdotool xwininfo; do
    command -v "$tool" >/dev/null || "$here/../../../scripts/deps.sh" || exit 1
done

tmp=$(mktemp -d)
# shellcheck source=../../support/virtual_display.sh
source "$here/../../support/virtual_display.sh"
export XDG_CONFIG_HOME="$tmp/config" XDG_DATA_HOME="$tmp/data" XDG_RUNTIME_DIR="$tmp/run"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
ini="$XDG_CONFIG_HOME/Sudoku Voltane/Sudoku Voltane.ini"

# The notification area: a 24-pixel strip at the top right, docking icons at 22x22.
trayer --edge top --align right --widthtype request --height 24 --heighttype pixel \
       --transparent false --expand true >"$tmp/trayer.log" 2>&1 &
trayer_pid=$!
pids+=($trayer_pid)
panel_id() { panel=$(xdotool search --name '^panel$' 2>/dev/null | head -1); [ -n "$panel" ]; }
eventually panel_id || fail "trayer did not start"

map_state() { xwininfo -id "$1" 2>/dev/null | awk '/Map State:/ {print $3}'; }
is_mapped() { [ "$(map_state "$win")" = IsViewable ]; }
is_unmapped() { [ "$(map_state "$win")" = IsUnMapped ]; }
# The icon docked in the notification area: the window embedded in trayer's socket.
docked_icon() {
    icon=$(xwininfo -tree -id "$panel" | grep -E '^ {8}0x' | awk '{print $1; exit}')
    [ -n "$icon" ]
}
no_docked_icon() { ! docked_icon; }
stored_tasknook() { grep -q "^Tasknook=$1\$" "$ini" 2>/dev/null; }
click_icon() { # click count
    eval "$(xdotool getwindowgeometry --shell "$icon")"
    xdotool mousemove $((X + WIDTH / 2)) $((Y + HEIGHT / 2)) click --repeat "$1" --delay 100 1
}
# The notification button STasknook sits at 671,2 (20 x 22) on the window's title strip.
press_notification_button() { xdotool mousemove --window "$win" 681 13 click 1; }

"$sv" >"$tmp/sv.log" 2>&1 &
pids+=($!)
main_window() {
    win=$(xdotool search --onlyvisible --name '^Sudoku Voltane$' 2>/dev/null | head -1)
    [ -n "$win" ]
}
eventually main_window || fail "the game window did not appear"
no_docked_icon || fail "an icon is docked before the window was sent there"

press_notification_button
eventually is_unmapped || fail "the notification button left the window $(map_state "$win")"
eventually docked_icon || fail "no icon docked in the notification area"
geometry=$(xwininfo -id "$icon" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w "x" h}')
[ "$geometry" = 22x22 ] || fail "the icon docked at $geometry, not 22x22"
eventually stored_tasknook 0 || fail "sending the window there did not store Tasknook=0"

# A click opens the icon's menu (a popup window of the game); Escape closes it.
popups() { xdotool search --onlyvisible --class sv 2>/dev/null | grep -vx "$((icon))" | wc -l; }
[ "$(popups)" -eq 0 ] || fail "a window of the game shows while it is in the notification area"
click_icon 1
menu_open() { [ "$(popups)" -ge 1 ]; }
eventually menu_open || fail "a click on the icon opened no menu"
xdotool key Escape
menu_closed() { [ "$(popups)" -eq 0 ]; }
eventually menu_closed || fail "the icon's menu did not close"
is_unmapped || fail "the menu brought the window back by itself"

# The menu's help entry (the second) shows the help while the window stays hidden; closing the
# help, the last window on screen, must not end the game (the steps below need it running).
click_icon 1
eventually menu_open || fail "a second click on the icon opened no menu"
xdotool key Down Down Return
help_shown() { xdotool search --onlyvisible --name '^Aide de Sudoku Voltane$' >/dev/null 2>&1; }
eventually help_shown || fail "the menu's help entry showed no help"
is_unmapped || fail "the help brought the window back"
xdotool key Escape
help_closed() { ! help_shown; }
eventually help_closed || fail "the help did not close"

click_icon 2
eventually is_mapped || fail "a double click on the icon did not bring the window back"
eventually no_docked_icon || fail "the icon stayed after the window came back"
eventually stored_tasknook 1 || fail "coming back did not store Tasknook=1"

# A second start while the window is hidden there brings it back, and ends at once.
press_notification_button
eventually is_unmapped || fail "the window was not sent there a second time"
eventually docked_icon || fail "no icon docked the second time"
timeout 20 "$sv" >"$tmp/second.log" 2>&1
status=$?
[ "$status" -eq 0 ] || fail "the second copy ended with status $status"
eventually is_mapped || fail "a second start did not bring the window back"
eventually no_docked_icon || fail "the icon stayed after a second start brought the window back"
[ "$(xdotool search --name '^Sudoku Voltane$' | wc -l)" -eq 1 ] ||
    fail "the second copy opened a window of its own"
# The notification area goes away (its program ends) with the window hidden there: the window
# comes back, and is remembered as shown.
press_notification_button
eventually is_unmapped || fail "the window was not sent there a third time"
eventually docked_icon || fail "no icon docked the third time"
eventually stored_tasknook 0 || fail "sending the window there did not store Tasknook=0"
kill "$trayer_pid"
wait "$trayer_pid" 2>/dev/null
eventually is_mapped || fail "the window did not come back when the notification area went away"
eventually stored_tasknook 1 || fail "the window back from a lost notification area is not stored as shown"
echo "PASS"
