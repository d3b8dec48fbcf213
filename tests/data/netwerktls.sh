#!/usr/bin/env bash
# TLS on the host itself, with a self-signed certificate made here by openssl: a game over wss://
# between kavelrij-server and kavelrij-sim --join clients that trust the certificate ends with the
# result line of the same game over plain ws:// (and played locally); a client that does not trust
# it, and a plain ws:// client, are turned away with a clear message; certificates and keys that
# cannot serve TLS, and a Qt without TLS support, stop the server before it serves anything.
# On 127.0.0.1 only; every wait has a bound.
# Usage: netwerktls.sh KAVELRIJ_SERVER KAVELRIJ_SIM
set -uo pipefail
server=$1
sim=$2
command -v openssl >/dev/null || { echo "openssl is needed (scripts/setup.sh installs it)"; exit 1; }
werk=$(mktemp -d)
pids=()
opruimen() {
    for p in "${pids[@]}"; do kill "$p" 2>/dev/null; done
    rm -rf "$werk"
}
trap opruimen EXIT
fout=0
namen=(Anna Max Sofie Willem)

# A certificate for 127.0.0.1 and its key; a second pair for another name.
maak() {
    openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 2 \
        -subj "/CN=$3" -addext "subjectAltName=$4" -keyout "$werk/$2" -out "$werk/$1" 2>/dev/null
}
maak cert.pem key.pem 127.0.0.1 IP:127.0.0.1 || { echo "openssl made no certificate"; exit 1; }
maak ander.pem anderkey.pem spel.example.nl DNS:spel.example.nl ||
    { echo "openssl made no certificate"; exit 1; }
echo "no certificate at all" >"$werk/rommel.pem"

# Waits up to $2 tenths of a second for the pattern $1 in the server's log.
wacht_op() {
    for _ in $(seq "$2"); do
        grep -qE -- "$1" "$werk/server.log" && return 0
        sleep 0.1
    done
    return 1
}

# Starts a server with the options given; sets $server_pid and $poort.
start() {
    : >"$werk/server.log"
    timeout 120 "$server" --listen 127.0.0.1:0 --max-rounds 300 --join-timeout 60 "$@" \
        >"$werk/server.log" 2>&1 &
    server_pid=$!
    pids+=("$server_pid")
    wacht_op 'listening on' 100 || { echo "the server did not start"; cat "$werk/server.log"; return 1; }
    poort=$(sed -n 's/.*listening on 127\.0\.0\.1:\([0-9]*\)$/\1/p' "$werk/server.log")
}

# A hosted game of $1 players, seed $2, joined at $3 (with the client options that follow); sets
# $uitslag to the result line every client printed, or fails.
speel() {
    local spelers=$1 seed=$2 adres=$3
    shift 3
    local klanten=()
    for ((p = 1; p <= spelers; ++p)); do
        timeout 120 "$sim" --join "$adres" --name "${namen[p - 1]}" "$@" \
            >"$werk/klant$p.out" 2>"$werk/klant$p.err" &
        klanten+=($!)
        pids+=($!)
        # One at a time, so that each takes the seat of its number.
        wacht_op "${namen[p - 1]} joined .*\(seat $p\)" 100 ||
            { echo "${namen[p - 1]} did not get seat $p"; cat "$werk/server.log" "$werk"/klant*.err; return 1; }
    done
    for k in "${klanten[@]}"; do wait "$k" || { echo "a client failed"; cat "$werk"/klant*.err; return 1; }; done
    wait "$server_pid" || { echo "the server failed"; cat "$werk/server.log"; return 1; }
    for ((p = 2; p <= spelers; ++p)); do
        cmp -s "$werk/klant1.out" "$werk/klant$p.out" || { echo "the clients differ"; return 1; }
    done
    grep -qF -- "kavelrij-server: $(cat "$werk/klant1.out")" "$werk/server.log" ||
        { echo "the server did not log the clients' result"; return 1; }
    uitslag=$(cat "$werk/klant1.out")
}

# --- A game over wss:// is the game over ws:// --------------------------------------------------
for seed in 6 21; do
    start --players 3 --seed "$seed" || { fout=1; continue; }
    speel 3 "$seed" "127.0.0.1:$poort" || { fout=1; continue; }
    gewoon=$uitslag
    start --players 3 --seed "$seed" --tls-cert "$werk/cert.pem" --tls-key "$werk/key.pem" ||
        { fout=1; continue; }
    grep -q "TLS: players join with wss://" "$werk/server.log" ||
        { echo "the server does not say it serves wss://"; fout=1; }
    # Turned away before the game: a client that does not trust the certificate, one that trusts
    # only another certificate, and plain ws:// to the TLS host. Each ends at once with code 2.
    while IFS='|' read -r wat adres opties verwacht; do
        # shellcheck disable=SC2086
        timeout 20 "$sim" --join "$adres" --name Indringer $opties >"$werk/weg.out" 2>"$werk/weg.err"
        code=$?
        if [ "$code" != 2 ] || ! grep -qF -- "$verwacht" "$werk/weg.err"; then
            echo "$wat: code $code, \"$(cat "$werk/weg.err")\" (wanted code 2 and \"$verwacht\")"
            fout=1
        fi
    done <<EOF
