# Shell functions for scripts that run the real program inside a virtual
# display; source this file in the shell that with-xvfb runs. The program
# that start_program starts is ended on every way out of that shell, and
# every wait fails at once, with its reason, when the program has ended.

# Starts the program in the background as program_pid and ends it when the
# shell exits, however it exits.
start_program() {
    "$@" &
    program_pid=$!
    trap end_program EXIT
}

# Ends the program if it still runs.
end_program() {
    if [ -n "${program_pid:-}" ] && kill -0 "$program_pid" 2>/dev/null; then
        kill -KILL "$program_pid" 2>/dev/null
        wait "$program_pid" 2>/dev/null || true
    fi
    program_pid=
}

# Fails with the reason when the program has ended.
program_runs() {
    kill -0 "$program_pid" 2>/dev/null || { echo "Vellumir ended early ($1)" >&2; return 1; }
}

# Prints the id of the visible window whose name matches the pattern; fails
# when the program ends first or no such window shows within 20 s.
find_window() {
    local pattern=$1 found
    for _ in $(seq 200); do
        found=$(xdotool search --onlyvisible --name "$pattern" 2>/dev/null | head -n 1) || true
        [ -n "$found" ] && { echo "$found"; return 0; }
        program_runs "no window named $pattern showed" || return 1
        sleep 0.1
    done
    echo "no window named $pattern showed within 20 s" >&2
    return 1
}

# Closes the window with Escape, as a user does; the program must end by
# itself, with status 0, within 10 s.
close_with_escape() {
    local window=$1 status=0
    timeout 10 xdotool windowfocus --sync "$window" || { echo "the window took no focus" >&2; return 1; }
    timeout 10 xdotool key Escape || { echo "xdotool could not press Escape" >&2; return 1; }
    for _ in $(seq 100); do
        kill -0 "$program_pid" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$program_pid" 2>/dev/null && { echo "Vellumir did not close on Escape" >&2; return 1; }
    wait "$program_pid" || status=$?
    program_pid=
    [ "$status" = 0 ] || { echo "Vellumir ended with status $status" >&2; return 1; }
}
