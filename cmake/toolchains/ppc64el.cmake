# ppc64el: IBM double-double long double. qemu-user 7.2 crashes in its
# dynamic loader ("stack smashing detected"), so everything links statically,
# with the target's static libraries.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR ppc64le)
set(CMAKE_CXX_COMPILER powerpc64le-linux-gnu-g++)
# The target's GoogleTest and MPFR are Debian's multiarch packages, under
# /usr/lib/powerpc64le-linux-gnu beside the native ones; the programs the
# build runs are this machine's.
set(CMAKE_LIBRARY_ARCHITECTURE powerpc64le-linux-gnu)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_PROJECT_INCLUDE ${CMAKE_CURRENT_LIST_DIR}/static.cmake)
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-ppc64le)
