# Writes the README's example program to SOURCE and the lines that it writes
# to EXPECTED, as tools/doc-commands (DOC_COMMANDS) reads them; each file is
# written only when it changes, so that nothing rebuilds for it otherwise.
#
#   cmake -DDOC_COMMANDS=tools/doc-commands -DSOURCE=example.cpp -DEXPECTED=example.expected -P readme_example.cmake
cmake_minimum_required(VERSION 3.21)
function(write_block verb file)
  execute_process(COMMAND ${DOC_COMMANDS} ${verb} OUTPUT_VARIABLE text RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${DOC_COMMANDS} ${verb} failed")
  endif()
  file(CONFIGURE OUTPUT "${file}" CONTENT "${text}" @ONLY)
endfunction()
write_block(example "${SOURCE}")
write_block(example-output "${EXPECTED}")
