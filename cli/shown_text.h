// Report texts as the program shows them to a person: names, values and
// messages from a report can hold any bytes, and a control character among
// them (an escape sequence in a DESCRIPTION) would clear the screen or set
// the window title. Every human display (show, the summary lines, diff,
// messages, warnings, errors, the progress line) passes report texts through
// `shown`, which writes each control character as an escape instead; the
// JSON output keeps the texts as they are.
//
//   shown("T-1\x1b[2J")   // "T-1\\x1b[2J"
//   shown("two\nlines")   // "two\\nlines"
#pragma once

#include <string>
#include <string_view>

namespace tw::cli {

// `text` with \n, \r and \t as those escapes, the other C0 controls and DEL
// as \xNN, and the C1 controls (U+0080 to U+009F) as \uNNNN; everything else,
// UTF-8 included, as it is.
std::string shown(std::string_view text);

// `text` as `shown` gives it, in `quote` characters, a quote or backslash in
// it escaped with a backslash, so that one text stays one visible word.
std::string shown_in_quotes(std::string_view text, char quote = '"');

}  // namespace tw::cli
