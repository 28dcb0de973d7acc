#!/usr/bin/env bash
# Usage: UnwritableDataFolderStillPlays.sh PLAYTEST
# A data folder in which nothing can be written, even by root: play goes on with one error about it, and the saved game
# stays as it was. Any other error fails the playtest itself.
set -euo pipefail
playtest=$1
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
data=$folder/data

mkdir -p "$data/preferences.json.new/in the way" "$data/preferences.backup.json.new/in the way"
printf '{"integers": {"CurrentLevelId": 3, "LevelInfoTxt": 3, "StorageCash": 40}, "floats": {}, "strings": {}}\n' >"$data/preferences.json"
cp "$data/preferences.json" "$folder/before.json"
echo "in the way" >"$data/Config"

output=$("$playtest" --levels 3 --data-dir "$data" --expect-error "Progress is not being saved" --verbose 2>&1)
errors=$(grep -c '^error: Progress is not being saved' <<<"$output" || true)
tail -1 <<<"$output"
echo "errors about saving: $errors"
[ "$errors" = 1 ] && cmp "$data/preferences.json" "$folder/before.json"
