#pragma once

#ifndef SCALE
#define SCALE 1
#endif

inline long long scaled(long long n) { return n * SCALE; }
