# A thin front for the CMake presets. JOBS limits the parallel work: make JOBS=4
JOBS ?= $(shell nproc)
SOURCES = $(shell find src tests tools -name '*.h' -o -name '*.cpp')

.PHONY: all run test bench format check-format packages release sanitize clean
.NOTPARALLEL:

all: release

run: packages release
	build/release/vantorq

# Unit tests and short journeys run under the sanitizers; the long journeys and the window test play the shipped build.
test: packages check-format release sanitize
	ctest --preset sanitize -j $(JOBS)
	ctest --preset release -j $(JOBS)

bench: packages release
	build/release/bench 2>build/bench.log

release sanitize:
	@test -f build/$@/build.ninja || cmake --preset $@
	cmake --build --preset $@ -j $(JOBS)

format:
	@clang-format -i $(SOURCES)

check-format:
	@clang-format --dry-run --Werror $(SOURCES)

packages:
	@scripts/install-packages

clean:
	rm -rf build
