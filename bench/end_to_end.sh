#!/usr/bin/env bash
# tw-init run on large generated reports, against the least a hand-written
# script does (Python's json load and dump) and the physical floor (simdjson
# parse and a write of the same bytes), in one paired run on one machine.
#
# Prints the ratios the work is judged by (medians of paired runs):
#   run / script, run / floor, peak memory / report size,
#   20 columns of 12,000 stages / 20 of 1,200, loading alone in MB/s, and
#   for each kind of side item a column carries, 1,000 items / 100 (one
#   column or block of 2,100 stages, bench/tools/gen_side.py).
#
# Run by hand, not in CI. Installs what it needs first when missing
# (scripts/install-deps.sh --bench: hyperfine, GNU time for the peak memory,
# libsimdjson-dev for the floor, besides the build's own).
#
#   bench/end_to_end.sh [WORK_DIR] [RUNS]      # defaults: build-bench/e2e, 5
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
work=${1:-build-bench/e2e}
runs=${2:-5}
python=/usr/bin/python3   # Debian's own, as the script baseline is defined

scripts/install-deps.sh --bench

cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DTW_BUILD_BENCH=ON -DTW_BUILD_TESTS=OFF >/dev/null
cmake --build build-bench -j "${TW_JOBS:-4}" >/dev/null
tw="$root/build-bench/tw-init"

mkdir -p "$work"
work_abs=$(cd "$work" && pwd)
cd "$work"
g++ -O2 -std=c++17 "$root/bench/tools/floor.cpp" -lsimdjson -o floor
[ -f big.json ] || "$python" "$root/bench/tools/gen_report.py" 2000 120 big.json
[ -f c1200.json ] || "$python" "$root/bench/tools/gen_report.py" 20 1200 c1200.json
[ -f c12000.json ] || "$python" "$root/bench/tools/gen_report.py" 20 12000 c12000.json
side_kinds=(t1mix t3ss t3wd t3pa mc)
for kind in "${side_kinds[@]}"; do
  for n in 100 1000; do
    [ -f "side-$kind-$n.json" ] ||
      (cd "$root" && "$python" bench/tools/gen_side.py "$kind" "$n" 2100 "$work_abs/side-$kind-$n.json")
  done
done

median() { sort -g | awk '{a[NR]=$1} END {print (NR%2 ? a[(NR+1)/2] : (a[NR/2]+a[NR/2+1])/2)}'; }
# Median wall time (s) of command N in a hyperfine JSON export.
hf_median() { "$python" -c "import json,sys; print(json.load(open(sys.argv[1]))['results'][int(sys.argv[2])]['median'])" "$1" "$2"; }

# The three commands interleaved in one run: each round runs all three.
hyperfine -N -w 1 -r "$runs" --export-json main.json \
  "$tw run big.json -o run.out.json" \
  "$python $root/bench/tools/py_baseline.py big.json script.out.json" \
  "./floor big.json floor.out.json" >/dev/null 2>&1
hyperfine -N -w 1 -r "$runs" --export-json stages.json \
  "$tw run c1200.json -o c1200.out.json" "$tw run c12000.json -o c12000.out.json" >/dev/null 2>&1
# Loading alone: the report read into the store and one object printed.
hyperfine -N -w 1 -r "$runs" --export-json load.json "$tw show big.json T-100" >/dev/null 2>&1
# Side items: 100 and 1,000 of each kind, the two interleaved.
for kind in "${side_kinds[@]}"; do
  hyperfine -N -w 1 -r "$runs" --export-json "side-$kind.json" \
    "$tw run side-$kind-100.json -o side-$kind-100.out.json" \
    "$tw run side-$kind-1000.json -o side-$kind-1000.out.json" >/dev/null 2>&1
done
side_ratios=()
for kind in "${side_kinds[@]}"; do
  side_ratios+=("$kind=$(hf_median "side-$kind.json" 0),$(hf_median "side-$kind.json" 1)")
done

peak_kib() {
  for _ in $(seq "$runs"); do
    /usr/bin/time -f "%M" "$@" 2>&1 >/dev/null | tail -1
  done | median
}
run_kib=$(peak_kib "$tw" run big.json -o run.out.json)
script_kib=$(peak_kib "$python" "$root/bench/tools/py_baseline.py" big.json script.out.json)
floor_kib=$(peak_kib ./floor big.json floor.out.json)

size=$(stat -c %s big.json)
run_s=$(hf_median main.json 0); script_s=$(hf_median main.json 1); floor_s=$(hf_median main.json 2)
small_s=$(hf_median stages.json 0); large_s=$(hf_median stages.json 1)
load_s=$(hf_median load.json 0)

"$python" - "$size" "$run_s" "$script_s" "$floor_s" "$run_kib" "$script_kib" "$floor_kib" \
  "$small_s" "$large_s" "$load_s" "$runs" "${side_ratios[@]}" <<'PY'
import sys
size, run, script, floor, run_kib, script_kib, floor_kib, small, large, load = map(float, sys.argv[1:11])
runs = int(sys.argv[11])
side = [(kind, *map(float, times.split(","))) for kind, times in (a.split("=") for a in sys.argv[12:])]
mb = size / 1e6
print(f"report: {mb:.1f} MB (2000 columns of 120 stages); medians of {runs} paired runs")
print(f"  tw-init run   {run:6.2f} s  {run_kib / 1024:7.0f} MiB peak")
print(f"  script        {script:6.2f} s  {script_kib / 1024:7.0f} MiB peak")
print(f"  floor         {floor:6.2f} s  {floor_kib / 1024:7.0f} MiB peak")
print(f"run / script:          {run / script:5.2f}   (target <= 0.15)")
print(f"run / floor:           {run / floor:5.2f}   (target <= 2)")
print(f"peak memory / report:  {run_kib * 1024 / size:5.2f}   (target <= 3)")
print(f"12,000 / 1,200 stages: {large / small:5.2f}   (target <= 11)")
print(f"loading alone:         {mb / load:5.0f} MB/s (target >= 300)")
print("side items, 1,000 / 100 (one column or block of 2,100 stages):")
for kind, hundred, thousand in side:
    print(f"  {kind:6s} {thousand / hundred:6.2f}   ({hundred:.3f} s and {thousand:.3f} s; target <= 11)")
PY
