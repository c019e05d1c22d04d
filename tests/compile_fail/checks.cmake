# Every compile check, one a line, which project/CMakeLists.txt builds and
# tests:
#
#   trace_demo_control(NAME SOURCE source [DEFINE definition] [EXTENSIONS ON|OFF]
#     [PATTERN pattern] [ONE_ERROR])
#       compiles SOURCE, from tests/compile_fail, with DEFINITION (NAME or
#       NAME=VALUE), with or without the compiler's extensions (the build's
#       own by default), against the program's source, and must pass.
#   trace_demo_misuse(NAME CONTROL DEFINITION)
#       compiles what CONTROL compiles, as it does, with DEFINITION instead of
#       the control's, and must fail with an error that the control's PATTERN
#       ("error:" by default) matches, and under ONE_ERROR with no other. It
#       runs after its control, and not when the control fails.
#   trace_demo_canary(NAME CONTROL DEFINITION FAILURE)
#       a misuse that breaks one rule of the harness, whose verdict must be
#       that failure (a way of project/judge.cmake), and no other.
#   trace_demo_judged(NAME CONTROL DEFINITION WAY)
#       a misuse whose verdict must be WAY: "passed", or a way of failing.

# g++ and clang++ 16 say "static assertion failed", clang++ 14 "static_assert
# failed"; clang++ then shows the source line, message and all, and so does any
# other error in dist, which is why the pattern starts at the error itself.
set(refused "error: static[_ ]assert(ion)? failed[^\n]*dist takes coordinates of integer types other than bool, and of float, double and long double")

# DEBUG_VALUE is a statement.
trace_demo_control(trace.control SOURCE trace_misuse.cpp)
trace_demo_misuse(trace.bound_to_reference trace.control BIND_TO_REFERENCE)
trace_demo_misuse(trace.inserted_into trace.control INSERT_INTO)

# dist refuses every coordinate type but the integers other than bool and
# float, double and long double, cv-qualified or not, with one error: its
# static assertion. Types are refused in strict ISO C++, but for __float128,
# which only GNU modes count as a floating type. libstdc++ counts __int128 as
# an integer type in GNU modes only, libc++ in every mode; where it counts in
# strict modes too, dist takes it there.
trace_demo_control(dist.control SOURCE dist_over.cpp DEFINE NUM=int EXTENSIONS OFF PATTERN "${refused}" ONE_ERROR)
trace_demo_misuse(dist_over_bool dist.control NUM=bool)
trace_demo_misuse(dist_over_const_bool dist.control "NUM=const bool")
trace_demo_misuse(dist_over_user_type dist.control NUM=Fixed)
trace_demo_misuse(dist_over_enum dist.control NUM=Plain)
trace_demo_misuse(dist_over_scoped_enum dist.control NUM=Scoped)
if(TRACE_DEMO_INT128_STRICTLY_NO_INTEGER)
  trace_demo_misuse(dist_over_int128 dist.control NUM=__int128)
endif()
# The GNU control takes __int128, which libstdc++ counts as an integer type in
# GNU modes only: so it also shows that the check builds in a GNU mode.
trace_demo_control(dist_gnu.control SOURCE dist_over.cpp DEFINE NUM=__int128 EXTENSIONS ON PATTERN "${refused}"
  ONE_ERROR)
trace_demo_misuse(dist_over_float128 dist_gnu.control NUM=__float128)
trace_demo_misuse(dist_gnu_over_bool dist_gnu.control GNU_BOOL)

# Warnings as errors, where the build asks for them: an unused variable stops
# the build. Where it does not, the same code compiles: either way the verdict
# shows which the tree took, so a condition that misreads the build fails.
if(TRACE_DEMO_WARNINGS_AS_ERRORS)
  set(unused_variable passed)
else()
  set(unused_variable compiled)
endif()
trace_demo_control(warning.control SOURCE warning.cpp PATTERN "error: unused variable" ONE_ERROR)
trace_demo_judged(warning.as_error warning.control UNUSED_VARIABLE ${unused_variable})

# Canaries: another error than the pattern's, dist's message cut short, a
# second error before the refusal and after it, and one of another kind.
trace_demo_canary(canary.another_error dist.control ANOTHER_ERROR other_error)
trace_demo_canary(canary.reworded dist.control REWORDED other_error)
trace_demo_canary(canary.second_error dist.control SECOND_ERROR second_error)
trace_demo_canary(canary.second_error_after dist.control SECOND_ERROR_AFTER second_error)
trace_demo_canary(canary.second_error_plain dist.control SECOND_ERROR_PLAIN second_error)
