/*
 * Keeps one terminal line up to date. phase and block set the head and drop the old detail, status
 * sets the detail, and each then calls draw, which may skip the redraw but leaves the new text
 * stored for the next one.
 */
#include "cli/progress.h"

#include <utility>

#include "cli/shown_text.h"

namespace tw::cli {

Progress::Progress(std::FILE* out, bool enabled, std::size_t width,
                   std::function<Clock::time_point()> now)
    : out_(out), enabled_(enabled), width_(width), now_(std::move(now)) {}

void Progress::phase(const std::string& text) {
  if (!enabled_) return;
  head_ = text;
  detail_.clear();
  draw();
}

void Progress::block(std::size_t index, std::size_t total, const std::string& name) {
  if (!enabled_) return;
  head_ = "block " + std::to_string(index) + "/" + std::to_string(total) + " " + name;
  detail_.clear();
  draw();
}

void Progress::status(int percent, const std::string& text) {
  if (!enabled_) return;
  char percent_text[16];
  // The padded number keeps the text in place as the percentage grows: 5 gives "[  5%] ".
  std::snprintf(percent_text, sizeof percent_text, "[%3d%%] ", percent);
  detail_ = percent_text + text;
  draw();
}

void Progress::clear() {
  if (!enabled_ || !shown_) return;
  std::fputs("\r\033[K", out_);
  std::fflush(out_);
  shown_ = false;
}

void Progress::draw() {
  const Clock::time_point now = now_();
  // Time counts from the last real draw, even after a clear.
  if (ever_drawn_ && now - last_draw_ < kRedrawInterval) return;
  // Block names and status lines come from the report and the library.
  std::string line = shown(head_);
  if (!detail_.empty()) line += ": " + shown(detail_);
  if (width_ > 1 && line.size() >= width_) {
    // One column stays free. The length is counted in bytes, so a line with multi-byte characters
    // may be cut earlier than needed.
    std::size_t cut = width_ - 1;
    // Never in the middle of a UTF-8 character.
    while (cut > 0 && (static_cast<unsigned char>(line[cut]) & 0xC0) == 0x80) --cut;
    line.resize(cut);
  }
  std::fprintf(out_, "\r\033[K%s", line.c_str());
  std::fflush(out_);
  shown_ = true;
  ever_drawn_ = true;
  last_draw_ = now;
  ++draws_;
}

}  // namespace tw::cli
