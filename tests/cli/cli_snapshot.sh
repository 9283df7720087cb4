#!/usr/bin/env bash
# Prints what quorin-booster says for a fixed set of commands, one block per
# command, so two builds can be compared byte for byte:
#   tests/cli/cli_snapshot.sh build/quorin-booster > before.txt
# The data sheet's PDF is reduced to its text (pdftotext), without today's date.
set -uo pipefail
cli=$(realpath "${1:?usage: cli_snapshot.sh PATH-TO-quorin-booster}")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

run() {
  echo "== $*"
  "$cli" "$@" 2>&1
  echo "-- exit $?"
}

run --help
for command in models perf graph drawing datasheet select chart serve; do run $command --help; done
run select batch --help
run models
run models --json
for model in 1 5 8 11 17 18 24 27 34 36 40 42 44; do
  for gas in 0 2 4 6; do
    run perf --model $model --outlet 1000 --inlet 300 --air 90 --gas $gas
    run perf --model $model --outlet 4000 --inlet 1500 --air 120 --gas $gas
  done
  run perf --model $model --outlet 50 --inlet -5 --air 60
done
for model in 1 3 6 7 8 9 13 17 18 20 26 27 30 34 35 39 40 41 42 43 44; do
  run graph --model $model --texts
  run graph --model $model --metric --inlet-scale 0.5 --texts
  run graph --model $model --air 55 --gas CO2 --texts
  run drawing --model $model --texts
  run drawing --model $model --inches --texts
done
run graph --model 8 --metric --inlet-scale 0.2 --texts
run graph --model 42 --air 60 --gas Nitrogen --texts
for model in 1 30; do
  for kind in "--graph" "--graph --metric" "--drawing" "--drawing --inches"; do
    # shellcheck disable=SC2086
    (cd "$work" && run datasheet --model $model $kind --out sheet.pdf)
    pdftotext -layout "$work/sheet.pdf" - 2>&1 | sed -E 's#[0-9]{1,2} [A-Z][a-z]{2} [0-9]{4}#DATE#'

  done
done
