// Coordinate types for typed tests, and a readable name for each:
//   TYPED_TEST_SUITE(Suite, Types, TypeName);
#ifndef TRACE_DEMO_TESTS_COORDINATE_TYPES_H
#define TRACE_DEMO_TESTS_COORDINATE_TYPES_H

#include <string>

#include <gtest/gtest.h>

#ifdef __SIZEOF_INT128__
// The 128-bit integers; they are integral types in GNU modes only.
__extension__ using int128 = __int128;
__extension__ using uint128 = unsigned __int128;
#endif

// The name of the type that the null pointer's type points to.
inline const char* type_name(bool* /*type*/) { return "bool"; }
inline const char* type_name(char* /*type*/) { return "char"; }
inline const char* type_name(signed char* /*type*/) { return "signed_char"; }
inline const char* type_name(unsigned char* /*type*/) { return "unsigned_char"; }
inline const char* type_name(wchar_t* /*type*/) { return "wchar_t"; }
inline const char* type_name(char16_t* /*type*/) { return "char16_t"; }
inline const char* type_name(char32_t* /*type*/) { return "char32_t"; }
#ifdef __cpp_char8_t
inline const char* type_name(char8_t* /*type*/) { return "char8_t"; }
#endif
inline const char* type_name(short* /*type*/) { return "short"; }
inline const char* type_name(unsigned short* /*type*/) { return "unsigned_short"; }
inline const char* type_name(int* /*type*/) { return "int"; }
inline const char* type_name(unsigned* /*type*/) { return "unsigned"; }
inline const char* type_name(long* /*type*/) { return "long"; }
inline const char* type_name(unsigned long* /*type*/) { return "unsigned_long"; }
inline const char* type_name(long long* /*type*/) { return "long_long"; }
inline const char* type_name(unsigned long long* /*type*/) { return "unsigned_long_long"; }
#ifdef __SIZEOF_INT128__
inline const char* type_name(int128* /*type*/) { return "int128"; }
inline const char* type_name(uint128* /*type*/) { return "uint128"; }
#endif
inline const char* type_name(float* /*type*/) { return "float"; }
inline const char* type_name(double* /*type*/) { return "double"; }
inline const char* type_name(long double* /*type*/) { return "long_double"; }

struct TypeName {
  template <typename Num>
  static std::string GetName(int /*index*/) {
    return type_name(static_cast<Num*>(nullptr));
  }
};

// The floating types that dist takes.
using FloatingTypes = testing::Types<float, double, long double>;

#endif  // TRACE_DEMO_TESTS_COORDINATE_TYPES_H
