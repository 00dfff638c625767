#!/usr/bin/env bash
# Kills the real game 100 times at random frames during play, and 100 times while it pays island
# steps, through the level tests' kill cases (each round a child process on one store). Not part
# of the test command: it runs for several minutes. Usage: bench/kill/kill_play.sh [build dir] [rounds]
set -euo pipefail
build=${1:-build/dev}
rounds=${2:-100}
tests="$build/tests/coreplay/hexisle_kill_tests"
[ -x "$tests" ] || { echo "build the dev preset first: $tests is missing"; exit 2; }
HEXISLE_KILL_ROUNDS=$rounds "$tests" --gtest_filter='KilledPlayTest.*'
