#!/usr/bin/env bash
# Usage: IdlePlayerLosesAndCarriesOn.sh PLAYTEST
set -euo pipefail

output=$("$1" --style idle --levels 7 --minutes 20)
echo "$output"
grep -q '"levels_won": 7, "levels_lost": [1-9]' <<<"$output"
