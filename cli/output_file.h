// Writing the output report so that a failed run never leaves a partial or
// truncated file: the text goes to a temporary file in the target's folder,
// is flushed to disk, and is renamed over the target only when complete.
//
//   std::string error;
//   if (!write_file_atomically("out.json", text, error)) { /* exit code 3 */ }
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace tw::cli {

// True on success; on failure `error` says what went wrong and no file
// (neither the target nor a temporary) is left behind or changed.
bool write_file_atomically(const std::filesystem::path& target, std::string_view content,
                           std::string& error);

// True when both paths name the same existing file.
bool same_file(const std::filesystem::path& a, const std::filesystem::path& b);

}  // namespace tw::cli
