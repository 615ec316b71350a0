#!/bin/bash
# Which interface the local address comes from, on veth pairs between network namespaces
# made here. Only documentation addresses are used and nothing leaves the namespaces; the
# host's own interfaces and routes are never touched.
# Usage: netns_address_test.sh PATH-TO-address-probe
set -u

probe=$1
skip=77
prefix="zarn-address-$$"
namespaces=()
probe_pid=

cleanup() {
  if [[ -n $probe_pid ]]; then
    kill "$probe_pid" 2>/dev/null
    wait "$probe_pid" 2>/dev/null
  fi
  local ns
  for ns in "${namespaces[@]}"; do
    ip netns del "$ns" 2>/dev/null
  done
}
trap cleanup EXIT
trap 'exit 129' HUP
trap 'exit 130' INT
trap 'exit 143' TERM
trap 'echo "FAIL: the probe went away"; exit 1' PIPE

if [[ $(id -u) -ne 0 ]]; then
  echo "SKIP: creating network namespaces needs root"
  exit $skip
fi
if ! ip netns add "$prefix-check" 2>/dev/null; then
  echo "SKIP: 'ip netns add' fails here"
  exit $skip
fi
namespaces+=("$prefix-check")

# Every case gets its own namespaces: A, where the probe runs, and B and C at the far ends
# of A's veth pairs.
A='' B='' C=''
make_namespaces() {
  A="$prefix-$1-a" B="$prefix-$1-b" C="$prefix-$1-c"
  local ns
  for ns in "$A" "$B" "$C"; do
    ip netns add "$ns" || return 1
    namespaces+=("$ns")
  done
}

# veth IFNAME PEER-NAMESPACE: a pair from A to the peer namespace, both ends up.
veth() {
  ip -n "$A" link add "$1" type veth peer name "$1-peer" netns "$2" &&
    ip -n "$A" link set "$1" up && ip -n "$2" link set "$1-peer" up
}

# The loopback is up in most cases, and comes first in the list of addresses: it must
# never be taken.
lo_up() { ip -n "$A" link set lo up; }

# Each setup runs under `set -e` in a subshell; its name is the case's. Called as a plain
# statement, since `set -e` does nothing inside a tested command.
run_setup() {
  (
    set -e
    "$1"
  )
}

default_route_on_the_only_interface() {
  lo_up
  veth va "$B"
  ip -n "$A" addr add 198.51.100.2/24 dev va
  ip -n "$A" route add default via 198.51.100.1
}

default_route_interface_wins_over_the_first_up() {
  lo_up
  veth va "$B"
  ip -n "$A" addr add 198.51.100.2/24 dev va
  veth vc "$C"
  ip -n "$A" addr add 203.0.113.2/24 dev vc
  ip -n "$A" route add default via 203.0.113.1
}

unreachable_default_route_belongs_to_no_interface() {
  lo_up
  veth va "$B"
  ip -n "$A" addr add 198.51.100.2/24 dev va
  veth vc "$C"
  ip -n "$A" addr add 203.0.113.2/24 dev vc
  ip -n "$A" route add unreachable default metric 5
  ip -n "$A" route add default via 203.0.113.1 metric 50
}

interface_name_that_is_a_prefix_of_another() {
  lo_up
  veth v10 "$B"
  ip -n "$A" addr add 198.51.100.2/24 dev v10
  veth v1 "$C"
  ip -n "$A" addr add 203.0.113.2/24 dev v1
  ip -n "$A" route add default via 203.0.113.1
}

labelled_address_on_the_default_route_interface() {
  lo_up
  veth va "$B"
  ip -n "$A" addr add 198.51.100.2/24 dev va
  veth vc "$C"
  ip -n "$A" addr add 203.0.113.2/24 dev vc label vc:wan
  ip -n "$A" route add default via 203.0.113.1
}

default_route_interface_without_an_address() {
  lo_up
  veth va "$B"
  ip -n "$A" addr add 198.51.100.2/24 dev va
  veth vc "$C"
  ip -n "$A" route add default dev vc
}

no_default_route_gives_the_first_up_interface() {
  lo_up
  veth va "$B"
  ip -n "$A" addr add 198.51.100.2/24 dev va
  veth vc "$C"
  ip -n "$A" addr add 203.0.113.2/24 dev vc
}

