# The two set-up commands are `make play` and `make test`; both install what is missing first. Each
# target installs only what it needs (scripts/install-deps TARGET); `make deps` installs everything.
JOBS  ?= $(shell nproc)
ARGS  ?=
CMAKE  = cmake -G Ninja -Wno-dev

.PHONY: deps play test soak bench bench-check fuzz fuzz-build fuzz-quick format lint

deps:
	@scripts/install-deps

play:
	@scripts/install-deps play
	@$(CMAKE) -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DOLVEX_TESTS=OFF >/dev/null
	@cmake --build build/release --target olvex -j $(JOBS)
	./build/release/app/olvex $(ARGS)

test:
	@scripts/install-deps test
	@$(CMAKE) -S . -B build/test -DCMAKE_BUILD_TYPE=Debug -DOLVEX_SANITIZE=ON >/dev/null
	@cmake --build build/test -j $(JOBS)
	cd build/test && ctest --output-on-failure -j $(JOBS) --timeout 600
	@$(MAKE) --no-print-directory fuzz-quick

# The stress tests that `make test` keeps short, at length and under the sanitizers: the kernel's churn
# test, SOAK_SEEDS seeds of SOAK_OPS operations starting at SOAK_SEED_BASE (by default the current time,
# so each run tries new seeds; each is printed), then a saver killed SOAK_KILLS times.
SOAK_OPS  ?= 100000
SOAK_SEEDS ?= 40
SOAK_KILLS ?= 5000
soak:
	@scripts/install-deps soak
	@$(CMAKE) -S . -B build/test -DCMAKE_BUILD_TYPE=Debug -DOLVEX_SANITIZE=ON >/dev/null
	@cmake --build build/test --target test_engine_scene test_game_core -j $(JOBS)
	OLVEX_CHURN_OPS=$(SOAK_OPS) OLVEX_CHURN_SEEDS=$(SOAK_SEEDS) OLVEX_CHURN_SEED_BASE=$${SOAK_SEED_BASE:-$$(date +%s)} \
		build/test/tests/test_engine_scene --gtest_filter='KernelChurn.*'
	OLVEX_SAVE_KILLS=$(SOAK_KILLS) build/test/tests/test_game_core --gtest_filter='SaveKillTest.*'

bench:
	@scripts/install-deps bench
	@$(CMAKE) -S . -B build/bench -DCMAKE_BUILD_TYPE=Release -DOLVEX_TESTS=OFF -DOLVEX_BENCH=ON >/dev/null
	@cmake --build build/bench -j $(JOBS)
	@for b in build/bench/bench/*_bench; do echo "== $$b"; $$b; done

# The benchmarks that state a ratio goal, briefly, five times each; fails when a median ratio misses its goal.
bench-check:
	@scripts/install-deps bench-check
	@$(CMAKE) -S . -B build/bench -DCMAKE_BUILD_TYPE=Release -DOLVEX_TESTS=OFF -DOLVEX_BENCH=ON >/dev/null
	@cmake --build build/bench -j $(JOBS)
	@scripts/bench-check build/bench/bench

# The fuzz build: clang, with every library the targets link instrumented for coverage. Only the
# targets and the libraries they use are built. The check of calls through a function pointer of the
# wrong type (-fsanitize=function, part of "undefined" in clang) is left out: clang 14 cannot emit it
# together with the fuzzer's coverage sections ("Cannot represent a difference across sections"), and
# the test build, made with gcc, has no such check either.
FUZZ_FLAGS = -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize=function -fno-sanitize-recover=undefined \
	-fno-omit-frame-pointer
FUZZ_TARGETS = build/fuzz/fuzz/*_fuzz
# Inputs reach 256 KiB, as the largest seeds do, so that long texts and deep nesting are fuzzed too;
# new inputs go to build/fuzz/corpus, the seeds under fuzz/corpus stay as committed.
FUZZ_RUN = -timeout=10 -max_len=262144
fuzz-build:
	@scripts/install-deps fuzz
	@$(CMAKE) -S . -B build/fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
		-DCMAKE_CXX_FLAGS="$(FUZZ_FLAGS)" -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" \
		-DOLVEX_TESTS=OFF -DOLVEX_FUZZ=ON >/dev/null
	@cmake --build build/fuzz --target olvex_fuzz -j $(JOBS)

# Each target in turn runs FUZZ_RUNS inputs or FUZZ_SECONDS, whichever ends first.
fuzz: fuzz-build
	@for f in $(FUZZ_TARGETS); do n=$$(basename $$f); echo "== $$n"; mkdir -p build/fuzz/corpus/$$n; \
		$$f -runs=$${FUZZ_RUNS:-1000000} -max_total_time=$${FUZZ_SECONDS:-1800} $(FUZZ_RUN) \
		build/fuzz/corpus/$$n fuzz/corpus/$$n || exit 1; done

# The short run of `make test`: every target at once for FUZZ_QUICK_SECONDS, each logging to
# build/fuzz/NAME.log; the last lines of each log are shown, and any finding fails.
FUZZ_QUICK_SECONDS ?= 60
fuzz-quick: fuzz-build
	@pids=""; for f in $(FUZZ_TARGETS); do n=$$(basename $$f); mkdir -p build/fuzz/corpus/$$n; \
		$$f -max_total_time=$(FUZZ_QUICK_SECONDS) $(FUZZ_RUN) build/fuzz/corpus/$$n fuzz/corpus/$$n \
			>build/fuzz/$$n.log 2>&1 & pids="$$pids $$!:$$n"; done; \
	status=0; for p in $$pids; do n=$${p#*:}; if wait $${p%%:*}; then r=passed; else r=FAILED; status=1; fi; \
		echo "== $$n $$r ($(FUZZ_QUICK_SECONDS) s)"; grep -E '^(#[0-9]+[[:space:]]+DONE|Done [0-9]+ runs)' build/fuzz/$$n.log; \
		[ $$r = passed ] || tail -n 40 build/fuzz/$$n.log; done; exit $$status

format:
	@scripts/install-deps format
	@git ls-files '*.cpp' '*.hpp' | xargs clang-format -i

# clang-tidy over every .cpp (tests, benchmarks and fuzz targets too), JOBS files at a time, with the
# checks and header filter of .clang-tidy; any finding fails. The lint build is only configured:
# clang-tidy needs its compile commands, not its objects. Only the findings are shown.
lint:
	@scripts/install-deps lint
	@$(CMAKE) -S . -B build/lint -DCMAKE_BUILD_TYPE=Debug -DOLVEX_BENCH=ON -DOLVEX_FUZZ=ON >/dev/null
	@echo "clang-tidy on $$(git ls-files '*.cpp' | wc -l) files, $(JOBS) at a time"
	@run-clang-tidy -p build/lint -j $(JOBS) -quiet >build/lint/report.txt 2>&1; status=$$?; \
		grep -v -e '^clang-tidy' -e 'warnings\? generated\.$$' build/lint/report.txt; exit $$status
