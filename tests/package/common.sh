# Shared by the package tests: a scratch folder, a finished record to start from, and a user's
# hands (xdotool) to take the installed wizard through to a save.
# shellcheck shell=bash

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
MAIN_TITLE="Lumenpost 2 Cellular SIM Configuration"

fail() { printf '%s: FAILED: %s\n' "$TEST_NAME" "$*" >&2; exit 1; }
pass() { printf '%s: ok (%ss): %s\n' "$TEST_NAME" "$SECONDS" "$*"; }

# The project's version, as the package file names carry it.
project_version() {
    sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$1/CMakeCache.txt"
}

# put FILE OFFSET TEXT: TEXT's bytes at OFFSET, the rest of the record untouched.
put() { printf '%s' "$3" | dd of="$1" bs=1 seek="$2" conv=notrunc status=none; }
# put16 FILE OFFSET NUMBER: a little-endian 16-bit number.
put16() { printf "\\x$(printf %02x $(($3 & 255)))\\x$(printf %02x $(($3 >> 8)))" |
              dd of="$1" bs=1 seek="$2" conv=notrunc status=none; }

# write_record FILE: a finished 878-byte record (Verizon in the United States, e-mail through
# SMTP), so every page passes its checks and the user only walks through to OK.
write_record() {
    rm -f "$1"
    truncate -s 878 "$1"
    put16 "$1" 0 1                          # version
    put16 "$1" 2 874                        # payload length
    put "$1" 4 "4321"                       # SIM PIN
    put "$1" 12 "vzwinternet"               # APN
    put "$1" 84 "smtp.example.net"          # SMTP server
    put "$1" 148 "trailcam"                 # SMTP user
    put "$1" 184 "secret"                   # SMTP password
    put16 "$1" 220 587                      # SMTP port
    put16 "$1" 222 2                        # TLS
    put "$1" 224 "camera@example.net"       # sender
    put16 "$1" 260 1                        # delivery by SMTP
    put16 "$1" 264 4                        # SIM plan: Verizon
    put "$1" 266 "owner@example.net"        # first recipient
}

# A window's id once it is shown: wait_window NAME [SECONDS]
wait_window() {
    local name="$1" seconds="${2:-60}" id
    for ((i = 0; i < seconds * 10; i++)); do
        id="$(xdotool search --onlyvisible --name "^$name\$" 2>/dev/null | head -n 1)" || true
        [ -n "$id" ] && { printf '%s\n' "$id"; return 0; }
        sleep 0.1
    done
    return 1
}

# save_through_wizard PID SHOT: a user's keyboard on the running wizard (process PID): Enter
# on each page until OK has saved, Enter on the notice, and the program ends. Needs a finished
# working copy (write_record) and a card taken at start-up. On failure leaves a screenshot
# SHOT.png and ends the program.
save_through_wizard() {
    local pid="$1" shot="$2" step
    wait_window "$MAIN_TITLE.*" 120 >/dev/null || { shoot "$shot"; stop "$pid"; return 1; }
    for ((step = 0; step < 40; step++)); do
        kill -0 "$pid" 2>/dev/null || break
        xdotool key Return
        sleep 0.5
    done
    for ((step = 0; step < 300; step++)); do
        kill -0 "$pid" 2>/dev/null || { wait "$pid"; return; }
        sleep 0.1
    done
    shoot "$shot"
    stop "$pid"
    return 1
}

shoot() { import -window root "$1.png" 2>/dev/null || true; }
stop() { kill "$1" 2>/dev/null || true; wait "$1" 2>/dev/null || true; }
