// The heap of a program about to load a large report. A store of a large
// report is millions of small allocations; faulting their memory in one
// 4 KiB page at a time cost about a third of the loading time. Before the
// first large report is read, the heap is grown once by about what its store
// will take and that stretch is marked for transparent huge pages, so that
// the system maps it in 2 MiB pages; a helper thread has the system fault in
// the part the store will fill ahead of it, so that clearing the fresh
// memory runs beside the loading. Linux with glibc's allocator only;
// elsewhere, under another allocator (the sanitizers', valgrind's) or for a
// small report it does nothing.
//
//   prepare_heap_for_report(std::filesystem::file_size(path));
#pragma once

#include <cstdint>

namespace tw::cli {

// Prepares the heap for a report of `report_bytes` bytes once per program;
// later calls do nothing.
void prepare_heap_for_report(std::uintmax_t report_bytes);

}  // namespace tw::cli
