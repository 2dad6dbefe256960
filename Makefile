# The whole set-up in two commands: `make run` and `make test`.
BUILD  ?= build
JOBS   ?= $(shell nproc 2>/dev/null || echo 2)
PREFIX ?= /usr/local

.PHONY: all setup configure build run test bench clean install package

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

# The game, its menu entry, icons and metainfo under $(PREFIX) (DESTDIR honoured).
install: configure
	@cmake --build $(BUILD) -j $(JOBS) --target tolvakokeilu tolva_icons
	@DESTDIR="$(DESTDIR)" cmake --install $(BUILD) --prefix "$(PREFIX)"

# A Debian package in $(BUILD)/package: apt install ./$(BUILD)/package/tolvakokeilu_*.deb
package: configure
	@scripts/setup package
	@cmake --build $(BUILD) -j $(JOBS) --target tolvakokeilu tolva_icons
	@cd $(BUILD) && cpack --config CPackConfig.cmake

clean:
	rm -rf $(BUILD)