no trust|wss://127.0.0.1:$poort||is not trusted: The certificate is self-signed, and untrusted (a self-signed certificate can be trusted with --tls-ca FILE)
another certificate trusted|wss://127.0.0.1:$poort|--tls-ca $werk/ander.pem|is not trusted
plain ws|127.0.0.1:$poort||The remote host closed the connection (does the host serve wss://?)
EOF
    # A connection that never starts its TLS handshake is closed within the handshake time.
    if exec 3<>"/dev/tcp/127.0.0.1/$poort"; then
        timeout 15 cat <&3 >/dev/null || { echo "a silent connection stayed open"; fout=1; }
        exec 3<&-
    else
        echo "no TCP connection to the TLS host"
        fout=1
    fi
    if grep -q "Indringer" "$werk/server.log"; then echo "a client that was turned away sat down"; fout=1; fi
    speel 3 "$seed" "wss://127.0.0.1:$poort" --tls-ca "$werk/cert.pem" || { fout=1; continue; }
    versleuteld=$uitslag
    lokaal=$("$sim" --seats standard,standard,standard --seed "$seed" --max-rounds 300 2>/dev/null |
        head -1)
    if [ "$versleuteld" != "$gewoon" ] || [ "$versleuteld" != "$lokaal" ]; then
        echo "seed $seed: wss \"$versleuteld\", ws \"$gewoon\", locally \"$lokaal\""
        fout=1
    else
        echo "ok: $versleuteld (wss, ws and locally)"
    fi
done

# --- What cannot serve TLS stops the server before it listens ----------------------------------
w=$werk
while IFS='|' read -r wat opties verwacht; do
    # shellcheck disable=SC2086
    timeout 20 "$server" --listen 127.0.0.1:0 --players 2 $opties >"$werk/uit" 2>"$werk/fout"
    code=$?
    if [ "$code" != 2 ] || ! grep -qF -- "$verwacht" "$werk/fout" || grep -q "listening" "$werk/uit"; then
        echo "$wat: code $code, \"$(cat "$werk/fout" "$werk/uit")\" (wanted code 2 and \"$verwacht\")"
        fout=1
    fi
done <<EOF
no key|--tls-cert $w/cert.pem|--tls-cert FILE and --tls-key FILE go together
no certificate|--tls-key $w/key.pem|--tls-cert FILE and --tls-key FILE go together
missing certificate|--tls-cert $w/nergens.pem --tls-key $w/key.pem|cannot read the certificate file $w/nergens.pem
missing key|--tls-cert $w/cert.pem --tls-key $w/nergens.pem|cannot read the key file $w/nergens.pem
not a certificate|--tls-cert $w/rommel.pem --tls-key $w/key.pem|$w/rommel.pem holds no PEM certificate
a key for a certificate|--tls-cert $w/key.pem --tls-key $w/key.pem|$w/key.pem holds no PEM certificate
a certificate for a key|--tls-cert $w/cert.pem --tls-key $w/cert.pem|$w/cert.pem holds no private key that can be read
the key of another certificate|--tls-cert $w/cert.pem --tls-key $w/anderkey.pem|the key in $w/anderkey.pem and the certificate in $w/cert.pem cannot serve TLS together
EOF

# A Qt that finds no TLS backend: the server, copied beside a qt.conf that points its plugins
# nowhere, says so and stops.
mkdir "$werk/zonder"
cp "$server" "$werk/zonder/"
printf '[Paths]\nPlugins = %s/geen-plugins\n' "$werk/zonder" >"$werk/zonder/qt.conf"
timeout 20 "$werk/zonder/$(basename "$server")" --listen 127.0.0.1:0 --players 2 \
    --tls-cert "$w/cert.pem" --tls-key "$w/key.pem" >"$werk/uit" 2>"$werk/fout"
code=$?
if [ "$code" != 2 ] || ! grep -qF "this Qt has no TLS support" "$werk/fout" || grep -q "listening" "$werk/uit"; then
    echo "no TLS backend: code $code, \"$(cat "$werk/fout" "$werk/uit")\""
    fout=1
fi
exit $fout
