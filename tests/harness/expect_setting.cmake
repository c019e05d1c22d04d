# A setting of the build, CONFIGURED, against the value that a preset names
# in the environment variable NAMED: a preset whose setting does not reach the
# build fails here. Without the variable there is nothing to compare with.
#
#   cmake -DCONFIGURED=value -DNAMED=VARIABLE -P expect_setting.cmake
if(NOT DEFINED ENV{${NAMED}})
  message(STATUS "no preset names ${NAMED}")
  return()
endif()
if(NOT "$ENV{${NAMED}}" STREQUAL "${CONFIGURED}")
  message(FATAL_ERROR "${NAMED} is $ENV{${NAMED}}, but the build has ${CONFIGURED}")
endif()
message(STATUS "the build has ${NAMED} = ${CONFIGURED}")
