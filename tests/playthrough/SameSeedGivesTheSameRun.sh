#!/usr/bin/env bash
# Usage: SameSeedGivesTheSameRun.sh PLAYTEST
set -euo pipefail
playtest=$1

state_hash() { "$playtest" --levels 4 --seed "$1" | grep -o '"state_hash": "[0-9a-f]*"'; }

first=$(state_hash 7)
again=$(state_hash 7)
other=$(state_hash 8)
printf 'seed 7: %s\nseed 7: %s\nseed 8: %s\n' "$first" "$again" "$other"
[ "$first" = "$again" ] && [ "$first" != "$other" ]
