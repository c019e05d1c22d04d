// The program on a long double of a format that it does not know: with
// LDBL_DIGITS, long double is taken to have that many significand bits. Any
// number but double's 53, x87's 64, IBM double-double's 106 and binary128's
// 113 stops the build with the header's own message.
#ifdef LDBL_DIGITS
#undef __LDBL_MANT_DIG__
#define __LDBL_MANT_DIG__ LDBL_DIGITS
#endif
#include "tests/program.h"
