// src/commands/category_order_list.cpp
#include "commands/category_order_list.h"

#include <algorithm>

// The count is capped at INT32_MAX so every index compared with `selected` fits in an int.
int PressOrderButton(std::vector<GbkText>& names, int selected, OrderButton button) {
  const int count = static_cast<int>(std::min<size_t>(names.size(), INT32_MAX));
  if (selected < 0 || selected >= count) return selected;
  const auto at = names.begin() + selected;
  switch (button) {
    case OrderButton::kUp:
      if (selected == 0) return -1;
      std::iter_swap(at - 1, at);
      return selected - 1;
    case OrderButton::kDown:
      if (selected + 1 == count) return -1;
      std::iter_swap(at, at + 1);
      return selected + 1;
    case OrderButton::kToFirst:
      // This moves the selected name to the front. With [a,b,c,d] and 2 selected, the list becomes
      // [c,a,b,d] and 0 is returned.
      std::rotate(names.begin(), at, at + 1);
      return 0;
    case OrderButton::kToLast:
      // With [a,b,c,d] and 1 selected, the list becomes [a,c,d,b] and 3 is returned.
      std::rotate(at, at + 1, names.end());
      return count - 1;
  }
  // This is reached only for a value outside the four buttons.
  return selected;
}
