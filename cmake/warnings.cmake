# The warnings that every target of the project builds with, in its own build
# and in the trees of the compile-fail checks.
set(trace_demo_warnings -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wsign-conversion)
