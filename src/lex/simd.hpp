#pragma once
// Whether the lexer looks at sixteen bytes at a time with SSE2: wherever the
// compiler targets it, unless the build asks for the portable byte loops
// (which the sanitizer build does, so that the tests run both).

#if defined(__SSE2__) && !defined(TOLVARIN_PORTABLE_BYTE_RUNS)
#define TOLVARIN_SSE2 1
#include <emmintrin.h>
#else
#define TOLVARIN_SSE2 0
#endif
