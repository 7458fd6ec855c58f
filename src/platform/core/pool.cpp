/*
 * Hands out small blocks from a free list per pool, and cuts new ones from large chunks when the
 * list is empty. PoolFree needs the same pool and size as the allocation, because the block itself
 * holds no record of how it was obtained.
 */
#include "platform/core/pool.h"

#include <new>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
// With address sanitizer each object gets its own heap block, so use after free stays detectable.
#define ENGINE_NO_POOLS 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ENGINE_NO_POOLS 1
#endif
#endif

namespace engine {

namespace {

constexpr size_t kGranule = 16;
constexpr size_t kMaxPooled = 1024;  // bigger objects use the heap
[[maybe_unused]] constexpr size_t kChunkBytes = size_t{64} * 1024;

struct FreeNode {
  FreeNode* next;
};

// Rounds up to whole granules: 1 and 16 give 16, 17 gives 32.
size_t Rounded(size_t size) { return (size + kGranule - 1) / kGranule * kGranule; }

// Pools by size for types that have none of their own.
PoolState& SizeClass(size_t size) {
  static auto* classes = new PoolState[kMaxPooled / kGranule + 1];
  return classes[Rounded(size) / kGranule];
}

}  // namespace

void* PoolAllocate(PoolState& pool, size_t size) {
#ifdef ENGINE_NO_POOLS
  (void)pool;
  return ::operator new(size);
#else
  if (size > kMaxPooled) return ::operator new(size);
  // The list is popped without a size check, so one pool must serve a single rounded size.
  if (pool.free) {
    auto* n = static_cast<FreeNode*>(pool.free);
    pool.free = n->next;
    return n;
  }
  size_t rounded = Rounded(size);
  if (pool.cursor + rounded > pool.end) {
    // Chunks live as long as the process; freed objects go back on the list.
    pool.cursor = static_cast<char*>(::operator new(kChunkBytes));
    pool.end = pool.cursor + kChunkBytes;
  }
  void* p = pool.cursor;
  pool.cursor += rounded;
  return p;
#endif
}

void PoolFree(PoolState& pool, void* p, size_t size) noexcept {
#ifdef ENGINE_NO_POOLS
  (void)pool;
  (void)size;
  ::operator delete(p);
#else
  if (!p) return;
  if (size > kMaxPooled) {
    ::operator delete(p);
    return;
  }
  // The link is written into the freed block itself, which is at least one granule and so has room
  // for a pointer.
  auto* n = static_cast<FreeNode*>(p);
  n->next = static_cast<FreeNode*>(pool.free);
  pool.free = n;
#endif
}

void* PoolAllocate(size_t size) { return PoolAllocate(SizeClass(size), size); }
void PoolFree(void* p, size_t size) noexcept { PoolFree(SizeClass(size), p, size); }

}  // namespace engine
