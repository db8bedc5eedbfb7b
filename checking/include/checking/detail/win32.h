// The Win32 API as the Windows layer includes it: without the min and max
// macros, which would break std::min in every file after it, and without
// the parts of windows.h that a console program never calls.
#pragma once

#if defined(_WIN32)

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

// What windows.h (MinGW-w64's, lean) defines as ordinary words, which the
// library never uses: windows.h stands before a checker's own code, whose
// names must not turn into something else there.
#undef ABSOLUTE
#undef ALTERNATE
#undef CDECL
#undef CONST
#undef DELETE
#undef DIFFERENCE
#undef ERROR
#undef FAR
#undef IGNORE
#undef IN
#undef NEAR
#undef OPAQUE
#undef OPTIONAL
#undef OUT
#undef PASCAL
#undef PLANES
#undef RELATIVE
#undef TECHNOLOGY
#undef TRANSPARENT
#undef WINDING
#undef abnormal_termination
#undef cdecl
#undef exception_code
#undef exception_info
#undef far
#undef near
#undef pascal

#endif  // defined(_WIN32)
