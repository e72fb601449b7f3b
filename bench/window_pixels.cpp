#include "window_pixels.h"

#include <X11/Xutil.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

// Depth 24 pixels sit in 32 bits whose top byte carries nothing.
constexpr std::uint32_t colourBits = 0x00ffffff;

bool inside(const XRectangle& area, const XRectangle& outer) {
  return area.x >= outer.x && area.y >= outer.y && area.x + area.width <= outer.x + outer.width &&
         area.y + area.height <= outer.y + outer.height;
}

}  // namespace

WindowPixels::WindowPixels(Display* display, Window window) : display_(display), window_(window) {
  XWindowAttributes attributes;
  XGetWindowAttributes(display, window, &attributes);
  width_ = attributes.width;
  height_ = attributes.height;
  seen_.assign(static_cast<std::size_t>(width_) * height_, 0);
  leftOut_.assign(seen_.size(), false);
}

void WindowPixels::leaveOut(const XRectangle& area) {
  leftOutAreas_.push_back(area);
  const int right = std::min<int>(width_, area.x + area.width);
  const int bottom = std::min<int>(height_, area.y + area.height);
  for (int y = std::max<int>(0, area.y); y < bottom; ++y) {
    for (int x = std::max<int>(0, area.x); x < right; ++x)
      leftOut_[static_cast<std::size_t>(y) * width_ + x] = true;
  }
}

bool WindowPixels::whollyLeftOut(const XRectangle& report) const {
  return std::any_of(leftOutAreas_.begin(), leftOutAreas_.end(),
                     [&](const XRectangle& area) { return inside(report, area); });
}

template <typename OnChange>
void WindowPixels::read(const XRectangle& part, OnChange changed) {
  const int left = std::max<int>(0, part.x);
  const int top = std::max<int>(0, part.y);
  const int right = std::min<int>(width_, part.x + part.width);
  const int bottom = std::min<int>(height_, part.y + part.height);
  if (right <= left || bottom <= top) return;
  XImage* image = XGetImage(display_, window_, left, top, right - left, bottom - top, AllPlanes, ZPixmap);
  if (image == nullptr) return;
  if (image->bits_per_pixel != 32) {
    std::fprintf(stderr, "the window's pixels are %d bits, not 32\n", image->bits_per_pixel);
    std::exit(1);
  }
  for (int y = top; y < bottom; ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(image->data + static_cast<std::size_t>(y - top) *
                                                                               image->bytes_per_line);
    std::uint32_t* seenRow = &seen_[static_cast<std::size_t>(y) * width_];
    for (int x = left; x < right; ++x) {
      const std::uint32_t after = row[x - left] & colourBits;
      if (after != seenRow[x]) {
        changed(x, y);
        seenRow[x] = after;
      }
    }
  }
  XDestroyImage(image);
}

void WindowPixels::snapshot() {
  read(XRectangle{0, 0, static_cast<unsigned short>(width_), static_cast<unsigned short>(height_)},
       [](int, int) {});
}

WindowPixels::Change WindowPixels::changedIn(const XRectangle& report,
                                             const std::optional<XRectangle>& area) {
  Change change;
  read(report, [&](int x, int y) {
    if (leftOut_[static_cast<std::size_t>(y) * width_ + x]) return;
    change.anywhere = true;
    if (area && x >= area->x && x < area->x + area->width && y >= area->y && y < area->y + area->height) {
      change.within = true;
    }
  });
  return change;
}
