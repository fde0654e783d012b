// Checks the fuzz targets make beyond "no crash": what a loaded or written
// report must always satisfy. Each check aborts (so that libFuzzer keeps the
// input) with a line saying which property failed.
//
//   check_readers_agree(text);
//   auto session = load_or_check_error(text);   // null for a refused report
//   if (session) { check_finite_numbers(*session); check_rewrites_stably(*session); }
//   if (session) check_writes_as_reference(*session);
#pragma once

#include <cstddef>
#include <memory>
#include <string_view>

#include "standin/reader_pieces.h"
#include "standin/session.h"

namespace tw::fuzz {

// The fast reader and the reference reader agree on `text`: where the fast
// reader gives a session, the reference reader gives one that writes the
// same bytes (where the fast reader gives up, loading is the reference
// reader's by construction). A report the program wrote must be one the
// fast reader takes (`written`).
void check_readers_agree(std::string_view text, bool written = false);

// Loads `text`; a refused report must give a one-line error naming a place,
// and then null is returned.
std::unique_ptr<standin::Session> load_or_check_error(std::string_view text);

// No number in the store (slots of every object, project streams and the
// host objects) is infinite or NaN.
void check_finite_numbers(const standin::Session& session);

// The session's output loads again and, when the session ran no block,
// writes to the same bytes; a report written from it loads and writes to the
// same bytes again (the output of a rerun is stable).
void check_rewrites_stably(const standin::Session& session);

// The session's output, and each object's text, are byte for byte what the
// reference writer (RapidJSON's pretty writer, as the writer was) makes of it.
void check_writes_as_reference(const standin::Session& session);

using standin::kFastReaderPiece;
using standin::kReferenceReaderPiece;

// `text` read from a file, after line breaks that end a reader's piece `at`
// bytes into it (at most its size), reads as `text` read from memory does,
// where it lies inside one piece: the fast reader gives up on both or takes
// both alike, and the reference reader and the whole loading path each give
// the same session, or the same error with its line moved by the line
// breaks before.
void check_read_across_pieces(std::string_view text, std::size_t at);

}  // namespace tw::fuzz
