# The two set-up commands of the README: `make run` and `make test`.
JOBS ?= $(shell nproc)
RUN_DIR := build/run
TEST_DIR := build/test
TSAN_DIR := build/tsan
RELEASE_DIR := build/release
CMAKE_LAUNCHER := $(shell command -v ccache >/dev/null 2>&1 && echo -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
# clang: g++ 12 destroys capturing-lambda temporaries of co_await expressions twice.
COMPILERS := -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_C_COMPILER=clang

.PHONY: run test tsan deps build-run build-test build-release bench clean

deps:
	@scripts/install-deps.sh

# A build folder configured with another compiler cannot switch in place: start it anew.
define fresh_if_not_clang
	@if [ -f $(1)/CMakeCache.txt ] && ! grep -q '^CMAKE_CXX_COMPILER:.*clang' $(1)/CMakeCache.txt; then rm -rf $(1); fi
endef

build-run: deps
	$(call fresh_if_not_clang,$(RUN_DIR))
	cmake -S . -B $(RUN_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release -DNK_TESTS=OFF $(COMPILERS) $(CMAKE_LAUNCHER)
	cmake --build $(RUN_DIR) -j $(JOBS)

run: build-run
	$(RUN_DIR)/app/nukurin $(or $(ARGS),--script app/demo.txt)

build-test: deps
	$(call fresh_if_not_clang,$(TEST_DIR))
	cmake -S . -B $(TEST_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DNK_SANITIZE=ON -DNK_BENCH=OFF $(COMPILERS) $(CMAKE_LAUNCHER)
	cmake --build $(TEST_DIR) -j $(JOBS)

test: build-test
	cd $(TEST_DIR) && ctest --output-on-failure -j $(JOBS)

# Under ThreadSanitizer, built on their own (tests/tsan): the camera's frame hand-off, the
# rasteriser's bands and the scene change's release on a worker.
tsan: deps
	$(call fresh_if_not_clang,$(TSAN_DIR))
	cmake -S tests/tsan -B $(TSAN_DIR) -G Ninja $(COMPILERS) $(CMAKE_LAUNCHER)
	cmake --build $(TSAN_DIR) -j $(JOBS)
	TSAN_OPTIONS=halt_on_error=1 $(TSAN_DIR)/test_camera_handoff_tsan
	TSAN_OPTIONS=halt_on_error=1 $(TSAN_DIR)/test_rasteriser_bands_tsan
	TSAN_OPTIONS=halt_on_error=1 $(TSAN_DIR)/test_scene_release_tsan

# Everything, tests and benchmarks included, optimised and without the sanitizers: CI builds
# it after the tests, so that code which builds only under the sanitizers cannot come in.
build-release: deps
	$(call fresh_if_not_clang,$(RELEASE_DIR))
	cmake -S . -B $(RELEASE_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release -DNK_TESTS=ON -DNK_BENCH=ON $(COMPILERS) $(CMAKE_LAUNCHER)
	cmake --build $(RELEASE_DIR) -j $(JOBS)

bench: build-run
	@for b in $(RUN_DIR)/bench/*Bench; do echo "== $$b"; $$b; done

# The resident notifier as a systemd user service (README, "Alarms while the app is closed").
NOTIFIER_UNIT := $(HOME)/.config/systemd/user/nukurin-notifier.service
install-notifier: build-run
	mkdir -p $(dir $(NOTIFIER_UNIT))
	sed -e 's|@NOTIFIER@|$(abspath $(RUN_DIR))/tools/notifier/nukurin-notifier|' \
	    -e 's|@APP@|$(abspath $(RUN_DIR))/app/nukurin|' tools/notifier/nukurin-notifier.service > $(NOTIFIER_UNIT)
	systemctl --user daemon-reload
	systemctl --user enable --now nukurin-notifier.service

remove-notifier:
	-systemctl --user disable --now nukurin-notifier.service
	rm -f $(NOTIFIER_UNIT)
	-systemctl --user daemon-reload

clean:
	rm -rf build
