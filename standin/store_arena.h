// The memory of one session's store. A large report's store is millions of
// small pieces (the objects and their slot tables) that live as long as the
// store: the arena hands them out one after another from large chunks and
// gives them back all at once when it goes, with its session or with the
// last handle that still holds one of the session's objects (each object
// keeps its arena alive). Chunks from 2 MiB on are mapped by the arena
// itself and asked to be backed by huge pages (Linux), so that filling a
// store of 100 MB costs the system a few dozen page faults instead of
// 25,000; smaller ones, for small reports, come from the global heap.
//
//   auto arena = std::make_shared<StoreArena>();
//   auto object = std::allocate_shared<CvkObjectData>(ArenaAllocator<CvkObjectData>(arena),
//                                                     names, arena->resource());
//
// Thread safety: an arena is not synchronized. Allocation requires
// external synchronization (a session's store is used by one thread at a
// time); giving memory back does nothing until the arena goes, so the last
// handle may be dropped on any thread.
#pragma once

#include <cstddef>
#include <memory>
#include <memory_resource>

namespace tw::standin {

class StoreArena {
 public:
  StoreArena();
  StoreArena(const StoreArena&) = delete;
  StoreArena& operator=(const StoreArena&) = delete;

  std::pmr::memory_resource* resource() { return &pieces_; }

 private:
  // Where the chunks come from: large ones mapped here, small ones from the heap.
  class Chunks : public std::pmr::memory_resource {
    void* do_allocate(std::size_t bytes, std::size_t alignment) override;
    void do_deallocate(void* chunk, std::size_t bytes, std::size_t alignment) override;
    bool do_is_equal(const std::pmr::memory_resource& other) const noexcept override { return this == &other; }
  };

  Chunks chunks_;
  std::pmr::monotonic_buffer_resource pieces_;
};

// An allocator over a shared arena, for `std::allocate_shared`: the object's
// control block keeps the arena alive as long as the object lives.
template <typename T>
class ArenaAllocator {
 public:
  using value_type = T;
  explicit ArenaAllocator(std::shared_ptr<StoreArena> arena) : arena_(std::move(arena)) {}
  template <typename U>
  ArenaAllocator(const ArenaAllocator<U>& other) : arena_(other.arena()) {}  // NOLINT: rebinding

  T* allocate(std::size_t n) { return static_cast<T*>(arena_->resource()->allocate(n * sizeof(T), alignof(T))); }
  void deallocate(T* p, std::size_t n) { arena_->resource()->deallocate(p, n * sizeof(T), alignof(T)); }
  const std::shared_ptr<StoreArena>& arena() const { return arena_; }
  template <typename U>
  bool operator==(const ArenaAllocator<U>& other) const {
    return arena_ == other.arena();
  }

 private:
  std::shared_ptr<StoreArena> arena_;
};

}  // namespace tw::standin
