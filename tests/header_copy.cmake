# Fails unless COPY, the header kept in the repository for users to copy,
# is exactly HEADER, the one that the build cuts from the program's source;
# the message says how to bring the copy up to date.
#
#   cmake -DHEADER=build/include/trace_demo.h -DCOPY=include/trace_demo.h -P header_copy.cmake
file(READ "${HEADER}" cut)
if(EXISTS "${COPY}")
  file(READ "${COPY}" copy)
else()
  set(copy "")
endif()
if(NOT copy STREQUAL cut)
  message(FATAL_ERROR "include/trace_demo.h is not the header that test's lines give. From the checkout's root, "
    "regenerate it, and commit it:\n"
    "  cmake -DINPUT=test -DOUTPUT=include/trace_demo.h -P cmake/make_header.cmake\n")
endif()
