# A misuse's verdict: builds its target, which must fail to compile with an
# error that PATTERN matches and, under ONE_ERROR, with no other; then, and
# only then, writes VERDICT, so that the build judges it again only when
# something that it compiles has changed. SETTINGS sets TREE, TARGET,
# PATTERN, ONE_ERROR and VERDICT.
#
#   cmake -DSETTINGS=NAME.settings.cmake -P judge.cmake
cmake_minimum_required(VERSION 3.21)
include(${SETTINGS})
file(REMOVE ${VERDICT})
execute_process(COMMAND ${CMAKE_COMMAND} --build ${TREE} --target ${TARGET}
  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
message("${output}")
if(status EQUAL 0)
  message(FATAL_ERROR "${TARGET} compiled, and must not")
endif()
if(NOT output MATCHES "${PATTERN}")
  message(FATAL_ERROR "${TARGET} failed to compile otherwise than with: ${PATTERN}")
endif()
if(ONE_ERROR AND output MATCHES "error:.*error:")
  message(FATAL_ERROR "${TARGET} failed to compile with more than one error")
endif()
file(TOUCH ${VERDICT})
