# The two everyday commands: `make run` and `make test`.
PRESET ?= default
BUILD  := build/$(PRESET)

.PHONY: run test bench soak build setup configure clean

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

# Four minutes of play and capture through the private sound server beside a
# CPU load, every record checked for gaps: not part of `make test`.
soak: build
	@scripts/soak $(BUILD)

clean:
	@rm -rf build
