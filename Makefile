# make run: build and start the door locally on a scratch copy of sample/.
# make test: build and run every test, plain and with ASan + UBSan.
# make fuzz: every fuzz target under libFuzzer (clang) for FUZZ_SECONDS each.
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
RUNDIR ?= build/run
FUZZ_SECONDS ?= 30

.PHONY: all deps build build-asan test test-plain test-asan run bench fuzz build-fuzz clean

all: build

deps:
	@sh tools/deps.sh

build: deps
	cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build build -j$(JOBS)

build-asan: deps
	cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DJOBIX_SANITIZE=ON
	cmake --build build-asan -j$(JOBS)

test-plain: build
	cd build && ctest --output-on-failure -j$(JOBS)

test-asan: build-asan
	cd build-asan && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 ctest --output-on-failure -j$(JOBS)

test: test-plain test-asan

# A fresh copy of sample/ for every run, so jobix.dat and DOOR.SYS start clean.
run: build
	@rm -rf $(RUNDIR) && mkdir -p $(RUNDIR) && cp -r sample/. $(RUNDIR)/
	cd $(RUNDIR) && $(CURDIR)/build/jobix $(if $(ARGS),$(ARGS),LOCAL)

# One libFuzzer binary holds every target (they run in a scratch folder of
# their own, so every path given to it is absolute); each explores from its seeds in
# tests/fuzz/corpus/<target>/ (read only) into build-fuzz/corpus/<target>/.
# A crash leaves its input in build-fuzz/crashes/: copy it into the target's
# seed folder, and `make test` replays it from then on.
build-fuzz:
	@FUZZ=1 sh tools/deps.sh
	cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ -DJOBIX_FUZZ=ON
	cmake --build build-fuzz -j$(JOBS) --target jobix_fuzz

fuzz: build-fuzz
	@mkdir -p build-fuzz/crashes; failed=""; \
	for dir in $(CURDIR)/tests/fuzz/corpus/*/; do \
	    target=$$(basename $$dir); out=$(CURDIR)/build-fuzz; mkdir -p $$out/corpus/$$target; \
	    echo "== $$target ($(FUZZ_SECONDS) s)"; \
	    JOBIX_FUZZ_TARGET=$$target $$out/jobix_fuzz -max_total_time=$(FUZZ_SECONDS) -timeout=10 \
	        -print_final_stats=1 -artifact_prefix=$$out/crashes/$$target- \
	        $$out/corpus/$$target $$dir 2>$$out/$$target.log || failed="$$failed $$target"; \
	    grep -E "^stat::number_of_executed_units|ERROR|runtime error|^fuzz:" $$out/$$target.log || true; \
	done; \
	if [ -n "$$failed" ]; then echo "fuzz: crashes in$$failed (see build-fuzz/crashes/ and build-fuzz/<target>.log)"; exit 1; fi

bench: build
	$(CC) -O2 -Wall -Wextra -o build/bench_floor bench/floor.c
	/usr/bin/python3 bench/idle_cpu.py build/jobix
	/usr/bin/python3 bench/speed.py build/jobix build/bench_floor

clean:
	rm -rf build build-asan build-fuzz
