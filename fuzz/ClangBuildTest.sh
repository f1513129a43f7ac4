#!/bin/bash
# Compiles and links every fuzz target with Clang and libFuzzer, as make fuzz
# does, without running them: a change that breaks make fuzz fails the test
# run. Unoptimised, which checks the same code in a fraction of the time.
# Usage: ClangBuildTest.sh SOURCE BUILD GENERATOR
set -u
source=$1
build=$2
generator=$3
# A folder made earlier keeps its generator.
generatorOption=()
[ -f "$build/CMakeCache.txt" ] || generatorOption=(-G "$generator")
CC=clang CXX=clang++ cmake -S "$source" -B "$build" "${generatorOption[@]}" -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_CXX_FLAGS_DEBUG=-O0 -DVYR_TESTS=OFF -DVYR_FUZZ=ON > "$build.configure.log" 2>&1 ||
  { cat "$build.configure.log"; echo "FAIL: the Clang fuzz build does not configure"; exit 1; }
cmake --build "$build" -j 1 --target vyr_fuzz_targets || { echo "FAIL: the Clang fuzz build"; exit 1; }
