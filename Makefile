# The commands a newcomer types. Each one first installs whatever the machine is missing.
.PHONY: run test bench fuzz deps format check-format

test: deps
	cmake --preset debug
	cmake --build --preset debug
	ctest --preset debug -j2

bench: deps
	cmake --preset release
	cmake --build --preset release --target trabex_bench trabex_report_bench
	build/release/bench/trabex_bench --benchmark_min_time=0.2 \
		--benchmark_repetitions=5 --benchmark_report_aggregates_only=true
	build/release/bench/trabex_report_bench

# Fuzzes the problem-file loader and the analysis behind it for FUZZ_MINUTES minutes (clang,
# libFuzzer, ASan + UBSan); fails on a crash, a timeout or a leak. FUZZ_KEEP_GOING=1 fuzzes on
# past each finding and lists them all at the end. See fuzz/README.md.
FUZZ_MINUTES ?= 10
fuzz: deps
	fuzz/run-fuzz $(FUZZ_MINUTES) $(if $(FUZZ_KEEP_GOING),--keep-going)

# Opens the optimised desktop program on the example portal frame, from the folder that holds
# the program and its manual. Without a display it solves the example on the command line
# instead.
run: deps
	cmake --preset release
	@if [ -z "$$DISPLAY$$WAYLAND_DISPLAY" ]; then \
		cmake --build --preset release --target trabex-solve && \
		build/release/cli/trabex-solve examples/portal-frame && \
		echo "No display here (DISPLAY and WAYLAND_DISPLAY are empty): the window needs one," \
		     "so the example was solved on the command line instead."; \
	else \
		cmake --build --preset release --target trabex && \
		cd build/release/qt && ./trabex "$(CURDIR)/examples/portal-frame"; \
	fi

deps:
	@scripts/install-deps

format:
	scripts/check-format --fix

check-format:
	scripts/check-format
