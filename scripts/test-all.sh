#!/usr/bin/env bash
# `make test`: the format check, the sanitised g++ build (the game, its tools, every test
# program and benchmark), the clang build of what only clang gives (the fuzz targets and
# the libraries under them), the tests once, the fuzz runs and clang-tidy. The wall time
# of each stage and the total are printed at the end, also when a stage fails, so a slow
# stage shows in every log.
#
#   scripts/test-all.sh      JOBS (build jobs; empty lets ninja choose within the pools),
#                            FORMAT_CHECK (enforce | report)
set -uo pipefail
cd "$(dirname "$0")/.."
jobs=${JOBS:-}
build_jobs=()
[ -n "$jobs" ] && build_jobs=(-j "$jobs")
format_args=()
[ "${FORMAT_CHECK:-enforce}" = "enforce" ] || format_args=(--report)

names=()
seconds=()
started=$(date +%s)
summary() {
    local status=$?
    echo
    echo "make test: stage times"
    local i
    for i in "${!names[@]}"; do
        printf '  %-14s %5d s\n' "${names[$i]}" "${seconds[$i]}"
    done
    printf '  %-14s %5d s  (%d cores)\n' "total" $(($(date +%s) - started)) "$(nproc)"
    exit $status
}
trap summary EXIT

stage() {
    local name=$1
    shift
    local t0
    t0=$(date +%s)
    "$@"
    local status=$?
    names+=("$name")
    seconds+=($(($(date +%s) - t0)))
    if [ $status -ne 0 ]; then
        echo "make test: stage $name failed (status $status)" >&2
        exit $status
    fi
}

stage format-check bash scripts/format-check.sh "${format_args[@]}"
stage build-ci bash -c 'cmake --preset ci >/dev/null && cmake --build --preset ci "$@"' _ "${build_jobs[@]}"
stage build-clang bash -c 'cmake --preset clang >/dev/null && cmake --build --preset clang "$@"' _ "${build_jobs[@]}"
stage tests ctest --preset ci
stage fuzz bash scripts/fuzz.sh build/clang build/ci
stage tidy bash scripts/tidy.sh build/clang
