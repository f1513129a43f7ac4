# Set-up, build and test of Vyr on Debian. See README.md.
SHELL := /bin/bash
JOBS  ?= $(shell nproc)
# Clang's runtimes (libFuzzer, its sanitizers) are only recommended by clang,
# which the install below leaves out, so they are named; time gives
# bench/FrameCpu.sh its /usr/bin/time, python3 the errors test its socket,
# x11-utils the editor's test xwininfo, which sees a window on the screen.
PACKAGES := cmake g++ clang libclang-rt-dev libgtest-dev libgmock-dev libbenchmark-dev libpng-dev \
            libsdl2-dev libsdl2-mixer-dev libwxgtk3.2-dev libgtk-3-dev pkg-config libx11-dev libxtst-dev xvfb xauth openbox x11-utils \
            fonts-dejavu-core ninja-build time python3
SUDO := $(if $(filter 0,$(shell id -u)),,sudo)
CMAKE_COMMON := -DCMAKE_EXPORT_COMPILE_COMMANDS=ON
# The sanitizer build of the tests and the soak. -Og compiles in two thirds
# of -O1's time and the tests run as fast; -g1 keeps the reports' lines.
# VYR_TEST_JOBS: the processors the tests run on, which a test that runs
# programs side by side (the out-of-memory sweep) takes, and counts for.
CONFIGURE_ASAN = cmake -S . -B build-asan $(call generator,build-asan) -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_CXX_FLAGS_DEBUG="-g1 -Og" -DVYR_SANITIZE=ON -DVYR_TEST_JOBS=$(JOBS) $(CMAKE_COMMON)
# New build folders use Ninja, which starts a target's compiles before the
# libraries it links are done; a folder made earlier keeps its generator.
generator = $(if $(wildcard $(1)/CMakeCache.txt),,-G Ninja)

.PHONY: deps build data test bench soak oom-sweep drive depart-sweep fuzz run editor clean

# Two makes started together on a fresh machine would both run the package
# manager, and the second would stop on its lock (the manager waits for its
# install lock but not for its index update). So the check and the install
# run under one lock of our own, and the check is made again once it is held:
# the other make may have installed everything meanwhile.
DEPS_LOCK ?= /tmp/vyr-make-deps.lock
missing_packages = missing=""; for p in $(PACKAGES); do \
	  dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q "install ok installed" || missing="$$missing $$p"; \
	done

deps:
	@$(missing_packages); [ -z "$$missing" ] && exit 0; \
	exec 9>>"$(DEPS_LOCK)" && flock 9 || exit 1; \
	$(missing_packages); \
	if [ -n "$$missing" ]; then \
	  echo "Installing:$$missing"; \
	  $(SUDO) apt-get update -qq && \
	  DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y -qq --no-install-recommends $$missing; \
	fi

build: deps
	cmake -S . -B build $(call generator,build) -DCMAKE_BUILD_TYPE=Release -DVYR_TESTS=OFF $(CMAKE_COMMON)
	cmake --build build -j $(JOBS)

# JOBS tests at a time, no more: a test's result must not depend on the
# load, and the suite adds none beyond its processors. The out-of-memory
# sweep runs JOBS programs at once and counts for JOBS tests.
test: deps
	$(CONFIGURE_ASAN)
	cmake --build build-asan -j $(JOBS)
	cd build-asan && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=1 \
	  ctest --output-on-failure -j $(JOBS)

