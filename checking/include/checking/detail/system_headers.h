// Every standard and system header that the library's sources include, each
// behind the test its includers stand behind. checking.h includes them all,
// so that a checker built against the library meets the same names as one
// built as a single file with it, where all of them come before its own
// code: a name of the checker's that clashes with one of them fails in both.
// The test system_headers_listed holds this list to the sources'.
#pragma once

// The vector forms of the blank scan this compiler can build, as macros
// internal to the library, which no checker may test or define. AVX2 needs
// the processor's consent at run time, so it is built one function at a
// time, never for the whole program; SSE2 and NEON belong to every x86-64
// and aarch64 processor.
#if defined(__SSE2__)
#define CHECKING_BLANK_SCAN_SSE2 1
#endif
#if defined(__x86_64__) && defined(__GNUC__)
#define CHECKING_BLANK_SCAN_AVX2 1
#endif
#if defined(__aarch64__) && defined(__ARM_NEON)
#define CHECKING_BLANK_SCAN_NEON 1
#endif

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <concepts>
#include <csignal>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <exception>
#include <initializer_list>
#include <limits>
#include <optional>
#include <span>
#include <string_view>
#include <system_error>
#include <type_traits>

#if !defined(_WIN32)
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <ctime>
#if defined(__x86_64__) && !defined(__clang__) && __has_include(<sys/platform/x86.h>)
#include <sys/platform/x86.h>
#endif
#endif

#if defined(_WIN32)
#include <fcntl.h>
#include <io.h>

#include <cstdlib>
#include <cwchar>
#include <iostream>

#include "checking/detail/win32.h"
#endif

#if defined(CHECKING_BLANK_SCAN_SSE2)
#include <emmintrin.h>
#endif
#if defined(CHECKING_BLANK_SCAN_AVX2)
#include <immintrin.h>
#endif
#if defined(CHECKING_BLANK_SCAN_NEON)
#include <arm_neon.h>
#endif
