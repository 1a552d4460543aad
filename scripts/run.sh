#!/usr/bin/env bash
# Builds VARNO with its language files, help and default settings, and starts
# it. Extra arguments go to the program (for example a .dat file to open).
#
# When no radio cable is plugged in for the current port, a simulated radio
# (vl614-sim) is started on a pseudo-terminal and the current port is mapped
# to it in the build's Program.ini ("Ports" section), so the radio commands
# have a radio to talk to. The mapping is taken out again once a real
# device is there.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh app
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"${JOBS:-$(nproc)}" --target VARNO varno_resources vl614 vl614-sim

app="$PWD/build"
ini="$app/Program.ini"
simlink="$app/sim-radio"
vl614() { "$PWD/build/vl614" --ini "$ini" "$@"; }

port=$(vl614 port | sed 's/ -> .*//')
n=$(printf '%s' "$port" | sed 's/.*M\([0-9]*\).*/\1/')
real="/dev/ttyUSB$((n - 1))"
device=$(vl614 port --device)

if [ "$device" = "$simlink" ] && [ -e "$real" ]; then
  # A cable is plugged in now: drop the simulator mapping.
  sed -i "/^COM$n=${simlink//\//\\/}\r\?$/d" "$ini"
  device="$real"
fi

sim_pid=""
if [ ! -e "$device" ] || [ "$device" = "$simlink" ]; then
  if ! grep -qi "^COM$n=" "$ini" 2>/dev/null; then
    if grep -qi '^\[Ports\]' "$ini"; then
      sed -i "0,/^\[Ports\]/I s//&\r\nCOM$n=${simlink//\//\\/}/" "$ini"
    else
      printf '[Ports]\r\nCOM%s=%s\r\n' "$n" "$simlink" >>"$ini"
    fi
  fi
  radio="$app/sim-radio.dat"
  if [ ! -e "$radio" ]; then
    vl614 new "$radio"
    printf '%s\n' "CH,Rx Frequency,Tx Frequency,QT/DQT Dec,QT/DQT Enc,Power,Scan Add,Busy Lock,W/N" \
      "1,146.52500,146.52500,67.0,67.0,High,Yes,Off,Wide" \
      "2,150.01250,150.01250,D023N,D023N,Low,Yes,Carrier,Narrow" \
      "3,162.55000,162.55000,None,None,High,No,Off,Wide" >"$app/sim-radio.csv"
    vl614 import "$radio" "$app/sim-radio.csv"
  fi
  "$PWD/build/vl614-sim" --image "$radio" --link "$simlink" --paced >/dev/null &
  sim_pid=$!
  trap '[ -n "$sim_pid" ] && kill "$sim_pid" 2>/dev/null' EXIT
  echo "A simulated radio answers on $port ($simlink); try: build/vl614 read OUT.dat" >&2
fi

build/VARNO "$@"
