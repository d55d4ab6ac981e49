# Newcomer's entry points. Both install what is missing (Debian packages) and build first.
JOBS ?= $(shell nproc)

.PHONY: play test test-asan bench package deps build build-asan clean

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

bench: deps
	cmake --preset release
	cmake --build --preset release -j $(JOBS)
	./build-release/bin/detective-bench

# The Debian package of the game, in build-package/ (an optimised build without tests).
package: deps
	cmake --preset package
	cmake --build --preset package -j $(JOBS)

clean:
	rm -rf build build-asan build-release build-package
