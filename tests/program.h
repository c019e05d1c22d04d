// The program's own source, with its main renamed program_main, so that the
// including file's own main runs and the driver can be called in-process;
// inline, so that every file of one test program may include it.
#ifndef TRACE_DEMO_TESTS_PROGRAM_H
#define TRACE_DEMO_TESTS_PROGRAM_H

#define main inline program_main
#include "test"
#undef main

#endif  // TRACE_DEMO_TESTS_PROGRAM_H
