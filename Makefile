# Two entry points: `make run` plays the game, `make test` runs every test.
# `make asan` runs them all again under AddressSanitizer and UBSan (the same as PRESET=asan);
# `make format` lays out the C++ files as .clang-format says, `make check-format` only checks.
# `make web` builds the browser build into build/web/, `make serve-web` serves it on 127.0.0.1.
PRESET ?= default
BUILD := build/$(PRESET)
JOBS ?= $(shell nproc)
# Quiet about the directories CMake's own makefiles enter.
MAKEFLAGS += --no-print-directory

.PHONY: setup build run test asan bench format check-format clean web serve-web

setup:
	@scripts/setup

build: setup
	@cmake --preset $(PRESET) >/dev/null
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	@scripts/run-game $(BUILD)/forno

test: build
	@ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

asan:
	@$(MAKE) test PRESET=asan

bench: build
	@$(BUILD)/forno_bench

# Tracked files and new ones not yet added (but not ignored).
format:
	@git ls-files -z --cached --others --exclude-standard -- '*.h' '*.cpp' | xargs -0 -r clang-format -i --style=file

check-format:
	@scripts/check-format

# Emscripten's JavaScript tools need Debian's node modules, which a node from elsewhere does not find.
web: setup
	@scripts/setup-web
	@NODE_PATH=/usr/share/nodejs cmake --preset web >/dev/null
	@NODE_PATH=/usr/share/nodejs cmake --build build/web -j $(JOBS)

WEB_PORT ?= 8080
serve-web:
	@web/serve.py build/web $(WEB_PORT)

clean:
	rm -rf build
