#!/usr/bin/env bash
# Every output tagrio-cli makes of a record file, written into one folder so
# that two builds can be compared byte for byte:
#   bench/outputs.sh write BUILD FILE.kav DIR   writes them
#   bench/outputs.sh compare BEFORE AFTER       diffs two such folders
# A PDF's creation date is blanked (same length, so its offsets stay); a
# workbook is compared by its unzipped parts, its creation time blanked.
set -euo pipefail

write() {
    local cli="$1/src/main/tagrio-cli" list="$2" dir="$3"
    local fixed=(--today 2024-04-01)
    mkdir -p "$dir"
    "$cli" save "$list" "$dir/saved.kav" "${fixed[@]}" >/dev/null
    "$cli" dump "$list" "${fixed[@]}" >"$dir/dump.json"
    for order in standard from-to to-from; do
        "$cli" texts "$list" --order "$order" "${fixed[@]}" >"$dir/texts-$order.txt"
    done
    for kind in a b-trunk b-branch; do
        "$cli" pdf "$kind" "$list" -o "$dir/$kind.pdf" "${fixed[@]}" >/dev/null
        perl -0pi -e 's{/CreationDate \((D:[^)]*)\)}{"/CreationDate (" . ("0" x length($1)) . ")"}ge' "$dir/$kind.pdf"
    done
    for kind in template a b-trunk b-branch; do
        "$cli" xlsx "$kind" "$list" -o "$dir/$kind.xlsx" "${fixed[@]}" >/dev/null 2>&1
        mkdir -p "$dir/$kind.xlsx.parts"
        (cd "$dir/$kind.xlsx.parts" && unzip -qo "../$kind.xlsx")
        rm "$dir/$kind.xlsx"
        perl -pi -e 's{\d{4}-\d\d-\d\dT\d\d:\d\d:\d\dZ}{YYYY-MM-DDThh:mm:ssZ}g' "$dir/$kind.xlsx.parts/docProps/core.xml"
    done
}

case "${1:-}" in
write) write "$2" "$3" "$4" ;;
compare) diff -r "$2" "$3" && echo "identical: $2 $3" ;;
*) echo "usage: $0 write BUILD FILE.kav DIR | compare BEFORE AFTER" >&2; exit 2 ;;
esac
