// Size-class pools for components. Components of one type share a size, so
// they end up side by side in creation order and a per-frame pass walks
// memory in order instead of hopping around the heap. Main thread only.
// Under AddressSanitizer the pools step aside so it sees every allocation.
#pragma once
#include <cstddef>

namespace engine {

void* PoolAllocate(size_t size);
void PoolFree(void* p, size_t size) noexcept;

// One pool per component type, so a type's components sit together even
// when other types share their size.
struct PoolState {
  void* free = nullptr;
  char* cursor = nullptr;
  char* end = nullptr;
};
void* PoolAllocate(PoolState& pool, size_t size);
void PoolFree(PoolState& pool, void* p, size_t size) noexcept;

template <class T>
struct TypePool {
  static PoolState& State() {
    static PoolState s;
    return s;
  }
  // A derived type without its own pool lands here with another size.
  static void* Allocate(size_t size) { return size == sizeof(T) ? PoolAllocate(State(), size) : PoolAllocate(size); }
  static void Free(void* p, size_t size) noexcept {
    if (size == sizeof(T)) PoolFree(State(), p, size);
    else PoolFree(p, size);
  }
};

}  // namespace engine
