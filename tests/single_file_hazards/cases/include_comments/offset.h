  #  pragma   once

inline long long offset() { return 5; }
