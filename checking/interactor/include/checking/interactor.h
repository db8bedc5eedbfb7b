// The interactor kind: a program of the jury's that talks with the
// contestant's running program and decides the verdict (docs/library.md, "An
// interactor"). Included after <checking/checking.h>.
//
//   interactor::startup(argc, argv)   first thing in main
//   inputStream, answerStream         the test's input and the jury's answer
//   interactor::contestantStream      the contestant's replies (lenient)
//   interactor::strictContestantStream  the same, read strictly when asked
//   interactor::contestantWriter      toward the contestant; std::cout's buffer
//   finishCheck, finishWithScore      the verdict, as a checker's
#pragma once

// The interactor's start-up takes std::cout's buffer: only its programs pay
// for <iostream>, by this header, which only they include.
#include <iostream>

#include "checking/partner_stream.h"
#include "checking/partner_writer.h"
#include "checking/strict_stream.h"

namespace checking::interactor {

// How the contestant's replies are read: skipping blanks, as a checked
// output is (contestantStream), or seeing every byte (strictContestantStream).
enum class ContestantReading { lenient, strict };

// Called once, first thing in main, with main's own parameters: records the
// command line, opens the test's input and the jury's answer (inputStream,
// answerStream; an answer the protocol does not pass is an empty stream),
// then the channels to the contestant as the linked protocol places them.
// Of the two contestant streams only the one `reading` names is opened; the
// other stays an empty stream.
void startup(int argc, char** argv, ContestantReading reading = ContestantReading::lenient);

// The contestant's replies: a bad token is the contestant's wrong answer or
// format, the end before an expected token a format error. Each read first
// flushes contestantWriter and stdout, so the contestant always has the
// query it is expected to answer.
extern PartnerStream contestantStream;
extern StrictStream strictContestantStream;

// Toward the contestant, and the buffer of std::cout too: whatever either
// writes goes out in the order written, at flush(), std::flush or
// std::endl, before every read of the contestant's replies and at every end.
// A contestant that has gone drops what is written (partnerGone()); the next
// read then meets the end of its replies.
extern PartnerWriter contestantWriter;

}  // namespace checking::interactor
