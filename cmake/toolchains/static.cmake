# Included after project() by a toolchain that links statically: find_library
# then takes only static libraries. (Set in the toolchain file itself, the
# platform's own settings would replace it.)
set(CMAKE_FIND_LIBRARY_SUFFIXES .a)
