// src/app/launcher_state_win.cpp
#include "app/launcher_state_win.h"

#include "store/running_settings.h"
#include "store/category_catalogue.h"

void ReopenLastCategoryAtStart() {
  // Applies the running background to labels first, then reopens the last category.
  SetLabelBackground(Running().background);
  ReopenLastCategory();
}
