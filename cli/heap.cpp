#include "cli/heap.h"

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <system_error>
#include <thread>

#if defined(__linux__) && defined(__GLIBC__)
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>
#define TW_HEAP_HINTS 1
#endif

namespace tw::cli {

namespace {

// Below this a report's store faults in quickly enough as it is.
constexpr std::uintmax_t kLargeReport = std::uintmax_t{16} << 20;
// A store takes about twice its report's size; room for three times it,
// within what a heap grown in one step should reserve.
constexpr std::uintmax_t kStoreFactor = 3;
constexpr std::uintmax_t kMostReserved = std::uintmax_t{512} << 20;
constexpr std::uintptr_t kHugePage = std::uintptr_t{2} << 20;
// How much of the stretch a store fills, in times its report: about two.
constexpr std::uintmax_t kFilledFactor = 2;

#ifdef TW_HEAP_HINTS
// Fresh memory costs the system time to clear (on a virtual machine up to a
// millisecond a MiB) when it is first written. A helper thread asks the
// system to fault in [start, end) ahead of the store, a few huge pages at a
// time, so that the clearing runs beside the loading. It writes nothing
// itself (MADV_POPULATE_WRITE only maps the pages), so it cannot race with
// the allocator; a system without it refuses the first request, and that
// ends the thread.
void fault_in_beside(std::uintptr_t start, std::uintptr_t end) {
  static constexpr std::uintptr_t kStep = 2 * kHugePage;
  try {
    std::thread([start, end] {
      for (std::uintptr_t at = start; at < end; at += kStep) {
        if (madvise(reinterpret_cast<void*>(at), std::min(kStep, end - at), MADV_POPULATE_WRITE) != 0) return;
      }
    }).detach();
  } catch (const std::system_error&) {
    // No thread: the store faults its memory in itself.
  }
}
#endif

}  // namespace

void prepare_heap_for_report(std::uintmax_t report_bytes) {
#ifdef TW_HEAP_HINTS
  static bool prepared = false;
  if (prepared || report_bytes < kLargeReport) return;
  prepared = true;
  const auto reserve = static_cast<int>(std::min(report_bytes * kStoreFactor, kMostReserved));
  // The heap grows by the reserve at its next growth and keeps it when
  // memory is freed (no trimming below twice the reserve); blocks up to
  // 16 MiB come from the heap, not from maps of their own.
  if (mallopt(M_TOP_PAD, reserve) == 0 || mallopt(M_TRIM_THRESHOLD, 2 * reserve) == 0 ||
      mallopt(M_MMAP_THRESHOLD, 16 << 20) == 0) {
    return;
  }
  auto* before = static_cast<char*>(sbrk(0));
  // More than the heap has left, so that it grows; kept in a volatile so
  // that the compiler does not leave out an allocation nothing reads.
  static void* volatile growth = nullptr;
  growth = std::malloc(std::size_t{8} << 20);
  auto* after = static_cast<char*>(sbrk(0));
  if (before != reinterpret_cast<char*>(-1) && after > before) {  // a heap that grows by brk
    const std::uintptr_t start =
        (reinterpret_cast<std::uintptr_t>(before) + kHugePage - 1) & ~(kHugePage - 1);
    const std::uintptr_t end = reinterpret_cast<std::uintptr_t>(after) & ~(kHugePage - 1);
    if (end > start) {
      madvise(reinterpret_cast<void*>(start), end - start, MADV_HUGEPAGE);
      const std::uintptr_t filled = (report_bytes * kFilledFactor + kHugePage - 1) & ~(kHugePage - 1);
      fault_in_beside(start, start + std::min<std::uintptr_t>(filled, end - start));
    }
  }
  std::free(growth);
  growth = nullptr;
#else
  (void)report_bytes;
#endif
}

}  // namespace tw::cli
