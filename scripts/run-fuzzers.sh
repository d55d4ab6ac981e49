#!/usr/bin/env bash
# Runs every fuzz program in the fuzz build for SECONDS each, on a scratch copy of its seed corpus
# (fuzz/corpus/NAME/) so that the committed corpus does not grow. Fails when any program finds
# something: a crash, a broken property, a sanitizer report, a leak, a timeout or running out of
# memory. Inputs that fail are kept in build-fuzz/findings/NAME/.
#
#   scripts/run-fuzzers.sh [SECONDS]      (default: $FUZZ_SECONDS, else 60)
set -uo pipefail
cd "$(dirname "$0")/.."

seconds="${1:-${FUZZ_SECONDS:-60}}"
bin_dir="${FUZZ_BIN_DIR:-build-fuzz/bin}"
findings_root="build-fuzz/findings"
# One input may take at most this long, and the program this much memory.
timeout_seconds=10
rss_limit_mb=2048

if ! [[ "$seconds" =~ ^[0-9]+$ ]] || [ "$seconds" -lt 1 ]; then
  echo "run-fuzzers: SECONDS must be a whole number of seconds, got \"$seconds\"" >&2
  exit 2
fi
shopt -s nullglob
programs=("$bin_dir"/*_fuzzer)
if [ ${#programs[@]} -eq 0 ]; then
  echo "run-fuzzers: no *_fuzzer programs in $bin_dir (build them with: cmake --build --preset fuzz)" >&2
  exit 2
fi

scratch="$(mktemp -d "${TMPDIR:-/tmp}/detective-fuzz.XXXXXX")"
trap 'rm -rf "$scratch"' EXIT

failed=()
summary=()
for program in "${programs[@]}"; do
  [ -x "$program" ] || continue
  fuzzer="$(basename "$program")"
  name="${fuzzer%_fuzzer}"
  corpus="$scratch/$name"
  mkdir -p "$corpus"
  if [ -d "fuzz/corpus/$name" ]; then
    cp -R "fuzz/corpus/$name/." "$corpus/"
  else
    echo "run-fuzzers: $fuzzer has no seed corpus in fuzz/corpus/$name, starting empty" >&2
  fi
  findings="$findings_root/$name"
  mkdir -p "$findings"
  log="$scratch/$name.log"
  echo "== $fuzzer: ${seconds} s"
  "$program" -max_total_time="$seconds" -timeout="$timeout_seconds" -rss_limit_mb="$rss_limit_mb" \
    -print_final_stats=1 -artifact_prefix="$findings/" "$corpus" >"$log" 2>&1
  status=$?
  execs="$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)"
  if [ "$status" -ne 0 ]; then
    # The report (sanitizer, broken property, timeout or memory) and the input libFuzzer kept.
    tail -n 60 "$log"
    echo "run-fuzzers: $fuzzer FAILED (exit $status); replay with: $program $findings/<file>" >&2
    failed+=("$fuzzer")
    summary+=("$fuzzer: FAILED after ${execs:-?} execs")
  else
    summary+=("$fuzzer: ${execs:-?} execs in ${seconds} s, no finding")
  fi
done

echo "== fuzzing summary"
printf '  %s\n' "${summary[@]}"
if [ ${#failed[@]} -ne 0 ]; then
  echo "run-fuzzers: findings in ${failed[*]}" >&2
  exit 1
fi
