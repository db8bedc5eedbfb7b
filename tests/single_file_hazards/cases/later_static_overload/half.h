#pragma once

long long half(int x) { return x / 2; }
