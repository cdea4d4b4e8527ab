# Sourced by the script tests that start the real program on a virtual X display. Expects `tmp`,
# the test's own folder, removed at the end. Gives `pids` (processes killed at the end, last
# started first), `fail` (says why, shows the end of every log in `tmp`, exits), `eventually`
# and a new Xvfb display in DISPLAY, with no other desktop bus or platform inherited.
pids=()
cleanup() {
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do kill "${pids[i]}" 2>/dev/null; done
    wait 2>/dev/null
    rm -rf "$tmp"
}
trap cleanup EXIT
fail() {
    echo "FAIL: $*"
    for log in "$tmp"/*.log; do echo "--- $(basename "$log")"; tail -20 "$log"; done
    exit 1
}
# Polls `condition` (a command) for up to 30 s: a loaded test machine can be slow to start an
# X client, and only a failure waits that long.
eventually() {
    for _ in $(seq 300); do "$@" && return 0; sleep 0.1; done
    return 1
}

# A display of our own: Xvfb picks a free number and writes it to fd 3.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$tmp/display" 2>"$tmp/xvfb.log" &
pids+=($!)
eventually test -s "$tmp/display" || fail "Xvfb did not start"
export DISPLAY=":$(cat "$tmp/display")"
unset QT_QPA_PLATFORM WAYLAND_DISPLAY DBUS_SESSION_BUS_ADDRESS
