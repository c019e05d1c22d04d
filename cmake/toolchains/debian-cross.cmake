# Included by each architecture's toolchain file after it sets triple, the
# target's GNU triplet: Debian's cross g++ 12 for it. CMake reads the target's
# library directory from that compiler (/usr/lib/i386-linux-gnu for
# i686-linux-gnu, say), where Debian's multiarch packages put its GoogleTest
# and MPFR beside the native ones. The programs that the build runs are this
# machine's.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_CXX_COMPILER ${triple}-g++)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
