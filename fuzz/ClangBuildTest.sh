#!/bin/bash
# Compiles and links every fuzz target with Clang and libFuzzer, as make fuzz
# does, without running them: a change that breaks make fuzz fails the test
# run. In a fraction of make fuzz's time: unoptimised, 64 sources to a unit
# in place of 16, and without the sanitizers, whose code the test build's
# GCC compile checks (together, 50 s of one core in place of 137). A clash
# of names that only the larger units meet fails here too.
# Usage: ClangBuildTest.sh SOURCE BUILD GENERATOR
set -u
source=$1
build=$2
generator=$3
# A folder made earlier keeps its generator.
generatorOption=()
[ -f "$build/CMakeCache.txt" ] || generatorOption=(-G "$generator")
CC=clang CXX=clang++ cmake -S "$source" -B "$build" "${generatorOption[@]}" -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_CXX_FLAGS_DEBUG=-O0 -DVYR_COMBINE_SOURCES=64 -DVYR_TESTS=OFF -DVYR_FUZZ=ON \
  -DVYR_FUZZ_SANITIZE=OFF > "$build.configure.log" 2>&1 ||
  { cat "$build.configure.log"; echo "FAIL: the Clang fuzz build does not configure"; exit 1; }
cmake --build "$build" -j 1 --target vyr_fuzz_targets || { echo "FAIL: the Clang fuzz build"; exit 1; }
