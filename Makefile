# The two everyday commands: `make run` and `make test`.
PRESET ?= default
BUILD  := build/$(PRESET)

.PHONY: run test build setup configure clean

setup:
	@scripts/setup

configure: setup
	@if [ ! -f $(BUILD)/build.ninja ]; then cmake --preset $(PRESET); fi

build: configure
	@cmake --build --preset $(PRESET)

run: build
	@scripts/run-quillon $(BUILD)/src/app/quillon $(BUILD)/src/cli/quillon-cli

test: build
	@QT_QPA_PLATFORM=offscreen ctest --preset $(PRESET)

clean:
	@rm -rf build
