# The whole set-up in two commands: `make run` and `make test`.
BUILD  ?= build
JOBS   ?= $(shell nproc 2>/dev/null || echo 2)
PREFIX ?= /usr/local

.PHONY: all setup configure build run test soak bench clean install package sanitize fuzz translations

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

# The generated player (tests/shell/generatedplayer.h) for as long as asked:
# STEPS steps in walks of 400, from SEED (the clock's when none is given).  A
# failing walk prints its seed and the shortest sequence of steps that still
# fails.  QtTest would stop a test function after five minutes: the soak is given a day.
STEPS ?= 20000
soak: configure
	@cmake --build $(BUILD) -j $(JOBS) --target tst_generatedplayer
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen QT_LOGGING_RULES='qt.qpa.*=false' LC_ALL=C LANGUAGE= \
	  QTEST_FUNCTION_TIMEOUT=86400000 \
	  TOLVA_SOAK_SEED=$(SEED) TOLVA_SOAK_STEPS=$(STEPS) ./tests/tst_generatedplayer soak -maxwarnings 0

bench: configure
	@cmake --build $(BUILD) -j $(JOBS) --target tolvakokeilu benchmarks
	@scripts/setup bench
	@scripts/bench $(BUILD)

# The game, its menu entry, icons, metainfo and manual pages under $(PREFIX)
# (DESTDIR honoured).
install: configure
	@cmake --build $(BUILD) -j $(JOBS) --target tolvakokeilu tolva_icons tolva_docs
	@DESTDIR="$(DESTDIR)" cmake --install $(BUILD) --prefix "$(PREFIX)"

# A Debian package in $(BUILD)/package: apt install ./$(BUILD)/package/tolvakokeilu_*.deb
package: configure
	@scripts/setup package
	@cmake --build $(BUILD) -j $(JOBS) --target tolvakokeilu tolva_icons tolva_docs
	@cd $(BUILD) && cpack --config CPackConfig.cmake

# The English catalogue takes in the texts of the code (i18n/tolvakokeilu_en.ts):
# new texts wait there, unfinished, for their English.
translations: configure
	@cmake --build $(BUILD) --target translations

# The whole test suite built with AddressSanitizer and UndefinedBehaviorSanitizer,
# leak checks on; each library compiled as one unity batch, so that two of its
# files that define the same name in an anonymous namespace fail here.
sanitize: setup
	@cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DTOLVA_SANITIZE=ON -DTOLVA_ONE_BATCH=ON >/dev/null
	@cmake --build build-sanitize -j $(JOBS)
	cd build-sanitize && QT_QPA_PLATFORM=offscreen \
	  ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:strict_string_checks=1:detect_stack_use_after_return=1 \
	  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	  ctest --output-on-failure -j $(JOBS)

# The libFuzzer harnesses (clang), each run for FUZZ_SECONDS; what they find
# stays in build-fuzz/corpus/.
FUZZ_SECONDS ?= 60
fuzz:
	@scripts/setup fuzz
	@cmake -S . -B build-fuzz -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTOLVA_FUZZ=ON >/dev/null
	@cmake --build build-fuzz -j $(JOBS)
	@scripts/fuzz build-fuzz $(FUZZ_SECONDS)

clean:
	rm -rf $(BUILD)
