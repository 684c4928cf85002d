// src/view/window_geometry.cpp
#include "view/window_geometry.h"

#include <utility>

namespace view {

WindowSize EnforceMinimumSize(int width, int height, int dpi) {
  using display_scale::Scaled;
  return {width < Scaled(kMinimumWidth, dpi) ? Scaled(kWidthWhenTooNarrow, dpi) : width,
          height < Scaled(kMinimumHeight, dpi) ? Scaled(kMinimumHeight, dpi) : height};
}

RoundRegion RoundedOutline(int clientWidth, int clientHeight, int dpi) {
  RoundRegion region;
  region.ellipseWidth = region.ellipseHeight = display_scale::Scaled(region.ellipseWidth, dpi);
  region.right = clientWidth < 0 ? 0 : clientWidth;
  region.bottom = clientHeight < 0 ? 0 : clientHeight;
  return region;
}

void GeometrySaveSchedule::Start(std::function<void()> save) {
  timer_.stop();
  // Armed, not running: the first change starts it. An expiry pauses it again (keeping the
  // callback) before it writes.
  timer_.start(0, [this, save = std::move(save)] {
    timer_.setInterval(0);
    save();
  });
  started_ = true;
}

void GeometrySaveSchedule::NoteChange() {
  if (started_) timer_.setInterval(kGeometrySaveDelayMs);
}

void GeometrySaveSchedule::Stop() {
  timer_.stop();
  started_ = false;
}

}  // namespace view
