# Set-up, build and test of Vyr on Debian. See README.md.
SHELL := /bin/bash
JOBS  ?= $(shell nproc)
PACKAGES := cmake g++ clang libgtest-dev libgmock-dev libbenchmark-dev libpng-dev \
            libsdl2-dev libsdl2-mixer-dev libwxgtk3.2-dev libx11-dev xvfb xauth fonts-dejavu-core
SUDO := $(if $(filter 0,$(shell id -u)),,sudo)
CMAKE_COMMON := -DCMAKE_EXPORT_COMPILE_COMMANDS=ON

.PHONY: deps build data test bench fuzz run editor clean

deps:
	@missing=""; for p in $(PACKAGES); do \
	  dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q "install ok installed" || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
	  echo "Installing:$$missing"; \
	  $(SUDO) apt-get update -qq && \
	  DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y -qq --no-install-recommends $$missing; \
	fi

build: deps
	cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DVYR_TESTS=OFF $(CMAKE_COMMON)
	cmake --build build -j $(JOBS)

test: deps
	cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-g1 -O1" \
	  -DVYR_SANITIZE=ON $(CMAKE_COMMON)
	cmake --build build-asan -j $(JOBS)
	cd build-asan && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=1 ctest --output-on-failure -j $(JOBS)

bench: deps
	cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DVYR_TESTS=OFF -DVYR_BENCH=ON $(CMAKE_COMMON)
	cmake --build build-bench -j $(JOBS)
	@for b in build-bench/bench/*; do \
	  [ -f "$$b" ] && [ -x "$$b" ] || continue; echo "== $$(basename $$b)"; "$$b" || exit 1; \
	done

FUZZ_SECONDS ?= 30
# Every target side by side on all cores, FUZZ_SECONDS each; fails on the
# first fault any of them finds (undefined behaviour included).
fuzz: deps
	CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DVYR_TESTS=OFF -DVYR_FUZZ=ON $(CMAKE_COMMON)
	cmake --build build-fuzz -j $(JOBS)
	cmake --build build-fuzz -j $(JOBS) --target vyr_installation
	fuzz/RunAll.sh build-fuzz $(FUZZ_SECONDS) $(JOBS)

# The starter installation alone (build/install/); make build stages it too.
data: deps
	cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DVYR_TESTS=OFF $(CMAKE_COMMON)
	cmake --build build -j $(JOBS) --target vyr_installation

# The game in its installation, playing the sample dungeon.
run: build
	cd build/install && ../bin/Vyr Modules/Sample.txt

# The dungeon editor in the same installation.
editor: build
	cd build/install && ../bin/VyrEditor

clean:
	rm -rf build build-asan build-bench build-fuzz
