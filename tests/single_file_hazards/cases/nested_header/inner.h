#pragma once

// Reached from outer.h only.
#define FACTOR 3
