// src/view/window_geometry.h
// The launcher window's size rules, its rounded outline and the delayed save of its place.
#pragma once
#include <functional>

#include "desktop/timer.h"
#include "ui/display_scale.h"
#include "view/view_model.h"

namespace view {

// A window narrower than 200 is set to 240 wide; one lower than 160 to 160 high. These and the
// corner ellipse are 96-DPI figures, taken at the window's DPI.
inline constexpr int kMinimumWidth = 200;
inline constexpr int kWidthWhenTooNarrow = 240;
inline constexpr int kMinimumHeight = 160;

struct WindowSize {
  int width = 0;
  int height = 0;
};
WindowSize EnforceMinimumSize(int width, int height, int dpi = display_scale::kBaseDpi);

// Arguments of CreateRoundRectRgn for the window's client area: (0, 0, w, h, 4, 4).
struct RoundRegion {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  int ellipseWidth = 4;
  int ellipseHeight = 4;
};
RoundRegion RoundedOutline(int clientWidth, int clientHeight, int dpi = display_scale::kBaseDpi);

// The geometry is saved once, one second after the last of a burst of moves and size changes:
// every change starts one timer of the window's thread afresh, and only its expiry writes.
inline constexpr int kGeometrySaveDelayMs = 1000;

class GeometrySaveSchedule {
 public:
  explicit GeometrySaveSchedule(TimerPlatform& platform = SystemTimerPlatform()) : timer_(platform) {}

  // Changes are saved through `save` from now on (the end of start-up).
  void Start(std::function<void()> save);
  // A move or a size change: the save is due one delay from now. Ignored before Start.
  void NoteChange();
  // No save is due any more and none will be (the window saves itself when it is destroyed).
  void Stop();

 private:
  Timer timer_;
  bool started_ = false;
};

}  // namespace view