no_default_route_passes_over_a_down_interface() {
  no_default_route_gives_the_first_up_interface
  ip -n "$A" link set va down
}

only_the_loopback_up() {
  lo_up
  veth va "$B"
  ip -n "$A" addr add 198.51.100.2/24 dev va
  ip -n "$A" link set va down
}

nothing_up() {
  veth va "$B"
  ip -n "$A" link set va down
}

# name, then the address the probe must print in A.
cases=(
  "default_route_on_the_only_interface 198.51.100.2"
  "default_route_interface_wins_over_the_first_up 203.0.113.2"
  "unreachable_default_route_belongs_to_no_interface 203.0.113.2"
  "interface_name_that_is_a_prefix_of_another 203.0.113.2"
  "labelled_address_on_the_default_route_interface 203.0.113.2"
  "default_route_interface_without_an_address 198.51.100.2"
  "no_default_route_gives_the_first_up_interface 198.51.100.2"
  "no_default_route_passes_over_a_down_interface 203.0.113.2"
  "only_the_loopback_up "
  "nothing_up "
)

failures=0
fail() {
  echo "FAIL $1: $2"
  failures=$((failures + 1))
}

# check NAME EXPECTED ACTUAL-LINE
check() {
  if [[ $3 == "address=$2" ]]; then
    echo "ok   $1: '$2'"
  else
    fail "$1" "expected 'address=$2', got '$3'"
  fi
}

teardown() {
  local ns
  for ns in "$A" "$B" "$C"; do ip netns del "$ns" 2>/dev/null; done
}

number=0
for entry in "${cases[@]}"; do
  read -r name expected <<<"$entry"
  number=$((number + 1))
  if ! make_namespaces "$number"; then
    fail "$name" "could not create its namespaces"
    continue
  fi
  run_setup "$name"
  # shellcheck disable=SC2181 # see run_setup
  if [[ $? -ne 0 ]]; then
    fail "$name" "setup failed"
  else
    check "$name" "$expected" "$(ip netns exec "$A" "$probe" </dev/null)"
  fi
  teardown
done

# One probe process across an address change: every read must look afresh.
address_change() {
  local name=address_change line
  number=$((number + 1))
  make_namespaces "$number" || { fail "$name" "could not create its namespaces"; return; }
  run_setup default_route_on_the_only_interface
  # shellcheck disable=SC2181 # see run_setup
  if [[ $? -ne 0 ]]; then
    fail "$name" "setup failed"
    return
  fi
  coproc PROBE { ip netns exec "$A" "$probe"; }
  # shellcheck disable=SC2153 # set by coproc
  probe_pid=$PROBE_PID
  local to_probe=${PROBE[1]} from_probe=${PROBE[0]}

  read -r -t 10 -u "$from_probe" line
  check "$name (before)" 198.51.100.2 "$line"

  # Removing the address takes its routes with it: the default route is added again.
  if ip -n "$A" addr del 198.51.100.2/24 dev va && ip -n "$A" addr add 198.51.100.9/24 dev va &&
    ip -n "$A" route add default via 198.51.100.1; then
    echo >&"$to_probe"
    read -r -t 10 -u "$from_probe" line
    check "$name (after the change)" 198.51.100.9 "$line"
  else
    fail "$name" "could not change the address"
  fi

  # A new interface takes the default route: no part of the choice may be remembered.
  if veth vc "$C" && ip -n "$A" addr add 203.0.113.2/24 dev vc &&
    ip -n "$A" route del default && ip -n "$A" route add default via 203.0.113.1; then
    echo >&"$to_probe"
    read -r -t 10 -u "$from_probe" line
    check "$name (after the route moved)" 203.0.113.2 "$line"
  else
    fail "$name" "could not move the default route"
  fi

  if ip -n "$A" link set va down && ip -n "$A" link set vc down; then
    echo >&"$to_probe"
    read -r -t 10 -u "$from_probe" line
    check "$name (with every interface down)" "" "$line"
  else
    fail "$name" "could not take the interfaces down"
  fi

  exec {to_probe}>&-
  wait "$probe_pid"
  probe_pid=
  teardown
}
address_change

if [[ $failures -ne 0 ]]; then
  echo "$failures check(s) failed"
  exit 1
fi
