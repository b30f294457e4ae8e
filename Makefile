# The two everyday commands: `make run` and `make test`.
PRESET ?= default
BUILD  := build/$(PRESET)

.PHONY: run test bench build setup configure clean

setup:
	@scripts/setup

configure: setup
	@if [ ! -f $(BUILD)/build.ninja ]; then cmake --preset $(PRESET); fi

build: configure
	@cmake --build --preset $(PRESET)

run: build
	@scripts/run-quillon $(BUILD)/src/app/quillon $(BUILD)/src/cli/quillon-cli

test: build
	@QT_QPA_PLATFORM=offscreen scripts/with-pulseaudio ctest --preset $(PRESET)

# Every benchmark, each side by side with its reference.
bench: build
	@for b in $(BUILD)/bench/bench_*; do echo "== $$b"; "$$b" || exit 1; done

clean:
	@rm -rf build
