#!/usr/bin/env bash
# Builds the fuzz targets of fuzz/ (clang's libFuzzer under ASan and UBSan, in build/fuzz) and
# runs each one for the given number of seconds (default 60) from its seeds in
# fuzz/corpus/<name>/, which it only reads: new inputs go to build/fuzz/found/<name>/, inputs
# that fail to build/fuzz/crashes/. With 0 seconds every target runs once over its seeds and
# stops (no fuzzing): the check scripts/test.sh makes.
#   scripts/fuzz.sh [seconds] [name...]     names: the *_fuzz.cpp files without "_fuzz.cpp"
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

seconds=${1:-60}
shift || true
names=("$@")
if [ ${#names[@]} -eq 0 ]; then
  for source in fuzz/*_fuzz.cpp; do names+=("$(basename "$source" _fuzz.cpp)"); done
fi

build=build/fuzz
cmake -S . -B "$build" -G Ninja -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTOVENK_FUZZ=ON >/dev/null
cmake --build "$build" -j "${JOBS:-2}" --target "${names[@]/%/_fuzz}"

if [ "$seconds" = 0 ]; then
  ctest --test-dir "$build" --output-on-failure --no-tests=error -R "^($(IFS='|'; echo "${names[*]}"))_fuzz\$"
  exit
fi

status=0
for name in "${names[@]}"; do
  printf '\n==== %s (%s s)\n' "$name" "$seconds"
  mkdir -p "$build/found/$name" "$build/crashes"
  dict=()
  [ -f "fuzz/dict/$name.dict" ] && dict=("-dict=fuzz/dict/$name.dict")
  "$build/fuzz/${name}_fuzz" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 \
    -artifact_prefix="$build/crashes/$name-" "${dict[@]}" "$build/found/$name" "fuzz/corpus/$name" || status=1
done
exit $status
