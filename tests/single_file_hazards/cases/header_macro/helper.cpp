#include "helper.h"

long long helperValue(long long n) { return n * FACTOR; }
