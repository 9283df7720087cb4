# make run   - build and start the program (a sample selection when there is no display)
# make serve - build and serve the selection page and the JSON API on http://127.0.0.1:8080/
# make test  - build and run every test
# make bench - build and run the benchmarks
# make sanitize - run the tests in an AddressSanitizer + UndefinedBehaviorSanitizer build
# make tsan  - the web's and the batch's tests in a ThreadSanitizer build (build-tsan)
# make install [PREFIX=/usr/local] [DESTDIR=/staging] - build, then install under DESTDIR/PREFIX
# make package - build, then the Debian package of what make install installs (build/*.deb)
# make fuzz  - build the libFuzzer targets with clang and run each briefly (FUZZ_SECONDS=25)
# make measure - start-up time and peak memory beside a bare Qt window, under Xvfb (RUNS=15)
# make long-walk - a long session of use under Xvfb with its memory sampled (MINUTES=15 SEED=1 LIMIT_MB=60)
# make screenshots - the README's screenshots in docs/screenshots, from the real program under Xvfb

BUILD ?= build
SANITIZE_BUILD ?= build-sanitize
TSAN_BUILD ?= build-tsan
JOBS ?= $(shell nproc)
PREFIX ?= /usr/local
# Objects are shared between build folders and clones: paths below here are hashed relative.
export CCACHE_BASEDIR ?= $(CURDIR)
export CCACHE_NOHASHDIR ?= 1

.PHONY: all bootstrap build programs run serve test bench sanitize tsan fuzz measure long-walk screenshots install package clean

all: build

# make run and make serve install only what building and running need; every other
# target also the tools of the tests, the browser, the sanitizer, fuzzing and packaging.
BOOTSTRAP_SET = all
run serve programs: BOOTSTRAP_SET = run
bootstrap:
	@scripts/bootstrap $(BOOTSTRAP_SET)

# One Release build serves the tests, the benchmarks, the start-up measurement and
# the package, so the tests prove what is shipped. A changed Makefile sets it up again.
$(BUILD)/build.ninja: Makefile | bootstrap
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUORIN_WERROR=ON
	@touch $@

# Everything; a build set up by make run before GoogleTest was installed is set up again
# so that it takes the tests in.
build: bootstrap $(BUILD)/build.ninja
	@[ -d $(BUILD)/tests ] || cmake $(BUILD)
	cmake --build $(BUILD) -j $(JOBS)

# The two programs alone.
programs: bootstrap $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS) --target QuorinGasBoosters quorin-booster

run: programs
	@if [ -n "$$DISPLAY$$WAYLAND_DISPLAY" ]; then \
	  $(BUILD)/QuorinGasBoosters; \
	else \
	  echo "No display (DISPLAY and WAYLAND_DISPLAY are unset): showing the command-line program instead."; \
	  if $(BUILD)/quorin-booster select --help >/dev/null 2>&1; then \
	    $(BUILD)/quorin-booster select flow --air 90 --air-available 250 --inlet 100 --outlet 200 --flow 10; \
	  else \
	    $(BUILD)/quorin-booster models; \
	    $(BUILD)/quorin-booster perf --model KV-15 --outlet 200 --inlet 100 --air 90; \
	  fi; \
	fi

serve: programs
	$(BUILD)/quorin-booster serve

test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure --no-tests=error -j $(JOBS)

bench: bootstrap $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS) --target benchmarks
	@for b in $(BUILD)/bench/*/bench_*; do if [ -f "$$b" ] && [ -x "$$b" ]; then "$$b" || exit 1; fi; done

sanitize: bootstrap
	cmake -S . -B $(SANITIZE_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQUORIN_SANITIZE=ON -DQUORIN_WERROR=ON
	cmake --build $(SANITIZE_BUILD) -j $(JOBS)
	cd $(SANITIZE_BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

# Only what runs threads: the web's tests (the server, the concurrent answers, the page)
# and select batch's, whose program is built with the sanitizer too. Qt and the C library
# are not: tests/sanitizer/tsan_suppressions.txt names what of theirs it cannot see ordered.
TSAN_RUN = QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8 \
  TSAN_OPTIONS="suppressions=$(CURDIR)/tests/sanitizer/tsan_suppressions.txt second_deadlock_stack=1"
tsan: bootstrap
	cmake -S . -B $(TSAN_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUORIN_TSAN=ON -DQUORIN_WERROR=ON
	cmake --build $(TSAN_BUILD) -j $(JOBS) --target web_tests cli_tests quorin-booster
	$(TSAN_RUN) $(TSAN_BUILD)/tests/web/web_tests
	$(TSAN_RUN) $(TSAN_BUILD)/tests/cli/cli_tests --gtest_filter='BatchCommandTest.*'

fuzz: bootstrap
	scripts/fuzz

measure: bootstrap $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS) --target QuorinGasBoosters bare_window
	scripts/measure-startup --runs $(or $(RUNS),15) $(BUILD)/QuorinGasBoosters $(BUILD)/tools/bare_window/bare_window

long-walk: bootstrap $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS) --target QuorinGasBoosters
	scripts/long-walk --minutes $(or $(MINUTES),15) --seed $(or $(SEED),1) --limit-mb $(or $(LIMIT_MB),60) $(BUILD)/QuorinGasBoosters

screenshots: build
	scripts/screenshots $(BUILD)/QuorinGasBoosters

install: build
	DESTDIR="$(DESTDIR)" cmake --install $(BUILD) --prefix "$(PREFIX)"

# CPack installs the build stripped under /usr in a staging folder and packs it
# (desktop/package.cmake); scripts/check-package tries the package on this machine.
package: build
	rm -f $(BUILD)/*.deb
	cd $(BUILD) && cpack -G DEB

clean:
	rm -rf $(BUILD) $(SANITIZE_BUILD) $(TSAN_BUILD) build-fuzz
