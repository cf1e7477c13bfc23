#!/bin/sh
# Runs a fuzz target on a fresh copy of its seeds, so that each run starts where the repository
# says and nothing a run finds is kept for the next one (libFuzzer adds to its corpus folder).
# usage: run_from_seeds.sh TARGET SEEDS [LIBFUZZER OPTIONS...]
set -eu
target=$1
seeds=$2
shift 2
corpus=$(mktemp -d "${TMPDIR:-/tmp}/lexaro-fuzz-XXXXXX")
trap 'rm -rf "$corpus"' EXIT INT TERM
cp -R "$seeds/." "$corpus/"
"$target" "$@" "$corpus"
