#!/usr/bin/env bash
# Usage: KilledAtAnyMomentKeepsItsProgress.sh PLAYTEST [KILLS]
# Kills a playthrough at random moments, again and again, on one data folder. Each time the saved game must be whole,
# the next start must read it without a complaint, and every level won more than a second before the kill must be in it.
set -euo pipefail
playtest=$1
kills=${2:-10}
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
data=$folder/data

saved_levels() { grep -o '"LevelInfoTxt": [0-9]*' "$1" | grep -o '[0-9]*$' || echo 1; }

failed=0 reached=1
for ((kill = 1; kill <= kills; ++kill)); do
    stdbuf -oL "$playtest" --levels 100000 --seed "$kill" --data-dir "$data" \
        > >(while IFS= read -r line; do echo "$(date +%s.%N) $line"; done >"$folder/log") 2>&1 &
    player=$!
    sleep "$(awk -v seed="$kill" 'BEGIN { srand(seed); printf "%.3f", 0.5 + rand() * 2.5 }')"
    killed_at=$(date +%s.%N)
    kill -KILL "$player" 2>/dev/null || true
    status=0
    wait "$player" 2>/dev/null || status=$?
    sleep 0.05 # lets the time stamps come through
    # A run that stops before the kill has met an error, a stall or a crash.
    if ((status != 128 + 9)); then
        echo "kill $kill: the playthrough ended by itself, with status $status:"
        tail -n 5 "$folder/log"
        failed=1
    fi

    # The level shown by a win's line is saved as passed within a second.
    due=$(awk -v before="$killed_at" '$1 < before - 1 && $2 == "level" && /: won after/ { last = $3 } END { print last + 1 }' "$folder/log")
    for file in "$data"/preferences*.json; do
        [ -e "$file" ] || continue
        if ! tail -c 2 "$file" | grep -q '}'; then
            echo "kill $kill: $file is not whole"
            failed=1
        fi
    done
    # The first copy is the one that a start reads.
    levels=$(saved_levels "$data/preferences.json" 2>/dev/null || echo 1)
    if ((levels < due || levels < reached)); then
        echo "kill $kill: level $levels is saved, but level $((due > reached ? due : reached)) was due"
        failed=1
    fi
    echo "kill $kill: level $levels saved, $due due"
    reached=$levels
    if compgen -G "$data/*unreadable*" >/dev/null; then
        echo "kill $kill: a saved game was set aside as unreadable"
        failed=1
    fi
done

# The last kill's files start a clean run.
if ! output=$("$playtest" --levels 1 --data-dir "$data" 2>&1); then
    printf 'the start after the last kill failed:\n%s\n' "$output"
    failed=1
fi
echo "$kills kills; level $reached reached"
exit $failed
