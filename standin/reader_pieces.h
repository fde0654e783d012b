// The sizes of the pieces in which the two report readers read a file: the
// fast reader 256 KiB at first (more for a token longer than half of it),
// the reference reader's stream 64 KiB at a time.
//
// A fuzzing build (TW_SMALL_READER_PIECES) makes both 64 times smaller, so
// that inputs of a few KiB cross several piece boundaries and each run
// spends its time on the input rather than on the padding that moves the
// first boundary into it. The code is the same; only the sizes differ.
#pragma once

#include <cstddef>

namespace tw::standin {

#ifdef TW_SMALL_READER_PIECES
inline constexpr int kReaderPieceShrink = 6;
#else
inline constexpr int kReaderPieceShrink = 0;
#endif
inline constexpr std::size_t kFastReaderPiece = (std::size_t{256} << 10) >> kReaderPieceShrink;
inline constexpr std::size_t kReferenceReaderPiece = (std::size_t{64} << 10) >> kReaderPieceShrink;

}  // namespace tw::standin
