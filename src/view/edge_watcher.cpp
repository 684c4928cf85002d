// src/view/edge_watcher.cpp
#include "view/edge_watcher.h"

#include "view/pixel_math.h"

namespace view {
namespace {

// Pixels left on the monitor by a parked window, at 96 DPI.
constexpr int kSideStrip = 2;       // at the left or right edge
constexpr int kWatcherTopStrip = 4;  // at the top edge, when parked by the watcher
constexpr int kHiddenTopStrip = 2;   // at the top edge, when parked by HideToEdge

long long At(int at96, int dpi) { return display_scale::Scaled(at96, dpi); }

// The box the window layer measures a control by: the window's corner plus the control's,
// and the window's size plus the control's. Its edges count as inside.
bool OutsideControlBox(const Box& window, const Box& control, Point pointer) {
  const long long left = static_cast<long long>(window.left) + control.left;
  const long long top = static_cast<long long>(window.top) + control.top;
  const long long right = left + window.width + control.width;
  const long long bottom = top + window.height + control.height;
  return pointer.x < left || pointer.x > right || pointer.y < top || pointer.y > bottom;
}

}  // namespace

EdgeWatcherActions EdgeWatcherStep(EdgeWatcherState& state, const EdgeWatcherInput& in) {
  EdgeWatcherActions actions;
  if (in.visible) {
    const long long left = in.window.left;
    const long long top = in.window.top;
    const long long width = in.window.width;
    const long long height = in.window.height;
    const monitors::DockArea& dock = in.dock;
    const long long dockLeft = dock.left;
    const long long dockTop = dock.top;
    const long long dockRight = dock.right;
    const long long mx = in.pointer.x;
    const long long my = in.pointer.y;
    const long long margin = At(kNearMargin, in.dpi);
    const long long sideStrip = At(kSideStrip, in.dpi);
    const long long topStrip = At(kWatcherTopStrip, in.dpi);
    const bool near = left - margin <= mx && mx <= left + width + margin && top - margin <= my &&
                      my <= top + height + margin;
    long long newLeft = left;
    long long newTop = top;

    if (!near && !state.showHold) {
      bool returnDone = false;
      if (state.returnArmed && state.shownFromHidden && ++state.returnTicks >= kReturnCountdownTicks) {
        state.returnTicks = 0;
        state.returnArmed = false;
        state.shownFromHidden = false;
        returnDone = true;
      }
      // Park a window docked at a free edge of its monitor; one lying inside stays where it is.
      if (dock.dockLeft && left <= dockLeft) {
        newLeft = dockLeft + sideStrip - width;
      } else if (dock.dockRight && left + width >= dockRight) {
        newLeft = dockRight - sideStrip;
      } else if (dock.dockTop && top <= dockTop) {
        newTop = dockTop + topStrip - height;
      }
      if (in.dialogOpen) {
        actions.topmost = TopmostChange::MakeNotTopmost;
        actions.hide = true;
      } else {
        // Kept on top so the parked strip stays reachable; a window the return countdown has
        // just hidden stays hidden.
        actions.topmost = TopmostChange::MakeTopmost;
        actions.hide = returnDone;
      }
      if (in.autoHide && ++state.autoHideTicks >= kAutoHideTicks) {
        state.autoHideTicks = 0;
        actions.hide = true;
      }
    } else if (near) {
      if (dock.dockLeft && left <= dockLeft + sideStrip) {
        newLeft = dockLeft;
      } else if (dock.dockRight && left >= dockRight - sideStrip) {
        newLeft = dockRight - width;
      } else if (dock.dockTop && top <= dockTop + topStrip) {
        newTop = dockTop;
      }
      if (state.showHold) {
        state.showHold = false;
        if (state.shownFromHidden) state.returnArmed = true;
      }
      state.returnTicks = 0;
      state.autoHideTicks = 0;
    }

    if (newLeft != left || newTop != top) {
      actions.move = true;
      actions.position = {ClampToInt(newLeft), ClampToInt(newTop)};
    }
  }

  actions.hideSwapHint = OutsideControlBox(in.window, in.canvas, in.pointer);
  actions.previewListFocusLoss = in.previewListVisible && OutsideControlBox(in.window, in.previewList, in.pointer);
  return actions;
}

WindowPosition ShowFromEdge(EdgeWatcherState& state, const Box& window, const monitors::DockArea& dock, int dpi) {
  state.showHold = true;
  const long long left = window.left;
  WindowPosition to{window.left, window.top};
  if (left > dock.left) {
    if (left == dock.right - At(kSideStrip, dpi)) {
      to.left = ClampToInt(static_cast<long long>(dock.right) - window.width);
    } else if (window.top <= dock.top) {
      to.top = dock.top;
    }
  } else {
    to.left = dock.left;
  }
  return to;
}

WindowPosition HideToEdge(const Box& window, const monitors::DockArea& dock, int dpi) {
  const long long left = window.left;
  WindowPosition to{window.left, window.top};
  if (dock.dockLeft && left <= dock.left) {
    to.left = ClampToInt(dock.left + At(kSideStrip, dpi) - window.width);
  } else if (dock.dockRight && left + window.width >= dock.right) {
    to.left = ClampToInt(dock.right - At(kSideStrip, dpi));
  } else if (dock.dockTop && window.top <= dock.top) {
    to.top = ClampToInt(dock.top + At(kHiddenTopStrip, dpi) - window.height);
  }
  return to;
}

}  // namespace view
