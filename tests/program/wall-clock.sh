#!/bin/sh
# wall-clock.sh LIVENTA PROGRAM_DIR SANDBOX: a headless run started with --now
# keeps what it writes on that day: the event log's day folder, the saved
# rental order's date and the booking id.
set -u
liventa=$1 dir=$2 sandbox=$3
rm -rf "$sandbox"
"$liventa" --headless --now 2026-03-07T07:03:00 --script "$dir/wall-clock.liventa" \
  --settings "$dir/offline.json" --sandbox "$sandbox" >"$sandbox.out" 2>&1 || { cat "$sandbox.out"; exit 1; }
docs=$sandbox/documents
fail() { echo "$*"; exit 1; }

days=$(ls "$docs/Logs")
[ "$days" = "20260307" ] || fail "the log's day folders: $days"
ls "$docs/Logs/20260307/"0703*.txt >/dev/null 2>&1 || fail "no entry of 07:03 in Logs/20260307: $(ls "$docs/Logs/20260307")"

tr -d ' \n' <"$docs/rentals.json" | grep -q '"date":{"year":2026,"month":3,"day":7,"hour":7,"min":3,' ||
  fail "the rental order's date: $(tr -d ' \n' <"$docs/rentals.json" | grep -o '"date":{[^}]*}')"

# A booking id is the wall clock's second, made unique.
start=$(date -d 2026-03-07T07:03:00 +%s)
id=$(tr -d ' \n' <"$docs/orders.json" | grep -o '"id":[0-9]*' | head -n 1 | cut -d: -f2)
[ -n "$id" ] && [ "$id" -ge "$start" ] && [ "$id" -lt $((start + 600)) ] || fail "the booking id $id is not of $start"
echo "ok"
