// Whose the standard channels are: a kind of program, for the protocol it
// speaks, says where a setter's own std::cout, printf, std::cerr and stderr
// go, so that nothing written there can change what the judging system reads.
// docs/library.md ("Kinds and protocols") holds the table for every kind and
// protocol.
#pragma once

namespace checking {

// The environment variable naming the file a setter's own text goes to
// where the protocol's standard channels are the library's.
inline constexpr const char* debugFileVariable = "CHECKING_DEBUG_FILE";

enum class SetterChannels {
  // Standard output and standard error are the setter's and the library's
  // both, as the process got them: the protocol reads neither.
  asStarted,
  // The library keeps standard output and standard error on descriptors of
  // its own; the setter's go to the file debugFileVariable names, or nowhere.
  debugFile,
  // Standard output stays the process's, the setter's and the library's
  // both: a running program's pipe (an interactor's, toward the contestant)
  // or the test a generator writes. Standard error is the library's, and
  // the setter's goes to the debug file, or nowhere.
  errorToDebugFile,
};

// Chosen by the protocol when it reads its command line; the kind's start-up
// applies it once the program's files are open, so that the debug file is
// never one of them. asStarted unless chosen.
void chooseSetterChannels(SetterChannels channels);

}  // namespace checking
