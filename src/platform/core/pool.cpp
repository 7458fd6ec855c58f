#include "platform/core/pool.h"

#include <new>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#define ENGINE_NO_POOLS 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ENGINE_NO_POOLS 1
#endif
#endif

namespace engine {

namespace {

constexpr size_t kGranule = 16;
constexpr size_t kMaxPooled = 1024;       // bigger objects use the heap
constexpr size_t kChunkBytes = 64 * 1024;

struct FreeNode {
  FreeNode* next;
};

struct SizeClass {
  FreeNode* free = nullptr;
  char* cursor = nullptr;
  char* end = nullptr;
};

struct Pools {
  SizeClass classes[kMaxPooled / kGranule + 1];
  std::vector<void*> chunks;  // kept for the life of the process
};

Pools& GetPools() {
  static Pools* p = new Pools();
  return *p;
}

}  // namespace

void* PoolAllocate(PoolState& pool, size_t size) {
#ifdef ENGINE_NO_POOLS
  (void)pool;
  return ::operator new(size);
#else
  if (size > kMaxPooled) return ::operator new(size);
  size_t rounded = (size + kGranule - 1) / kGranule * kGranule;
  if (pool.free) {
    auto* n = static_cast<FreeNode*>(pool.free);
    pool.free = n->next;
    return n;
  }
  if (pool.cursor + rounded > pool.end) {
    char* chunk = static_cast<char*>(::operator new(kChunkBytes));
    GetPools().chunks.push_back(chunk);
    pool.cursor = chunk;
    pool.end = chunk + kChunkBytes;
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
  auto* n = static_cast<FreeNode*>(p);
  n->next = static_cast<FreeNode*>(pool.free);
  pool.free = n;
#endif
}

void* PoolAllocate(size_t size) {
#ifdef ENGINE_NO_POOLS
  return ::operator new(size);
#else
  if (size > kMaxPooled) return ::operator new(size);
  size_t rounded = (size + kGranule - 1) / kGranule * kGranule;
  SizeClass& c = GetPools().classes[rounded / kGranule];
  if (c.free) {
    FreeNode* n = c.free;
    c.free = n->next;
    return n;
  }
  if (c.cursor + rounded > c.end) {
    char* chunk = static_cast<char*>(::operator new(kChunkBytes));
    GetPools().chunks.push_back(chunk);
    c.cursor = chunk;
    c.end = chunk + kChunkBytes;
  }
  void* p = c.cursor;
  c.cursor += rounded;
  return p;
#endif
}

void PoolFree(void* p, size_t size) noexcept {
#ifdef ENGINE_NO_POOLS
  ::operator delete(p);
  (void)size;
#else
  if (!p) return;
  if (size > kMaxPooled) {
    ::operator delete(p);
    return;
  }
  size_t rounded = (size + kGranule - 1) / kGranule * kGranule;
  SizeClass& c = GetPools().classes[rounded / kGranule];
  auto* n = static_cast<FreeNode*>(p);
  n->next = c.free;
  c.free = n;
#endif
}

}  // namespace engine
