# The README's two commands: `make run` and `make test`.
# Both install what they need (scripts/install-deps.sh is fast when all is present).

ARGS ?=
HEADLESS_ARGS ?= --headless --frames 300

.PHONY: deps run test build-release build-ci clean

deps:
	bash scripts/install-deps.sh

build-release: deps
	cmake --preset release
	cmake --build --preset release

build-ci: deps
	cmake --preset ci
	cmake --build --preset ci

# A window where there is a display, else a headless run of a few seconds of game time.
run: build-release
	cmake --build --preset release --target content
	@if [ -n "$$DISPLAY$$WAYLAND_DISPLAY" ]; then \
		./build/release/kestrova $(ARGS); \
	else \
		./build/release/kestrova $(HEADLESS_ARGS) $(ARGS); \
	fi

test: build-ci
	ctest --preset ci

clean:
	rm -rf build