# A benchmark that reports an error (SkipWithError) fails the target too.
bench: deps
	cmake -S . -B build-bench $(call generator,build-bench) -DCMAKE_BUILD_TYPE=Release -DVYR_TESTS=OFF -DVYR_BENCH=ON $(CMAKE_COMMON)
	cmake --build build-bench -j $(JOBS)
	@for b in build-bench/bench/*; do \
	  [ -f "$$b" ] && [ -x "$$b" ] || continue; echo "== $$(basename $$b)"; \
	  "$$b" --benchmark_out="$$b.json" --benchmark_out_format=json || exit 1; \
	  if grep -q '"error_occurred": true' "$$b.json"; then echo "$$(basename $$b) reported an error"; exit 1; fi; \
	done
	@echo "== Goals (a missed goal is reported, never a failure)"
	@for j in build-bench/bench/*.json; do \
	  awk -F'"' '/"name":/ {name = $$4} /"label":/ && /goal/ {print name ": " $$4}' "$$j"; \
	done

SOAK_FRAMES ?= 20000
SOAK_SEEDS ?= 10
SOAK_FIRST_SEED ?= 1
# The dungeons the runs play, in turn by seed (seed N plays the one at N
# modulo their count): the trial dungeons of the texts of SOAK_TRIALS, a
# new one each run (trial objects whose conversions run every action of the
# catalogue, game/world/harness/WorldConversionTrials.h), by default the
# mirror hall's; then dungeon texts, and "maze" for a maze with random
# content made by vyrtool, a new one each run: by default the sample, the
# mirror hall, a maze and the world's scenario texts. The default ten seeds
# play each of these ten once.
SOAK_TRIALS ?= game/shell/soak/MirrorHall.txt
# One trial dungeon in SOAK_HELD_ONE_IN lays the container of objects of
# every kind.
SOAK_HELD_ONE_IN ?= 2
SOAK_MODULE ?= content/Modules/Sample.txt game/shell/soak/MirrorHall.txt maze \
  $(wildcard game/world/tests/data/*.txt game/actions/tests/data/*.txt)
soak_dungeons = $(foreach t,$(SOAK_TRIALS),--trials $(t)) \
  $(foreach m,$(SOAK_MODULE),$(if $(filter maze,$(m)),--maze,--module $(m)))
# The monkey player (game/shell/soak/): SOAK_SEEDS runs of SOAK_FRAMES frames
# from SOAK_FIRST_SEED, JOBS at a time, in the sanitizer build; a finding
# keeps its seed, input and dungeon in build-asan/soak-long/findings/. The
# runs use copies of the programs, so that a rebuild meanwhile leaves them
# alone.
soak: deps
	$(CONFIGURE_ASAN)
	cmake --build build-asan -j $(JOBS) --target Vyr vyrtool VyrSoak vyr_installation
	mkdir -p build-asan/soak-long/bin
	cp build-asan/bin/Vyr build-asan/bin/vyrtool build-asan/bin/VyrSoak build-asan/soak-long/bin/
	build-asan/soak-long/bin/VyrSoak --game build-asan/soak-long/bin/Vyr \
	  --tool build-asan/soak-long/bin/vyrtool --installation build-asan/install \
	  $(soak_dungeons) --seeds $(SOAK_SEEDS) --first-seed $(SOAK_FIRST_SEED) \
	  --held-one-in $(SOAK_HELD_ONE_IN) \
	  --frames $(SOAK_FRAMES) --jobs $(JOBS) --work build-asan/soak-long

# Memory that runs out, in the sanitizer build, JOBS runs at a time: of the
# out-of-memory test's six runs, every allocation of each step in the
# cheapest run that reaches it (as the test shares them) and every
# allocation between steps in each run made to fail in turn, one run each;
# 19,520 runs, 14,400 processor-seconds, some half an hour on eight
# idle processors (README). Every run is made, and each that fails is
# told. The test in make test fails every 24th of each
# step's own allocations, its last and the first of each site. The runs
# use copies of the programs, so that a rebuild meanwhile leaves them
# alone.
oom-sweep: deps
	$(CONFIGURE_ASAN)
	cmake --build build-asan -j $(JOBS) --target Vyr vyrtool VyrOomSweep vyr_installation
	mkdir -p build-asan/oom-sweep-bin
	cp build-asan/bin/Vyr build-asan/bin/vyrtool build-asan/bin/VyrOomSweep build-asan/oom-sweep-bin/
	build-asan/oom-sweep-bin/VyrOomSweep --tool build-asan/oom-sweep-bin/vyrtool --game build-asan/oom-sweep-bin/Vyr \
	  --installation build-asan/install --sources . --stride 1 --jobs $(JOBS) --keep-going --work build-asan/oom-sweep

DRIVE_SECONDS ?= 1500
DRIVE_SEEDS ?= 1000000
DRIVE_FIRST_SEED ?= 1
DRIVE_COMMANDS ?= 300
# 0 keeps the runs from taking champions from mirrors and putting members
# into them.
DRIVE_MIRRORS ?= 1
DRIVE_DUNGEONS ?= $(wildcard game/world/tests/data/*.txt game/actions/tests/data/*.txt) content/Modules/Sample.txt
# And after them the trial dungeons of these texts, one for each seed, one
# in DRIVE_HELD_ONE_IN of them with the container of objects of every kind.
DRIVE_TRIALS ?= game/shell/soak/MirrorHall.txt game/shell/tests/data/MirrorObjects.txt
DRIVE_HELD_ONE_IN ?= 2
# The world's random driver (game/world/tests/driver/): seeded runs of random
# world commands on DRIVE_DUNGEONS and the trial dungeons of DRIVE_TRIALS in
# turn, DRIVE_COMMANDS a run, from
# DRIVE_FIRST_SEED, JOBS at a time, for DRIVE_SECONDS (or DRIVE_SEEDS runs),
# the item table checked after every command and step, in the sanitizer
# build; a failed run is cut down to the shortest script that still fails,
# kept in build-asan/drive/findings/. It runs a copy of the program, so
# that a rebuild meanwhile leaves it alone.
drive: deps
	$(CONFIGURE_ASAN)
	cmake --build build-asan -j $(JOBS) --target WorldRandomDriver vyr_installation
	mkdir -p build-asan/drive/bin
	cp build-asan/tests/WorldRandomDriver build-asan/drive/bin/
	build-asan/drive/bin/WorldRandomDriver --installation build-asan/install \
	  $(foreach d,$(DRIVE_DUNGEONS),--dungeon $(d)) $(foreach t,$(DRIVE_TRIALS),--trials $(t)) \
	  --held-one-in $(DRIVE_HELD_ONE_IN) \
	  $(if $(filter 1,$(DRIVE_MIRRORS)),--mirrors) \
	  --seeds $(DRIVE_SEEDS) --first-seed $(DRIVE_FIRST_SEED) --commands $(DRIVE_COMMANDS) \
	  --seconds $(DRIVE_SECONDS) --jobs $(JOBS) --work build-asan/drive

DEPART_SEEDS ?= 18
DEPART_COMMANDS ?= 150
# The departure sweep (game/world/harness/WorldDepartureSweep.h): the worst
# at every reaction point, one run each, in the sanitizer build: the world's
# random driver's runs on DRIVE_DUNGEONS and the trial dungeons of
# DRIVE_TRIALS (DEPART_SEEDS seeds of DEPART_COMMANDS commands, JOBS at a
# time), the rows of the outlived operations and the sample's route (JOBS
# at a time). make test sweeps a stride of each, a further entry each day.
depart-sweep: deps
	$(CONFIGURE_ASAN)
	cmake --build build-asan -j $(JOBS) --target WorldRandomDriver vyr_world_outlived_tests \
	  vyr_shell_tests Vyr vyrtool
	cd build-asan && ctest -R '^vyrtool.mkdata$$' --output-on-failure
	build-asan/tests/WorldRandomDriver --installation build-asan/test-installation \
	  $(foreach d,$(DRIVE_DUNGEONS),--dungeon $(d)) $(foreach t,$(DRIVE_TRIALS),--trials $(t)) \
	  --held-one-in $(DRIVE_HELD_ONE_IN) --mirrors --seeds $(DEPART_SEEDS) \
	  --commands $(DEPART_COMMANDS) --sweep-departures --stride 1 --jobs $(JOBS) \
	  --work build-asan/depart-sweep
	cd build-asan && VYR_DEPARTURE_STRIDE=1 ./tests/vyr_world_outlived_tests
	cd build-asan && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy VYR_DEPARTURE_STRIDE=1 \
	  VYR_TEST_JOBS=$(JOBS) ./tests/vyr_shell_tests --gtest_filter='ShellRouteTest.*'

FUZZ_SECONDS ?= 30
# Every target side by side on all cores, FUZZ_SECONDS each; fails on the
# first fault any of them finds (undefined behaviour included).
fuzz: deps
	CC=clang CXX=clang++ cmake -S . -B build-fuzz $(call generator,build-fuzz) -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DVYR_TESTS=OFF -DVYR_FUZZ=ON $(CMAKE_COMMON)
	cmake --build build-fuzz -j $(JOBS) --target vyr_fuzz_targets vyr_installation
	fuzz/RunAll.sh build-fuzz $(FUZZ_SECONDS) $(JOBS)

# The starter installation alone (build/install/); make build stages it too.
data: deps
	cmake -S . -B build $(call generator,build) -DCMAKE_BUILD_TYPE=Release -DVYR_TESTS=OFF $(CMAKE_COMMON)
	cmake --build build -j $(JOBS) --target vyr_installation

# The game in its installation, playing the sample's compiled module, which
# keeps the hall of fame (the text's compile would empty it); the text only
# when there is no module.
run: build
	cd build/install && if [ -f Modules/Sample.VYR ]; then ../bin/Vyr Modules/Sample.VYR; \
	  else ../bin/Vyr Modules/Sample.txt; fi

# The dungeon editor in the same installation.
editor: build
	cd build/install && ../bin/VyrEditor

clean:
	rm -rf build build-asan build-bench build-fuzz
