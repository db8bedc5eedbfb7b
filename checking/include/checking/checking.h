// The checking library: everything a checker built on it includes.
//
//   startup(argc, argv)           first thing in main: the command line, the
//                                 three streams opened
//   inputStream, outputStream,    the test's input, the contestant's output
//   answerStream                  and the jury's answer (CheckStream)
//   readInt32, readInt16,         numbers and tokens; what cannot be read ends
//   readInt64, readToken          the check, charged by the stream's role
//   readReal, realsClose          real numbers, and comparing them
//   readOneOf                     one of a few given words
//   readLongToken, readLine       tokens and lines into the checker's buffer
//   PartnerStream, PartnerWriter  reading from and writing to a running
//                                 program, on demand
//   StrictStream, readSpace,      every byte of a file, for a validator,
//   readLineEnd, readFileEnd,     and the exact forms of its values
//   readWord, readReal
//   namedParameter(name)          the judge's name=value arguments
//   stream.streamError(code, m)   ends the check over a stream's content
//   finishCheck(code, comment)    ends the check with a verdict
//   cp866("..."), BoundedText     the texts of messages
//   utf8(text)                    UTF-8 made at run time, as such a text
//
// Which judging system the verdict is reported to is chosen by the library
// the checker links (checking::classic, checking::icpc, ...), not here.
//
// Every public header is here, and every standard and system header of the
// library's sources: a checker sees the same names whether it is linked with
// the library or written as one file with it.
#pragma once

#include "checking/bounded_text.h"
#include "checking/check_stream.h"
#include "checking/command_line.h"
#include "checking/cp866.h"
#include "checking/detail/system_headers.h"
#include "checking/finish_check.h"
#include "checking/kind.h"
#include "checking/long_texts.h"
#include "checking/message_line.h"
#include "checking/message_output.h"
#include "checking/named_parameters.h"
#include "checking/numbers.h"
#include "checking/on_demand_bytes.h"
#include "checking/partner_stream.h"
#include "checking/partner_writer.h"
#include "checking/protocol.h"
#include "checking/reals.h"
#include "checking/result_code.h"
#include "checking/standard_channels.h"
#include "checking/startup.h"
#include "checking/strict_stream.h"
#include "checking/text_argument.h"
#include "checking/utf8.h"
#include "checking/verdict.h"
#include "checking/words.h"
#include "checking/written_file.h"
