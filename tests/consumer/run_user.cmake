# Runs the user's program, PROGRAM, and fails unless it exits 0, writes
# nothing to standard output and writes to standard error exactly the text of
# EXPECTED. RUN_PREFIX, a list, is the command that runs it, such as an
# emulator, if any.
#
#   cmake [-DRUN_PREFIX=qemu-aarch64;-L;/usr/aarch64-linux-gnu] -DPROGRAM=user -DEXPECTED=user.expected -P run_user.cmake
cmake_minimum_required(VERSION 3.21)
execute_process(COMMAND ${RUN_PREFIX} "${PROGRAM}" RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
file(READ "${EXPECTED}" expected)
if(NOT status STREQUAL "0")
  message(FATAL_ERROR "${PROGRAM} exited ${status}")
endif()
if(NOT out STREQUAL "")
  message(FATAL_ERROR "${PROGRAM} wrote to standard output: ${out}")
endif()
if(NOT err STREQUAL expected)
  message(FATAL_ERROR "${PROGRAM} wrote\n${err}instead of\n${expected}")
endif()
