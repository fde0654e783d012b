// Hashing texts, exactly or without regard to (ASCII) letter case, and an
// open-addressing index of positions keyed by such hashes: the store's look-ups
// of object names, slot names, list items and status lines.
//
// The index holds positions into a sequence its owner keeps; a look-up is
// given the hash and a test of the key at a position:
//
//   PositionIndex index;
//   index.insert(hash_text(names[0]), 0);
//   std::uint32_t at = index.find(hash_text("T-101"),
//                                 [&](std::uint32_t p) { return names[p] == "T-101"; });
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

namespace tw::standin {

namespace text_hash_detail {

constexpr std::uint64_t kMultiplier = 0x9FB21C651E98DF25ULL;

inline std::uint64_t word_at(const char* p, std::size_t n) {
  std::uint64_t word = 0;
  std::memcpy(&word, p, n);
  return word;
}

// The last `n` (1 to 7) bytes of a text as a word, the bytes after them zero;
// `size` is the whole text's, so that a text of 8 bytes or more is read with
// one load of its last 8.
inline std::uint64_t tail_word(const char* p, std::size_t n, std::size_t size) {
  if (size >= 8) {
    std::uint64_t word = word_at(p + n - 8, 8);
    return word >> (8 * (8 - n));
  }
  std::uint64_t word = 0;
  for (std::size_t i = 0; i < n; ++i) word |= static_cast<std::uint64_t>(static_cast<unsigned char>(p[i])) << (8 * i);
  return word;
}

// Eight bytes with their ASCII lower-case letters made upper case.
inline std::uint64_t upper_case(std::uint64_t word) {
  const std::uint64_t low7 = word & 0x7F7F7F7F7F7F7F7FULL;
  const std::uint64_t from_a = low7 + 0x1F1F1F1F1F1F1F1FULL;  // high bit: at least 'a'
  const std::uint64_t past_z = low7 + 0x0505050505050505ULL;  // high bit: beyond 'z'
  const std::uint64_t lower = from_a & ~past_z & ~word & 0x8080808080808080ULL;
  return word - (lower >> 2);
}

}  // namespace text_hash_detail

// Whether `n` bytes at `a` and at `b` are the same. Texts of up to 32 bytes
// (status lines, slot and stream names, stage labels) are compared a word at
// a time without a library call: they are compared millions of times.
inline bool same_bytes(const char* a, const char* b, std::size_t n) {
  using text_hash_detail::word_at;
  if (n > 32) return std::memcmp(a, b, n) == 0;
  if (n < 8) {
    if (n < 4) {
      for (std::size_t i = 0; i < n; ++i) {
        if (a[i] != b[i]) return false;
      }
      return true;
    }
    return ((word_at(a, 4) ^ word_at(b, 4)) | (word_at(a + n - 4, 4) ^ word_at(b + n - 4, 4))) == 0;
  }
  const std::uint64_t ends = (word_at(a, 8) ^ word_at(b, 8)) | (word_at(a + n - 8, 8) ^ word_at(b + n - 8, 8));
  if (n <= 16 || ends != 0) return ends == 0;
  return ((word_at(a + 8, 8) ^ word_at(b + 8, 8)) | (word_at(a + n - 16, 8) ^ word_at(b + n - 16, 8))) == 0;
}

// Whether two texts are the same, compared as `same_bytes` does.
inline bool same_text(std::string_view a, std::string_view b) {
  return a.size() == b.size() && same_bytes(a.data(), b.data(), a.size());
}

// Copies `n` bytes from `from` to `to`; the short texts most are (up to 16
// bytes) with fixed-size moves and no library call.
inline void copy_bytes(char* to, const char* from, std::size_t n) {
  if (n > 16) {
    std::memcpy(to, from, n);
  } else if (n >= 8) {
    std::memcpy(to, from, 8);
    std::memcpy(to + n - 8, from + n - 8, 8);
  } else if (n >= 4) {
    std::memcpy(to, from, 4);
    std::memcpy(to + n - 4, from + n - 4, 4);
  } else {
    for (std::size_t i = 0; i < n; ++i) to[i] = from[i];
  }
}

namespace text_hash_detail {

template <bool kFolded>
std::uint64_t hash(std::string_view text) {
  std::uint64_t h = 0x9E3779B97F4A7C15ULL ^ text.size();
  const char* p = text.data();
  std::size_t n = text.size();
  auto add = [&h](std::uint64_t word) {
    if (kFolded) word = upper_case(word);
    h = (h ^ word) * kMultiplier;
    h ^= h >> 47;
  };
  for (; n >= 8; p += 8, n -= 8) add(word_at(p, 8));
  if (n > 0) add(tail_word(p, n, text.size()));
  h ^= h >> 32;
  h *= 0xD6E8FEB86659FD93ULL;
  h ^= h >> 32;
  return h;
}

}  // namespace text_hash_detail

inline std::uint64_t hash_text(std::string_view text) { return text_hash_detail::hash<false>(text); }
inline std::uint64_t hash_folded(std::string_view text) { return text_hash_detail::hash<true>(text); }

// True when the texts differ at most in (ASCII) letter case.
inline bool equal_folded(std::string_view a, std::string_view b) {
  using namespace text_hash_detail;
  if (a.size() != b.size()) return false;
  std::size_t i = 0;
  for (; i + 8 <= a.size(); i += 8) {
    if (upper_case(word_at(a.data() + i, 8)) != upper_case(word_at(b.data() + i, 8))) return false;
  }
  std::size_t rest = a.size() - i;
  return rest == 0 || upper_case(tail_word(a.data() + i, rest, a.size())) ==
                          upper_case(tail_word(b.data() + i, rest, b.size()));
}

class PositionIndex {
 public:
  static constexpr std::uint32_t kNone = 0xFFFFFFFF;

