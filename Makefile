# Newcomer's entry points. Both install what is missing (Debian packages) and build first.
JOBS ?= $(shell nproc)

# make fuzz: seconds per fuzz program. make soak: events per screen and the monkey's seed.
FUZZ_SECONDS ?= 60
SOAK_EVENTS ?= 100000
SOAK_SEED ?= 1

.PHONY: play test test-asan test-clang fuzz soak bench package deps build build-asan build-clang build-fuzz clean

deps:
	@bash scripts/install-deps.sh

build: deps
	cmake --preset dev
	cmake --build --preset dev -j $(JOBS)

# Opens the game in a window.
play: build
	./build/bin/detective

test: build
	ctest --preset dev -j $(JOBS)

build-asan: deps
	cmake --preset asan
	cmake --build --preset asan -j $(JOBS)

test-asan: build-asan
	ctest --preset asan -j $(JOBS)

build-clang: deps
	cmake --preset clang
	cmake --build --preset clang -j $(JOBS)

test-clang: build-clang
	ctest --preset clang -j $(JOBS)

# The fuzz programs (clang, AddressSanitizer + UBSan), each run FUZZ_SECONDS on a copy of its corpus.
build-fuzz: deps
	cmake --preset fuzz
	cmake --build --preset fuzz -j $(JOBS)

fuzz: build-fuzz
	bash scripts/run-fuzzers.sh $(FUZZ_SECONDS)

# Long seeded monkey runs on every screen under the sanitizers; not part of CI.
soak: build-asan
	ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	  LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp \
	  ./build-asan/bin/detective-soak --events $(SOAK_EVENTS) --seed $(SOAK_SEED)

bench: deps
	cmake --preset release
	cmake --build --preset release -j $(JOBS)
	./build-release/bin/detective-bench

# The Debian package of the game, in build-package/ (an optimised build without tests).
package: deps
	cmake --preset package
	cmake --build --preset package -j $(JOBS)

clean:
	rm -rf build build-asan build-clang build-fuzz build-release build-package
