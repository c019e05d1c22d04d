// Readable names for typed tests, one per coordinate type:
//   TYPED_TEST_SUITE(Suite, Types, TypeName);
#ifndef TRACE_DEMO_TESTS_TYPE_NAME_H
#define TRACE_DEMO_TESTS_TYPE_NAME_H

#include <string>

#ifdef __SIZEOF_INT128__
// The 128-bit integers; they are integral types in GNU modes only.
__extension__ using int128 = __int128;
// __extension__ keeps pedantic builds from warning about the non-standard __int128.
__extension__ using uint128 = unsigned __int128;
#endif

// Declared without a body, so using a type that has no row below fails at link time instead of
// getting a default name.
template <typename Num>
const char* type_name();

// A full specialization is not implicitly inline; without the keyword, two sources including this
// header would define the same function twice.
#define TRACE_DEMO_TYPE_NAME(type, name) \
  template <>                            \
  inline const char* type_name<type>() { \
    return name;                         \
  }
// Plain, signed and unsigned char are three distinct types, so each needs its own row.
TRACE_DEMO_TYPE_NAME(char, "char")
TRACE_DEMO_TYPE_NAME(signed char, "signed_char")
TRACE_DEMO_TYPE_NAME(unsigned char, "unsigned_char")
TRACE_DEMO_TYPE_NAME(wchar_t, "wchar_t")
TRACE_DEMO_TYPE_NAME(char16_t, "char16_t")
TRACE_DEMO_TYPE_NAME(char32_t, "char32_t")
#ifdef __cpp_char8_t
TRACE_DEMO_TYPE_NAME(char8_t, "char8_t")
#endif
TRACE_DEMO_TYPE_NAME(short, "short")
TRACE_DEMO_TYPE_NAME(unsigned short, "unsigned_short")
TRACE_DEMO_TYPE_NAME(int, "int")
TRACE_DEMO_TYPE_NAME(unsigned, "unsigned")
TRACE_DEMO_TYPE_NAME(long, "long")
TRACE_DEMO_TYPE_NAME(unsigned long, "unsigned_long")
TRACE_DEMO_TYPE_NAME(long long, "long_long")
TRACE_DEMO_TYPE_NAME(unsigned long long, "unsigned_long_long")
#ifdef __SIZEOF_INT128__
TRACE_DEMO_TYPE_NAME(int128, "int128")
TRACE_DEMO_TYPE_NAME(uint128, "uint128")
#endif
TRACE_DEMO_TYPE_NAME(float, "float")
TRACE_DEMO_TYPE_NAME(double, "double")
TRACE_DEMO_TYPE_NAME(long double, "long_double")
#undef TRACE_DEMO_TYPE_NAME

struct TypeName {
  // GoogleTest appends the result to the suite's name, as in Suite/unsigned_long. Ignoring the
  // index keeps names stable when the list is reordered.
  template <typename Num>
  static std::string GetName(int /*index*/) {
    return type_name<Num>();
  }
};

#endif  // TRACE_DEMO_TESTS_TYPE_NAME_H
