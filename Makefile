# The README's two commands: `make run` and `make test`.
# Both install what they need (scripts/install-deps.sh is fast when all is present).

ARGS ?=
HEADLESS_ARGS ?= --headless --frames 300
# Build jobs; empty lets ninja choose, within the memory-bound pools of cmake/JobPools.cmake.
JOBS ?=
# The format check: "enforce" fails `make test` on a file that drifts from
# .clang-format, "report" only lists such files.
FORMAT_CHECK ?= enforce

BUILD_JOBS = $(if $(JOBS),-j $(JOBS))

.PHONY: deps run test build-release build-ci build-clang fuzz format-check tidy clean

deps:
	bash scripts/install-deps.sh

build-release: deps
	cmake --preset release
	cmake --build --preset release $(BUILD_JOBS)

build-ci: deps
	cmake --preset ci
	cmake --build --preset ci $(BUILD_JOBS)

# What only clang gives: the fuzz targets, with the libraries under them.
build-clang: deps
	cmake --preset clang
	cmake --build --preset clang $(BUILD_JOBS)

# A window where there is a display, else a headless run of a few seconds of game time;
# the loopback dev server serves the game and its packs (scripts/run-game.sh). Only what
# the run uses is built (the `play` target: the game, the dev server, the content).
run: deps
	cmake --preset release
	cmake --build --preset release --target play $(BUILD_JOBS)
	@if [ -n "$$DISPLAY$$WAYLAND_DISPLAY" ]; then \
		sh scripts/run-game.sh build/release $(ARGS); \
	else \
		sh scripts/run-game.sh build/release $(HEADLESS_ARGS) $(ARGS); \
	fi

# The format check, both builds, the tests (once, in the ci build), every fuzz target
# for 30 s, and clang-tidy over the sources the branch changes, with each stage's time.
test: deps
	JOBS=$(JOBS) FORMAT_CHECK=$(FORMAT_CHECK) bash scripts/test-all.sh

fuzz: build-clang build-ci
	bash scripts/fuzz.sh build/clang build/ci

format-check:
	bash scripts/format-check.sh $(if $(filter enforce,$(FORMAT_CHECK)),,--report)

tidy: build-clang
	bash scripts/tidy.sh build/clang

clean:
	rm -rf build
