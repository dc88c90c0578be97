#!/usr/bin/env bash
# Runs every fuzz target of a build for a while, several at once. Each starts from
# seeds taken from content/ and the built content (packs, fonts) and from the kept
# inputs of tests/fuzz/corpus/<target>/ (crashes found before, small hand-made seeds).
# The built content comes from the content build dir (by default the fuzz build itself;
# the clang build of `make test` builds only the fuzz targets, so it names the ci build).
# A target that crashes, leaks, hangs or runs out of memory fails the run; its input is
# left in <build>/fuzz-run/<target>/ and its log printed.
#
#   scripts/fuzz.sh [build dir [content build dir]]
#                                    FUZZ_SECONDS (30 a target), FUZZ_JOBS (targets at once, 4)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build/clang}" && pwd)
app=$(cd "${2:-$build}/app" && pwd)
seconds=${FUZZ_SECONDS:-30}
jobs=${FUZZ_JOBS:-4}
run=$build/fuzz-run
rm -rf "$run"
mkdir -p "$run"
cd "$root"

# Every line of the localisation files that holds `mark`, one seed a line.
lines_with() {
    local mark=$1 out=$2 n=0
    while IFS= read -r line; do
        n=$((n + 1))
        printf '%s' "${line#*:}" >"$out/line-$n"
    done < <(grep -rhF -- "$mark" content/localization | sort -u | head -300)
}

# Members of the built packs whose name matches `pattern`.
pack_members() {
    local pattern=$1 out=$2 n=0
    while IFS= read -r zip; do
        for member in $(unzip -Z1 "$zip" | grep -E "$pattern"); do
            n=$((n + 1))
            unzip -p "$zip" "$member" >"$out/member-$n"
        done
    done < <(find "$app" -name '*.zip')
}

seed() {
    local target=$1 out=$2
    case $target in
        fuzz_json) find content -name '*.json' -exec cp --backup=numbered -t "$out" {} + ;;
        fuzz_project_file) find content/project -name '*.json' -exec cp --backup=numbered -t "$out" {} + ;;
        fuzz_server_answer | fuzz_maintenance_time | fuzz_keyframe_description | fuzz_jigsaw_board) ;;
        fuzz_formatter) lines_with '%' "$out" ;;
        fuzz_template) lines_with '{' "$out" ;;
        fuzz_text_markup) lines_with '<' "$out" ;;
        fuzz_text_library) cp --backup=numbered -t "$out" content/localization/*/*.txt ;;
        fuzz_script) cp -t "$out" tests/e2e/scripts/*.txt ;;
        fuzz_zip | fuzz_anim_pack) find "$app" -name '*.zip' -exec cp --backup=numbered -t "$out" {} + ;;
        fuzz_anim_library) pack_members '^library\.json$' "$out" ;;
        fuzz_bitmap_font | fuzz_request_xml) find "$app" -name '*.fnt' -exec cp -t "$out" {} + ;;
        fuzz_video) find "$app/../pack-sources" -name '*.mp4' -exec cp -t "$out" {} + ;;
        fuzz_image)
            find "$app" -name '*.png' -exec cp --backup=numbered -t "$out" {} +
            pack_members '\.(png|jpg)$' "$out"
            ;;
        *) echo "fuzz: no seeds are known for $target" >&2 ;;
    esac
}

fuzz_one() {
    local target=$1 dir=$run/$1
    mkdir -p "$dir/corpus" "$dir/seeds"
    seed "$target" "$dir/seeds"
    local kept=()
    [ -d "tests/fuzz/corpus/$target" ] && kept=("tests/fuzz/corpus/$target")
    if "$build/fuzz/$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
        -artifact_prefix="$dir/" "$dir/corpus" "$dir/seeds" "${kept[@]}" >"$dir.log" 2>&1; then
        echo "fuzz: $target ok ($(grep -o 'stat::number_of_executed_units: *[0-9]*' "$dir.log" | grep -o '[0-9]*$') runs)"
    else
        echo "fuzz: $target FAILED, inputs in $dir/"
        grep -A40 -m1 -E '^==[0-9]+==|runtime error|deadly signal|out-of-memory|timeout' "$dir.log" | head -60
        return 1
    fi
}
export -f fuzz_one seed lines_with pack_members
export root build app seconds run

targets=$(cd "$build/fuzz" && ls fuzz_* | sort)
echo "fuzz: $(echo "$targets" | wc -w) targets, ${seconds}s each, $jobs at once"
echo "$targets" | xargs -P "$jobs" -I{} bash -c 'fuzz_one {}'
