#!/usr/bin/env bash
# Usage: OddSavedGamesArePlayable.sh PLAYTEST
# Each saved game holds one value out of range, or of the wrong type; each must still lead to two won levels, with at
# most the one error that names the value.
set -euo pipefail
playtest=$1
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT

failed=0
while IFS='|' read -r values error; do
    rm -rf "$folder/data" && mkdir "$folder/data"
    printf '{"integers": {%s}, "floats": {}, "strings": {}}\n' "$values" >"$folder/data/preferences.json"
    if output=$("$playtest" --levels 2 --data-dir "$folder/data" ${error:+--expect-error "$error"} 2>&1); then
        echo "ok: $values"
    else
        printf 'FAILED: %s\n%s\n' "$values" "$output"
        failed=1
    fi
done <<'CASES'
"CurrentLevelId": 0|There is no level 0.
"CurrentLevelId": 9999|There is no level 9999.
"CurrentLevelId": -2147483648|There is no level -2147483648.
"CurrentGunIndex": 99|
"CurrentGunIndex": -1|
"CurrentEnvironment": 0|There is no environment 0.
"CurrentEnvironment": 99, "NextEnvironment": -1|There is no environment 99.
"StorageCash": -500|
"StorageCash": 2147483647|
"StorageCash": 1, "CurrentLevelId": 7, "CurrentLevelNumber": -3, "LevelInfoTxt": 0, "PassedLevelCount": 99|
CASES
printf '{"integers": {}, "floats": {"StorageCash": 5.5}, "strings": {"CurrentLevelId": "two"}}\n' >"$folder/data/preferences.json"
"$playtest" --levels 2 --data-dir "$folder/data" >/dev/null && echo "ok: values of the wrong type" || failed=1
exit $failed
