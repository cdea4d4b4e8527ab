#!/usr/bin/env bash
# sv-cli print runs in sv-cli-print beside sv-cli: the seed, the arguments, the output and the
# exit status pass through whole, and an sv-cli without its printing program says so.
# Usage: print_program.sh <sv-cli> <shipped book>
set -uo pipefail
cli=$1
book=$2
fail() { echo "FAIL: $*"; exit 1; }
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

levels() { # the pageLevels of a shuffled 10-page book: the seed decides them
    "$cli" "$@" --levels 025 --pages 10 --per-page 1 --random --book "$book" --out "$tmp/r.pdf" |
        sed -n 's/.*"pageLevels": "\([0-9]*\)".*/\1/p'
}
a=$(levels --seed 4 print)
[ ${#a} -eq 10 ] || fail "no page levels: '$a'"
[ "$(levels print --seed 4)" = "$a" ] || fail "the seed after the command was lost"
[ "$(echo "$a" | grep -o . | sort | tr -d '\n')" = 0000222555 ] || fail "shares: $a"
seen=""
for seed in 5 6 7 8; do seen+="$(levels --seed $seed print) "; done
grep -qv "^\($a \)*$" <<<"$seen" || fail "four other seeds gave the same book as seed 4"

out=$("$cli" print --levels 9 --pages 1 --per-page 1 --out "$tmp/x.pdf" 2>&1)
[ $? -eq 2 ] || fail "a bad --levels did not exit 2"
grep -q "^sv-cli print: --levels takes digits 0 to 6" <<<"$out" || fail "bad --levels said: $out"

out=$("$cli" print --levels 0 --pages 1 --per-page 1 --book "$book" --out "$tmp/no/x.pdf" 2>&1)
[ $? -eq 1 ] || fail "an unwritable --out did not exit 1"
grep -q "cannot write $tmp/no/x.pdf" <<<"$out" || fail "unwritable --out said: $out"

mkdir "$tmp/alone"
cp "$cli" "$tmp/alone/"
out=$("$tmp/alone/sv-cli" print --levels 0 --pages 1 --per-page 1 --out "$tmp/y.pdf" 2>&1)
[ $? -eq 1 ] || fail "sv-cli without sv-cli-print did not exit 1"
grep -q "^sv-cli print: cannot run $tmp/alone/sv-cli-print: No such file or directory" <<<"$out" ||
    fail "sv-cli without sv-cli-print said: $out"
echo PASS
