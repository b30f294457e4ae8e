# The two everyday commands: `make run` and `make test`.
PRESET ?= default
BUILD  := build/$(PRESET)
# CI builds with WERROR=ON, so that a warning fails it; everyday builds
# keep warnings as warnings. A build folder is configured again when the
# setting changes.
WERROR ?= OFF

.PHONY: run test sanitize bench soak build setup configure clean install package

setup:
	@scripts/setup

configure: setup
	@if ! grep -qx 'CMAKE_COMPILE_WARNING_AS_ERROR:BOOL=$(WERROR)' $(BUILD)/CMakeCache.txt 2>/dev/null || \
	    [ ! -f $(BUILD)/build.ninja ]; then \
	  cmake --preset $(PRESET) -DCMAKE_COMPILE_WARNING_AS_ERROR:BOOL=$(WERROR); \
	fi

build: configure
	@cmake --build --preset $(PRESET)

run: build
	@scripts/run-quillon $(BUILD)/src/app/quillon $(BUILD)/src/cli/quillon-cli

test: build
	@QT_QPA_PLATFORM=offscreen scripts/with-pulseaudio ctest --preset $(PRESET)

# Installs the programs, help page, menu entry, icons, AppStream metadata,
# manual pages and bash completion under PREFIX.
PREFIX ?= /usr/local
install: build
	@cmake --install $(BUILD) --prefix $(PREFIX)

# A Debian package of what `make install` installs, written to build/:
# `apt install ./build/quillon_*.deb`.
package: build
	@cpack --config $(BUILD)/CPackConfig.cmake -B build
	@ls build/quillon_*.deb

# What CI runs after `make test`: every test under AddressSanitizer and
# UndefinedBehaviorSanitizer with leak detection, then the tests that open
# sound devices or run the capture and playback threads under
# ThreadSanitizer. Each preset's own build and test settings say what it
# builds and runs.
sanitize:
	@$(MAKE) --no-print-directory test PRESET=asan
	@$(MAKE) --no-print-directory test PRESET=tsan

# Every benchmark, each side by side with its reference.
bench: build
	@for b in $(BUILD)/bench/bench_*; do echo "== $$b"; "$$b" || exit 1; done

# Four minutes of play and capture through the private sound server beside a
# CPU load, every record checked for gaps: not part of `make test`.
soak: build
	@scripts/soak $(BUILD)

clean:
	@rm -rf build
