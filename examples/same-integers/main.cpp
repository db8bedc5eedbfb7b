// The example checker in a protocol of the library's: the one linked.
#include "same_integers.h"

int main(int argc, char** argv) { same_integers::check(argc, argv); }
