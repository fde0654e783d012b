#include "standin/store_arena.h"

#include <cstdint>
#include <new>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace tw::standin {

namespace {

constexpr std::size_t kHugePage = std::size_t{2} << 20;
// The first chunk: a small report's whole store.
constexpr std::size_t kFirstChunk = std::size_t{64} << 10;

std::size_t huge_pages_for(std::size_t bytes) { return (bytes + kHugePage - 1) & ~(kHugePage - 1); }

}  // namespace

StoreArena::StoreArena() : pieces_(kFirstChunk, &chunks_) {}

void* StoreArena::Chunks::do_allocate(std::size_t bytes, std::size_t alignment) {
#if defined(__linux__) && defined(MADV_HUGEPAGE)
  if (bytes >= kHugePage && alignment <= kHugePage) {
    // Mapped with a huge page to spare, so that the chunk can start on a
    // huge-page boundary; the spare ends are given back at once.
    const std::size_t size = huge_pages_for(bytes);
    void* mapped = ::mmap(nullptr, size + kHugePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED) throw std::bad_alloc();
    auto* start = static_cast<char*>(mapped);
    const std::size_t head = huge_pages_for(reinterpret_cast<std::uintptr_t>(start)) - reinterpret_cast<std::uintptr_t>(start);
    char* aligned = start + head;
    if (head > 0) ::munmap(start, head);
    if (head < kHugePage) ::munmap(aligned + size, kHugePage - head);
    ::madvise(aligned, size, MADV_HUGEPAGE);  // a hint: without it the chunk works as well
    return aligned;
  }
#endif
  return ::operator new(bytes, std::align_val_t(alignment));
}

void StoreArena::Chunks::do_deallocate(void* chunk, [[maybe_unused]] std::size_t bytes, std::size_t alignment) {
#if defined(__linux__) && defined(MADV_HUGEPAGE)
  if (bytes >= kHugePage && alignment <= kHugePage) {
    ::munmap(chunk, huge_pages_for(bytes));
    return;
  }
#endif
  ::operator delete(chunk, std::align_val_t(alignment));
}

}  // namespace tw::standin
