// The window's pixels as last seen, for telling what a damage report really changed: the X server reports a
// paint as the bounding box of all it drew, so one frame that draws a clock at the top and a character below
// is one report that covers both and everything between.
#pragma once

#include <X11/Xlib.h>

#include <cstdint>
#include <optional>
#include <vector>

class WindowPixels {
 public:
  WindowPixels(Display* display, Window window);

  // From now on, changes inside `area` count for nothing; each call adds an area.
  void leaveOut(const XRectangle& area);

  // Takes the whole window as it is now as the pixels to compare with.
  void snapshot();

  struct Change {
    // Some pixel outside the areas left out changed.
    bool anywhere = false;
    // One of those lies in the area asked about.
    bool within = false;
  };

  // Reads `report` afresh and tells which of its pixels changed since they were last read.
  Change changedIn(const XRectangle& report, const std::optional<XRectangle>& area);

  // Whether `report` lies wholly inside one area left out, so that nothing it drew can count.
  bool whollyLeftOut(const XRectangle& report) const;

 private:
  // Reads a part of the window into `seen_`, calling `changed(x, y)` for each pixel unlike what was seen.
  template <typename OnChange>
  void read(const XRectangle& part, OnChange changed);

  Display* display_;
  Window window_;
  int width_ = 0;
  int height_ = 0;
  std::vector<std::uint32_t> seen_;
  std::vector<bool> leftOut_;
  std::vector<XRectangle> leftOutAreas_;
};
