#!/usr/bin/env bash
# Plays a fixed set of headless games and prints one md5 per run (its output, and the file a
# --save run writes). Run it before and after a change that must not alter play, and diff:
#
#   bash scripts/sim-compare.sh build/kavelrij-sim > before.txt
#   (change, rebuild)
#   bash scripts/sim-compare.sh build/kavelrij-sim > after.txt && diff before.txt after.txt
#
# With SIM_COMPARE_KEEP=DIR each run's output is kept there as well (run-NN.txt), so a difference
# can be read and not only seen.
#
# The set covers every built-in board in both languages, two to six players, no house rules,
# each rule alone and all of them, a few logged games and a saved game loaded again.
set -euo pipefail
sim=${1:?usage: sim-compare.sh PATH/TO/kavelrij-sim [GAMES_PER_RUN]}
games=${2:-400}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
keep=${SIM_COMPARE_KEEP:-}
[ -z "$keep" ] || mkdir -p "$keep"
nr=0

run() {
    local name=$1
    shift
    local rc=0
    "$sim" "$@" >"$work/out" 2>"$work/err" || rc=$?
    # The speed line on stderr depends on the machine; everything else must not.
    grep -v '^speed: ' "$work/err" >>"$work/out" || true
    nr=$((nr + 1))
    [ -z "$keep" ] || cp "$work/out" "$keep/$(printf 'run-%02d.txt' "$nr")"
    printf '%s  %s (exit %d)\n' "$(md5sum <"$work/out" | cut -d' ' -f1)" "$name" "$rc"
}

rules=(metpot hypotheekrente dubbelsalaris stratenverdelen onbeperktbouwen faillietbank
    wachtenmetbouwen)
all=$(IFS=,; echo "${rules[*]}")

# Every board, both languages, no house rules, two to six players.
players=2
for variant in 1 2 4 6; do
    for language in 1 2; do
        run "board $variant language $language players $players no rules" \
            --games "$games" --seed "$((variant * 10 + language))" --variant "$variant" \
            --language "$language" --players "$players" --rules= --quiet
        players=$((players % 5 + 2))
    done
done

# Each house rule alone, on a board and a table size that change with the rule.
i=0
for rule in "${rules[@]}"; do
    variants=(1 2 4 6)
    run "rule $rule" --games "$games" --seed "$((100 + i))" --variant "${variants[$((i % 4))]}" \
        --language "$((i % 2 + 1))" --players "$((i % 5 + 2))" --rules="$rule" --quiet
    i=$((i + 1))
done

# All house rules together.
for variant in 2 4; do
    run "all rules board $variant" --games "$games" --seed "$((200 + variant))" \
        --variant "$variant" --players "$((variant + 1))" --rules="$all" --quiet
done

# Plain runs with the default rules and the summary the runner prints.
for seed in 7 42 1234; do
    run "default seed $seed" --games "$games" --seed "$seed"
done

# Every message and window of a few games.
run "log board 2 english all rules" --games 3 --seed 42 --variant 2 --language 2 \
    --rules="$all" --log
run "log board 6 six players no rules" --games 3 --seed 7 --variant 6 --players 6 --rules= --log
run "log board 1 three players" --games 3 --seed 1234 --variant 1 --players 3 --log
run "log board 4 dice" --games 1 --seed 5 --variant 4 --dice 3,4,6,6,1,2,5,5 --log

# A game saved at a turn, and that file played on.
run "save" --games 1 --seed 99 --variant 1 --players 4 --turns 100 --save "$work/spel.mp" --log
printf '%s  %s\n' "$(md5sum <"$work/spel.mp" | cut -d' ' -f1)" "saved file"
run "load" --load "$work/spel.mp" --games 3 --seed 99 --log
