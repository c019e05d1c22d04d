# A misuse's verdict: builds its target, which must fail to compile with an
# error that PATTERN matches and, under ONE_ERROR, with no other, and writes
# to VERDICT either "passed" or why it did not, with the compiler's output.
# The build writes it anew only when something that the misuse compiles has
# changed; with -DREPORT=ON it reads VERDICT instead, and fails unless the
# misuse passed. SETTINGS sets TREE, TARGET, PATTERN, ONE_ERROR and VERDICT.
#
#   cmake -DSETTINGS=NAME.settings.cmake [-DREPORT=ON] -P judge.cmake
cmake_minimum_required(VERSION 3.21)
include(${SETTINGS})
if(REPORT)
  file(READ ${VERDICT} verdict)
  if(NOT verdict STREQUAL "passed")
    message(FATAL_ERROR "${verdict}")
  endif()
  return()
endif()
execute_process(COMMAND ${CMAKE_COMMAND} --build ${TREE} --target ${TARGET}
  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(status EQUAL 0)
  set(verdict "${TARGET} compiled, and must not")
elseif(NOT output MATCHES "${PATTERN}")
  set(verdict "${TARGET} failed to compile otherwise than with: ${PATTERN}")
elseif(ONE_ERROR AND output MATCHES "error:.*error:")
  set(verdict "${TARGET} failed to compile with more than one error")
else()
  set(verdict passed)
endif()
if(NOT verdict STREQUAL "passed")
  string(APPEND verdict "\n${output}")
endif()
file(WRITE ${VERDICT} "${verdict}")
