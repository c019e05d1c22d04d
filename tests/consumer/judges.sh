# shellcheck shell=bash
# The consumer check's judgements, sourced by tests/consumer/check and by its
# harness check, tests/harness/consumer_judges, which tries each on cases of
# its own. Each calls fail, which the sourcing script defines, when its case
# does not hold.

# The version that the project declares, from the project() call of
# CMakeLists.txt under $1.
declared_version() {
  sed -n 's/^project(trace_demo VERSION \([0-9][0-9.]*\) .*/\1/p' "$1/CMakeLists.txt"
}

# A configure's output, $2, of the way $3: it must name the version taken,
# and that must be $1, the one that the project declares.
expect_version() {
  local version=$1 configured=$2 way=$3 found
  printf '%s\n' "$configured"
  found=$(sed -n 's/^-- trace_demo_VERSION=//p' <<<"$configured")
  [ -n "$version" ] || fail "the project declares no version"
  [ "$found" = "$version" ] || fail "$way took version '$found', not $version"
}

# An install under the prefix $1 holds exactly the program, the header, the
# CMake package and the pkg-config file.
expect_installed() {
  local installed expected
  installed=$(cd "$1" && find . -mindepth 1 -not -type d -printf '%P\n' | LC_ALL=C sort)
  expected='bin/trace_demo
include/trace_demo.h
share/cmake/trace_demo/trace_demo-config-version.cmake
share/cmake/trace_demo/trace_demo-config.cmake
share/cmake/trace_demo/trace_demo-targets.cmake
share/pkgconfig/trace_demo.pc'
  [ "$installed" = "$expected" ] || fail "the install holds"$'\n'"$installed"$'\n'"not"$'\n'"$expected"
}

# The tree $1, installed into a fresh prefix beside it, $1.installed, which it
# reads back: the install must succeed and hold nothing at all.
expect_nothing_installed() {
  local prefix=$1.installed installed
  rm -rf "$prefix"
  mkdir "$prefix"
  cmake --install "$1" --prefix "$prefix" || fail "the install of $1 failed"
  installed=$(find "$prefix" -mindepth 1)
  [ -z "$installed" ] || fail "the subproject installed: $installed"
}

# The parent's program, $1, which runs the subproject's, must exit 0.
expect_parent_passes() {
  "$1" || fail "the parent's program failed in $(dirname "$1")"
}

# A parent's ctest run, its output $1, over the listing of its tests, $2
# (ctest --show-only): the compile checks are among the tests, and the run
# passed every test listed.
expect_every_test_ran() {
  local ran listed
  ran=$(sed -n 's/^100% tests passed, 0 tests failed out of \([0-9]*\)$/\1/p' <<<"$1")
  listed=$(sed -n 's/^Total Tests: \([0-9]*\)$/\1/p' <<<"$2")
  grep -q '^ *Test *#[0-9]*: compile_fail\.' <<<"$2" || fail "the parent's tests hold no compile check"
  [ -n "$ran" ] || fail "the parent's run passed no count of tests"
  [ "$ran" = "$listed" ] || fail "the parent's run passed $ran tests of the ${listed:-no} listed"
}
