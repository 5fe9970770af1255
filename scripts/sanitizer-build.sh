# Sourced by scripts/test-sanitizers.sh and scripts/chaos.sh (from the repository's root, with root set):
# the sanitizer build's settings, in one place. Sets the sanitizers' run-time options and defines
# configure_sanitizer_build, which configures build-asan/ (Debug, AddressSanitizer and
# UndefinedBehaviorSanitizer, tests on, benchmarks and fuzzers off).
sanitizer_flags="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:detect_stack_use_after_return=0"
export LSAN_OPTIONS="suppressions=$root/scripts/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"

configure_sanitizer_build() {
  cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DVOLLO_BUILD_TESTS=ON -DVOLLO_BUILD_BENCHMARKS=OFF \
    -DVOLLO_BUILD_FUZZERS=OFF -DCMAKE_CXX_FLAGS="$sanitizer_flags" -DCMAKE_C_FLAGS="$sanitizer_flags" >/dev/null
}
