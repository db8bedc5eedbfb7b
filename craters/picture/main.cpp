// check-picture: the crater check in a protocol of its own, which draws it.
#include "craters/crater_check.h"
#include "craters/picture/picture_protocol.h"

int main(int argc, char** argv) { craters::runCraterCheck(argc, argv); }
