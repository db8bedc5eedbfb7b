#pragma once

#define FACTOR 4

long long helperValue(long long n);
