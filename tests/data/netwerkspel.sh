#!/usr/bin/env bash
# A hosted game whose every seat is a kavelrij-sim --join client of one strategy ends
# with the same result line as kavelrij-sim plays it locally with the same seed, board, rules and
# players. On 127.0.0.1 only; every wait has a bound.
# Usage: netwerkspel.sh KAVELRIJ_SERVER KAVELRIJ_SIM
set -uo pipefail
server=$1
sim=$2
werk=$(mktemp -d)
pids=()
opruimen() {
    for p in "${pids[@]}"; do kill "$p" 2>/dev/null; done
    rm -rf "$werk"
}
trap opruimen EXIT
fout=0
namen=(Anna Max Sofie Willem Lotte Pieter)

# Waits up to $2 tenths of a second for the pattern $1 in the server's log.
wacht_op() {
    for _ in $(seq "$2"); do
        grep -qE -- "$1" "$werk/server.log" && return 0
        sleep 0.1
    done
    return 1
}

speel() {
    local spelers=$1 seed=$2 regels=$3 strategie=${4:-standard}
    : >"$werk/server.log"
    timeout 120 "$server" --listen 127.0.0.1:0 --players "$spelers" --seed "$seed" \
        --rules "$regels" --max-rounds 300 --join-timeout 30 >"$werk/server.log" 2>&1 &
    local server_pid=$!
    pids+=("$server_pid")
    wacht_op 'listening on' 100 || { echo "the server did not start"; cat "$werk/server.log"; return 1; }
    local poort
    poort=$(sed -n 's/.*listening on 127\.0\.0\.1:\([0-9]*\)$/\1/p' "$werk/server.log")
    local klanten=()
    for ((p = 1; p <= spelers; ++p)); do
        # One at a time, so that each takes the seat of its number.
        timeout 120 "$sim" --join "127.0.0.1:$poort" --name "${namen[p - 1]}" --seats "$strategie" \
            >"$werk/klant$p.out" 2>"$werk/klant$p.err" &
        klanten+=($!)
        pids+=($!)
        wacht_op "${namen[p - 1]} joined .*\(seat $p\)" 100 ||
            { echo "${namen[p - 1]} did not get seat $p"; cat "$werk/server.log"; return 1; }
    done
    for k in "${klanten[@]}"; do wait "$k" || { echo "a client failed"; cat "$werk"/klant*.err; return 1; }; done
    wait "$server_pid" || { echo "the server failed"; cat "$werk/server.log"; return 1; }
    local lokaal
    local stoelen
    stoelen=$(printf "$strategie,%.0s" $(seq "$spelers"))
    lokaal=$("$sim" --seats "${stoelen%,}" --seed "$seed" --rules "$regels" --max-rounds 300 \
        2>/dev/null | head -1)
    for ((p = 1; p <= spelers; ++p)); do
        if [ "$(cat "$werk/klant$p.out")" != "$lokaal" ]; then
            echo "players $spelers seed $seed $strategie: client $p printed \"$(cat "$werk/klant$p.out")\", locally \"$lokaal\""
            return 1
        fi
    done
    grep -qF -- "kavelrij-server: $lokaal" "$werk/server.log" ||
        { echo "the server did not log \"$lokaal\""; return 1; }
    echo "ok: $lokaal"
}

speel 4 6 metpot,hypotheekrente || fout=1
speel 3 21 metpot,hypotheekrente || fout=1
speel 2 8 "" || fout=1
speel 5 33 metpot,dubbelsalaris || fout=1
# The strong computer's deals carry money and second squares.
speel 3 6 metpot,hypotheekrente strong || fout=1
speel 4 21 metpot,hypotheekrente strong || fout=1
exit $fout
