#!/usr/bin/env bash
# Measures what the game has a budget for: start-up and idling in a real 720 x 1280 window, then the benchmarks.
# Run it after ./test.sh, on a quiet machine. With no display it makes its own.
set -euo pipefail
[ -n "${DISPLAY:-}" ] || exec xvfb-run --auto-servernum --server-args='-screen 0 1280x1400x24' "$0" "$@"
cd "$(dirname "$0")/../build"

data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
echo '{"Quenby_isAppStarted": 1, "Quenby_choosenLanguage": "_usa"}' >"$data/prefs.json"

# Starts the game as $game, and prints how long the main menu takes to show.
launch() {
    local start=${EPOCHREALTIME/[.,]/}
    ./quenby --data-dir "$data" --size 720x1280 --log 2>"$data/log" &
    game=$!
    until grep -qs 'Showing the screen MainMenu' "$data/log"; do kill -0 "$game" && sleep 0.01; done
    echo "launch to the main menu: $(((${EPOCHREALTIME/[.,]/} - start) / 1000)) ms"
}

stop() {
    kill "$game"
    wait "$game"
    rm "$data/log"
}

# Prints the share of one core that the game takes over ten seconds.
idle() {
    ticks() { awk '{print $14 + $15}' "/proc/$game/stat"; }
    local before=$(ticks)
    sleep 10
    awk "BEGIN {printf \"$1: %.1f%% of a core\n\", ($(ticks) - $before) * 10 / $(getconf CLK_TCK)}"
}

for _ in 1 2; do launch && stop; done
launch
sleep 15
idle "a still main menu"
# Every window of the game, by id: a search that asks for visible windows may find none without a window manager.
for window in $(xdotool search --pid "$game"); do xdotool windowunmap "$window"; done
idle "a hidden window"
stop

# Each in a process of its own, so that one's memory is not counted in another's.
for name in $(./quenby-bench --benchmark_list_tests | cut -d/ -f1 | uniq); do
    ./quenby-bench --benchmark_filter="^$name(/|$)" 2>/dev/null | tail -n +4
done
