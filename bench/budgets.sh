#!/usr/bin/env bash
# Measures what the game has a budget for: start-up, play and idling in a real 720 x 1280 window, then the
# benchmarks. Run it after ./test.sh, on a quiet machine. With no display it makes its own.
set -euo pipefail
[ -n "${DISPLAY:-}" ] || exec xvfb-run --auto-servernum --server-args='-screen 0 1280x1400x24' "$0" "$@"
cd "$(dirname "$0")/../build"

data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
returning='{"Quenby_isAppStarted": 1, "Quenby_choosenLanguage": "_usa"}'

# Starts the game as $game for a returning player, and prints how long it takes until the main menu's first
# frame is on the screen: the log says so just after the frame is shown.
launch() {
    rm -rf "${data:?}"/*
    echo "$returning" >"$data/prefs.json"
    local start=${EPOCHREALTIME/[.,]/}
    ./quenby --data-dir "$data" --size 720x1280 --log 2>"$data/log" &
    game=$!
    until grep -qs 'Showing the screen MainMenu' "$data/log"; do kill -0 "$game" && sleep 0.002; done
    echo "launch to the main menu's first frame: $(((${EPOCHREALTIME/[.,]/} - start) / 1000)) ms"
}

stop() {
    kill "$game"
    wait "$game"
}

ticks() { awk '{print $14 + $15}' "/proc/$game/stat"; }

# Prints the share of a core that all the game's threads take over the seconds given, and the frames drawn.
measure() {
    local seconds=$1 label=$2 before lines
    before=$(ticks)
    lines=$(wc -l <"$data/log")
    sleep "$seconds"
    local frames
    frames=$(tail -n +$((lines + 1)) "$data/log" | awk '/^Drew [0-9]+ frames in/ {n += $2} END {print n + 0}')
    awk "BEGIN {printf \"$label: %.3f cores, %d frames\n\", ($(ticks) - $before) / $(getconf CLK_TCK) / $seconds, $frames}"
}

# Taps a point of the 1080 x 1920 interface in the game's window.
tap() {
    local window
    window=$(xdotool search --pid "$game" | head -n 1)
    xdotool mousemove --window "$window" $(($1 * 2 / 3)) $(($2 * 2 / 3)) click 1
}

await() {
    until grep -qs "$1" "$data/log"; do sleep 0.01; done
}

for _ in 1 2; do launch && stop; done
launch
measure 4 "the first 4 s of the main menu"
sleep 11
measure 10 "a still main menu"
# Every window of the game, by id: a search that asks for visible windows may find none without a window manager.
for window in $(xdotool search --pid "$game"); do xdotool windowunmap "$window"; done
measure 10 "a hidden window"
stop

# The first chapter from its start. Nine taps, 0.8 s apart, bring its first choice, and the tenth takes the first
# answer: both the lines and the answer lie under that point. The line after it shows a figure.
launch
sleep 2
tap 540 1400 # the menu's Play
sleep 2
tap 540 1082 # the chapter's Play
await 'Showing the screen Gameplay'
sleep 3
for _ in $(seq 10); do tap 540 1508 && sleep 0.8; done
sleep 4
measure 10 "a revealed line, left alone"
for _ in $(seq 25); do tap 540 1508 && sleep 0.8; done &
measure 20 "a chapter playing, a tap every 0.8 s"
wait $!
stop

# Each in a process of its own, so that one's memory is not counted in another's.
for name in $(./quenby-bench --benchmark_list_tests | cut -d/ -f1 | uniq); do
    ./quenby-bench --benchmark_filter="^$name(/|$)" 2>/dev/null | tail -n +4
done
