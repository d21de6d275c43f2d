# Runs a command on a fresh Xvfb screen and ends the screen afterwards.
# Xvfb picks its own free display number (-displayfd) and names it only once it
# accepts connections, so runs started at the same moment never share a display
# and the command never starts before its screen is up (xvfb-run -a guesses a
# free number from lock files, and two runs can take the same one).
#
# Usage (sourced): with_xvfb <width>x<height>x<depth> <log-file> command args...
# The command's exit status is returned.
with_xvfb() {
    local screen="$1" log="$2"
    shift 2
    local number_file xvfb rc end
    number_file="$(mktemp)"
    # -noreset: the server otherwise resets when its last client leaves (the check below,
    # a program a road ended) and refuses the next program while it does.
    Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp -r -noreset 3>"$number_file" >"$log" 2>&1 &
    xvfb=$!
    end=$((SECONDS + 300))
    until grep -q '^[0-9][0-9]*$' "$number_file" 2>/dev/null; do
        if ! kill -0 "$xvfb" 2>/dev/null; then
            cat "$log" >&2
            rm -f "$number_file"
            echo "Xvfb ended before it gave a display" >&2
            return 1
        fi
        if [ "$SECONDS" -ge "$end" ]; then
            kill "$xvfb" 2>/dev/null || true
            rm -f "$number_file"
            echo "Xvfb gave no display within 300 s" >&2
            return 1
        fi
        sleep 0.1
    done
    local display=":$(cat "$number_file")"
    # The number comes when the server listens; wait until it also answers a client,
    # so the command's first connection cannot land before the server serves it.
    if command -v xdotool >/dev/null; then
        until DISPLAY="$display" xdotool getdisplaygeometry >/dev/null 2>&1; do
            if ! kill -0 "$xvfb" 2>/dev/null || [ "$SECONDS" -ge "$end" ]; then
                cat "$log" >&2
                kill "$xvfb" 2>/dev/null || true
                rm -f "$number_file"
                echo "Xvfb on $display answered no client" >&2
                return 1
            fi
            sleep 0.1
        done
    fi
    rc=0
    DISPLAY="$display" "$@" || rc=$?
    rm -f "$number_file"
    kill "$xvfb" 2>/dev/null || true
    wait "$xvfb" 2>/dev/null || true
    return "$rc"
}
