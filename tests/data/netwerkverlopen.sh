#!/usr/bin/env bash
# A host whose certificate has expired: a client that trusts its authority (--tls-ca) still
# turns the host away, at once and with a message that says the certificate has expired, and the
# host goes on serving until its own end. The server will not start with a certificate that has
# already expired, or is not valid yet, so the host here gets one that expires a few seconds after
# it started. Certificates are made by openssl's `ca` command, which can date them.
# On 127.0.0.1 only; every wait has a bound.
# Usage: netwerkverlopen.sh KAVELRIJ_SERVER KAVELRIJ_SIM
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

# An authority valid for two days (the client trusts it), a key and a signing request for
# 127.0.0.1, and the authority's bookkeeping.
openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 2 \
    -subj /CN=Kavelrij-test-CA -keyout "$werk/cakey.pem" -out "$werk/ca.pem" 2>/dev/null ||
    { echo "openssl made no authority"; exit 1; }
openssl req -new -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -subj /CN=127.0.0.1 \
    -addext subjectAltName=IP:127.0.0.1 -keyout "$werk/key.pem" -out "$werk/req.csr" 2>/dev/null ||
    { echo "openssl made no key"; exit 1; }
mkdir "$werk/ca"
cat >"$werk/ca.cnf" <<EOF
[ca]
default_ca = eigen
[eigen]
database = $werk/ca/index.txt
new_certs_dir = $werk/ca
rand_serial = yes
default_md = sha256
policy = vrij
copy_extensions = copy
unique_subject = no
[vrij]
commonName = supplied
EOF
: >"$werk/ca/index.txt"

# A certificate for the key signed by the authority, valid from $2 to $3 (as `date -d` reads
# them), in $1.
dateer() {
    openssl ca -batch -config "$werk/ca.cnf" -cert "$werk/ca.pem" -keyfile "$werk/cakey.pem" \
        -in "$werk/req.csr" -notext -out "$werk/$1" \
        -startdate "$(date -u -d "$2" +%Y%m%d%H%M%SZ)" \
        -enddate "$(date -u -d "$3" +%Y%m%d%H%M%SZ)" >/dev/null 2>&1
}

# Waits up to $2 tenths of a second for the pattern $1 in the server's log.
wacht_op() {
    for _ in $(seq "$2"); do
        grep -qE -- "$1" "$werk/server.log" && return 0
        sleep 0.1
    done
    return 1
}

# --- The server will not serve a certificate outside its dates ---------------------------------
dateer gisteren.pem '2 days ago' '1 day ago' || { echo "openssl made no certificate"; exit 1; }
dateer morgen.pem '1 day' '2 days' || { echo "openssl made no certificate"; exit 1; }
w=$werk
while IFS='|' read -r wat cert verwacht; do
    timeout 20 "$server" --listen 127.0.0.1:0 --players 2 --tls-cert "$w/$cert" \
        --tls-key "$w/key.pem" >"$w/uit" 2>"$w/fout"
    code=$?
    if [ "$code" != 2 ] || ! grep -qF -- "$verwacht" "$w/fout" || grep -q "listening" "$w/uit"; then
        echo "$wat: code $code, \"$(cat "$w/fout" "$w/uit")\" (wanted code 2 and \"$verwacht\")"
        fout=1
    fi
done <<EOF
expired yesterday|gisteren.pem|the certificate in $w/gisteren.pem expired on
valid from tomorrow|morgen.pem|the certificate in $w/morgen.pem is not valid before
EOF

# --- A certificate that expires while the host runs --------------------------------------------
# It must still be valid when the server reads it; on a slow machine the next try gives it longer.
gestart=0
for marge in 5 15 40; do
    dateer kort.pem '1 hour ago' "$marge seconds" || { echo "openssl made no certificate"; exit 1; }
    einde=$(openssl x509 -in "$werk/kort.pem" -noout -enddate | cut -d= -f2)
    : >"$werk/server.log"
    timeout 120 "$server" --listen 127.0.0.1:0 --players 2 --seed 6 --join-timeout $((marge + 12)) \
        --tls-cert "$werk/kort.pem" --tls-key "$werk/key.pem" >"$werk/server.log" 2>&1 &
    server_pid=$!
    pids+=("$server_pid")
    if wacht_op 'listening on' 100; then
        gestart=1
        break
    fi
    kill "$server_pid" 2>/dev/null
    wait "$server_pid"
done
if [ "$gestart" != 1 ]; then
    echo "the server did not start with a certificate valid for 40 s:"
    cat "$werk/server.log"
    exit 1
fi
poort=$(sed -n 's/.*listening on 127\.0\.0\.1:\([0-9]*\)$/\1/p' "$werk/server.log")
# Until a second after the certificate's end (bounded by the margin the loop gave it).
for _ in $(seq $((marge * 10 + 30))); do
    [ "$(date -u +%s)" -gt "$(date -u -d "$einde" +%s)" ] && break
    sleep 0.1
done
sleep 1

# The client trusts the authority that signed it, and still turns the host away, quickly.
begin=$(date +%s%N)
timeout 20 "$sim" --join "wss://127.0.0.1:$poort" --name Anna --tls-ca "$werk/ca.pem" \
    >"$werk/klant.out" 2>"$werk/klant.err"
code=$?
duur=$((($(date +%s%N) - begin) / 1000000))
verwacht="the certificate of wss://127.0.0.1:$poort is not trusted: The certificate has expired"
if [ "$code" != 2 ] || ! grep -qF -- "$verwacht" "$werk/klant.err"; then
    echo "expired host: code $code, \"$(cat "$werk/klant.err")\" (wanted code 2 and \"$verwacht\")"
    fout=1
fi
if [ -s "$werk/klant.out" ]; then echo "the client printed a result: $(cat "$werk/klant.out")"; fout=1; fi
if [ "$duur" -gt 10000 ]; then echo "the client took $duur ms to turn the host away"; fout=1; fi
echo "turned away in $duur ms: $(cat "$werk/klant.err")"

# The host is unharmed: still running, nobody seated, a new connection served and closed within
# the handshake time, and at the end of its join time it stops as an unfilled table does.
kill -0 "$server_pid" 2>/dev/null || { echo "the server is gone"; cat "$werk/server.log"; fout=1; }
if grep -q "joined" "$werk/server.log"; then echo "the client sat down"; fout=1; fi
if exec 3<>"/dev/tcp/127.0.0.1/$poort"; then
    timeout 15 cat <&3 >/dev/null || { echo "a silent connection stayed open"; fout=1; }
    exec 3<&-
else
    echo "the server takes no more connections"
    fout=1
fi
wait "$server_pid"
code=$?
if [ "$code" != 1 ] || ! grep -q "not every seat was taken" "$werk/server.log"; then
    echo "the server ended with code $code (wanted 1, an unfilled table):"
    cat "$werk/server.log"
    fout=1
fi
exit $fout
