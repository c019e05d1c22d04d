// The program's own source, with its main renamed program_main, so that the
// including file's own main runs and the driver can be called in-process.
#ifndef TRACE_DEMO_TESTS_PROGRAM_H
#define TRACE_DEMO_TESTS_PROGRAM_H

#define main program_main
#include "test"
#undef main

#endif  // TRACE_DEMO_TESTS_PROGRAM_H
