# The commands a newcomer types. Each one first installs whatever the machine is missing.
.PHONY: test bench deps format check-format

test: deps
	cmake --preset debug
	cmake --build --preset debug
	ctest --preset debug -j2

bench: deps
	cmake --preset release
	cmake --build --preset release --target trabex_bench
	build/release/bench/trabex_bench --benchmark_min_time=0.2 \
		--benchmark_repetitions=5 --benchmark_report_aggregates_only=true

deps:
	@scripts/install-deps

format:
	scripts/check-format --fix

check-format:
	scripts/check-format
