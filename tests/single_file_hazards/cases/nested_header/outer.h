#pragma once

#include "../../judge.h"
#include "inner.h"

inline long long outerValue(long long n) { return n * FACTOR; }
