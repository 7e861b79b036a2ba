# make run: build the door alone and start it locally on a scratch copy of sample/
# make test: build and run every test, plain and with ASan + UBSan.
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
RUNDIR ?= build/run

.PHONY: all deps build build-asan test test-plain test-asan run bench clean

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
# Only the door is built: the tests wait for `make build` or `make test`.
run: deps
	cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build build -j$(JOBS) --target jobix
	@rm -rf $(RUNDIR) && mkdir -p $(RUNDIR) && cp -r sample/. $(RUNDIR)/
	cd $(RUNDIR) && $(CURDIR)/build/jobix $(if $(ARGS),$(ARGS),LOCAL)

bench: build
	/usr/bin/python3 bench/idle_cpu.py build/jobix

clean:
	rm -rf build build-asan