  // The position whose key `matches`, among those inserted with `hash`; kNone
  // when there is none.
  template <typename Matches>
  std::uint32_t find(std::uint64_t hash, Matches&& matches) const {
    if (buckets_.empty()) return kNone;
    const auto tag = static_cast<std::uint32_t>(hash >> 32);
    for (std::size_t b = tag & mask_;; b = (b + 1) & mask_) {
      const Bucket& bucket = buckets_[b];
      if (bucket.position == kNone) return kNone;
      if (bucket.tag == tag && matches(bucket.position)) return bucket.position;
    }
  }
  // Adds a position whose key is not in the index yet.
  void insert(std::uint64_t hash, std::uint32_t position) {
    if (10 * (size_ + 1) > 7 * buckets_.size()) grow();
    place(Bucket{static_cast<std::uint32_t>(hash >> 32), position});
    ++size_;
  }
  void clear() {
    buckets_.clear();
    mask_ = 0;
    size_ = 0;
  }
  std::size_t size() const { return size_; }

 private:
  struct Bucket {
    std::uint32_t tag;       // the upper half of the hash; it also chooses the bucket
    std::uint32_t position;  // kNone for an empty bucket
  };
  void place(Bucket entry) {
    std::size_t b = entry.tag & mask_;
    while (buckets_[b].position != kNone) b = (b + 1) & mask_;
    buckets_[b] = entry;
  }
  void grow() {
    std::vector<Bucket> old = std::move(buckets_);
    buckets_.assign(old.empty() ? 16 : 2 * old.size(), Bucket{0, kNone});
    mask_ = buckets_.size() - 1;
    for (const Bucket& entry : old) {
      if (entry.position != kNone) place(entry);
    }
  }

  std::vector<Bucket> buckets_;
  std::size_t mask_ = 0;
  std::size_t size_ = 0;
};

// Finds texts among the items of a sequence its owner keeps, ignoring letter
// case: a short sequence is scanned; a long one gets a hashed index of the
// first position of each folded text on its first look-up, which appends keep
// up to date. `text_at(position)` gives an item's text.
class FoldedPositions {
 public:
  static constexpr std::size_t kScanned = 16;  // sequences this short are scanned

  // Position of the first item equal to `text` ignoring letter case, or kNone.
  template <typename TextAt>
  std::uint32_t find(std::size_t size, std::string_view text, TextAt&& text_at) const {
    if (size <= kScanned) {
      for (std::size_t i = 0; i < size; ++i) {
        if (equal_folded(text_at(i), text)) return static_cast<std::uint32_t>(i);
      }
      return PositionIndex::kNone;
    }
    if (!indexed_) {
      for (std::size_t i = 0; i < size; ++i) add(i, text_at);
      indexed_ = true;
    }
    return index_.find(hash_folded(text), [&](std::uint32_t at) { return equal_folded(text_at(at), text); });
  }
  // The item at `position` was appended.
  template <typename TextAt>
  void appended(std::size_t position, TextAt&& text_at) {
    if (indexed_) add(position, text_at);
  }
  // The items changed otherwise: the index is built afresh when needed.
  void clear() {
    index_.clear();
    indexed_ = false;
  }

 private:
  // Indexes the item unless an earlier one has the same folded text.
  template <typename TextAt>
  void add(std::size_t position, TextAt& text_at) const {
    const std::string_view text = text_at(position);
    const std::uint64_t hash = hash_folded(text);
    auto same = [&](std::uint32_t at) { return equal_folded(text_at(at), text); };
    if (index_.find(hash, same) == PositionIndex::kNone) {
      index_.insert(hash, static_cast<std::uint32_t>(position));
    }
  }

  mutable PositionIndex index_;
  mutable bool indexed_ = false;
};

}  // namespace tw::standin
