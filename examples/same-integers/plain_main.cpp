// The example checker in the protocol of its own, which it includes; it
// links checking::core, the library without a protocol.
#include "plain_protocol.h"
#include "same_integers.h"

int main(int argc, char** argv) { same_integers::check(argc, argv); }
