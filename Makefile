# The whole set-up in two commands: `make run` and `make test`.
BUILD  ?= build
JOBS   ?= $(shell nproc 2>/dev/null || echo 2)

.PHONY: all setup configure build run test bench clean

all: build

setup:
	@scripts/setup

configure: setup
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

# The game alone: a newcomer's first `make run` waits for no test.
run: configure
	@cmake --build $(BUILD) -j $(JOBS) --target tolvakokeilu
	./$(BUILD)/tolvakokeilu

test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

bench: configure
	@cmake --build $(BUILD) -j $(JOBS) --target tolvakokeilu benchmarks
	@scripts/setup bench
	@scripts/bench $(BUILD)

clean:
	rm -rf $(BUILD)
