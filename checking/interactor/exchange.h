// What the interactor kind's protocols tell its start-up, and what each of
// them does first when the verdict is spoken.
#pragma once

namespace checking::detail::interactor {

// Where the protocol's command line places the contestant and the input:
// standard input and output, and the input file named, unless it says
// otherwise (CMS's FIFOs, and the input on standard input).
struct ContestantChannels {
  const char* fromContestant = "";  // "" for standard input
  const char* toContestant = "";    // "" for standard output
  bool inputOnStandardInput = false;
};

// Called by the protocol's readCommandLine when its channels are not the
// standard ones.
void placeContestantChannels(const ContestantChannels& channels);

// The end of the exchange, first thing in every protocol's report: what the
// writer and stdout hold is sent, and nothing is read from the contestant
// any more. Once only, whatever ends the process during it.
void endExchange();

}  // namespace checking::detail::interactor
