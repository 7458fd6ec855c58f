// Lists of live objects (cameras, lights, renderers, input fields...) whose
// items remember their slot, so leaving the list is a swap with the last
// item: tearing down a scene of many of them costs time in proportion to
// their number, not to its square. The list keeps no order; whoever needs
// one sorts what it reads (creation order, walk order).
#pragma once
#include <cstdint>
#include <vector>

namespace engine {

inline constexpr uint32_t kNoSlot = UINT32_MAX;

// `slot(item)` is the item's own uint32_t, kNoSlot while it is not listed.
template <class T, class SlotOf>
void AddToSlotList(std::vector<T*>& list, T& item, SlotOf slot) {
  uint32_t& s = slot(item);
  if (s != kNoSlot) return;
  s = uint32_t(list.size());
  list.push_back(&item);
}

// False when the item was not listed.
template <class T, class SlotOf>
bool RemoveFromSlotList(std::vector<T*>& list, T& item, SlotOf slot) {
  uint32_t& s = slot(item);
  if (s >= list.size() || list[s] != &item) return false;
  T* last = list.back();
  list[s] = last;
  slot(*last) = s;
  list.pop_back();
  s = kNoSlot;
  return true;
}

// After reordering `list` (a sort), each item learns its new slot.
template <class T, class SlotOf>
void RenumberSlotList(std::vector<T*>& list, SlotOf slot) {
  for (size_t i = 0; i < list.size(); ++i) slot(*list[i]) = uint32_t(i);
}

}  // namespace engine
