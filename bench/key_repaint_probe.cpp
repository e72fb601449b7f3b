// Sends real key presses to a window through XTest and times the repaints each one causes, from the
// window's own damage reports and the pixels each report changed. Driven line by line on standard input:
//   "key <character> <shift 0|1> [<gap>]", "key BackSpace 0", "key Return 0": press and release the key, then
//   answer "<first> <last> <count>": milliseconds from sending the press to the first and to the last repaint
//   that changed pixels, ending once the window has stayed quiet for the quiet period (or "- - 0" without
//   any). With a gap in milliseconds the key is sent that long after the previous key was due, and the watch
//   ends when the next key is due, as for a learner typing at that pace;
//   "tap <key> <shift>": press and release the key without watching, answer "ok";
//   "quiet": wait until the window stays quiet, answer "ok";
//   "ignore <x> <y> <width> <height>": from now on, pixels changed inside that part of the window do not
//   count, for a screen where something else (a clock) repaints all the time; each call adds a part;
//   answer "ok";
//   "keyarea <x> <y> <width> <height>": from now on, a key's first repaint is the first that changes pixels
//   in that part of the window (where the key shows its character): at a fast pace the previous key's
//   effects are still being drawn when the next key is sent; answer "ok".
// The X server reports each paint as the bounding box of all it drew, so a frame that draws the clock and
// something else is one report over both: each report is read back and only the pixels it changed count.
// The window is the largest mapped one whose name is the first argument.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <X11/keysym.h>
#include <poll.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>

#include "window_pixels.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr auto quietPeriod = std::chrono::milliseconds(250);
constexpr auto longestWatch = std::chrono::milliseconds(3000);

std::optional<Window> findWindow(Display* display, Window under, const std::string& name, long& bestArea) {
  std::optional<Window> best;
  char* windowName = nullptr;
  XWindowAttributes attributes;
  if (XFetchName(display, under, &windowName) && windowName != nullptr) {
    if (name == windowName && XGetWindowAttributes(display, under, &attributes) &&
        attributes.map_state == IsViewable) {
      const long area = static_cast<long>(attributes.width) * attributes.height;
      if (area > bestArea) {
        bestArea = area;
        best = under;
      }
    }
    XFree(windowName);
  }
  Window root = 0;
  Window parent = 0;
  Window* children = nullptr;
  unsigned int count = 0;
  if (XQueryTree(display, under, &root, &parent, &children, &count)) {
    for (unsigned int index = 0; index < count; ++index) {
      if (const auto found = findWindow(display, children[index], name, bestArea)) best = found;
    }
    if (children != nullptr) XFree(children);
  }
  return best;
}

class RepaintWatch {
 public:
  RepaintWatch(Display* display, Window window, int damageEvent)
      : display_(display),
        damageEvent_(damageEvent),
        damage_(XDamageCreate(display, window, XDamageReportRawRectangles)),
        pixels_(display, window) {
    pixels_.snapshot();
  }

  void ignore(const XRectangle& area) { pixels_.leaveOut(area); }
  void watchKeyArea(const XRectangle& area) { keyArea_ = area; }

  // Repaints that changed pixels, until the window has been quiet for `quietPeriod` after one, or
  // `longestWatch` has passed (or until `endAt`, when given). Returns the times of the first and last after
  // `since`, and how many there were; for a key, the first is the first that changes pixels in the key area,
  // where one is set.
  struct Reports {
    std::optional<Clock::time_point> first;
    Clock::time_point last;
    int count = 0;
  };

  // Forgets damage reported before now, so that it is not taken for the next key's, and takes the window's
  // pixels as they are now to compare with.
  void forgetEarlier() {
    XSync(display_, False);
    while (XPending(display_)) {
      XEvent event;
      XNextEvent(display_, &event);
    }
    XDamageSubtract(display_, damage_, None, None);
    pixels_.snapshot();
    XSync(display_, False);
  }

  Reports collect(Clock::time_point since, Clock::duration firstWait, bool forKey,
                  std::optional<Clock::time_point> endAt = std::nullopt) {
    Reports reports;
    const auto giveUpAt = endAt.value_or(since + longestWatch);
    auto quietUntil = since + firstWait;
    while (true) {
      const auto now = Clock::now();
      const auto deadline = std::min(quietUntil, giveUpAt);
      if (!XPending(display_)) {
        if (now >= deadline) return reports;
        pollfd descriptor{ConnectionNumber(display_), POLLIN, 0};
        const auto wait = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - now).count() + 1;
        poll(&descriptor, 1, static_cast<int>(wait));
        if (!XPending(display_)) continue;
      }
      XEvent event;
      XNextEvent(display_, &event);
      if (event.type != damageEvent_ + XDamageNotify) continue;
      const auto at = Clock::now();
      const XRectangle& area = reinterpret_cast<const XDamageNotifyEvent&>(event).area;
      if (pixels_.whollyLeftOut(area)) continue;
      const auto changed = pixels_.changedIn(area, keyArea_);
      if (!changed.anywhere) continue;
      if (!reports.first && (!forKey || !keyArea_ || changed.within)) reports.first = at;
      if (!reports.first) continue;
      reports.last = at;
      ++reports.count;
      quietUntil = endAt.value_or(at + quietPeriod);
    }
  }

 private:
  Display* display_;
  int damageEvent_;
  Damage damage_;
  WindowPixels pixels_;
  std::optional<XRectangle> keyArea_;
};

XRectangle readArea(std::istringstream& words) {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  words >> x >> y >> width >> height;
  return XRectangle{static_cast<short>(x), static_cast<short>(y), static_cast<unsigned short>(width),
                    static_cast<unsigned short>(height)};
}

void sendKey(Display* display, KeySym symbol, bool shift) {
  const KeyCode code = XKeysymToKeycode(display, symbol);
  const KeyCode shiftCode = XKeysymToKeycode(display, XK_Shift_L);
  if (shift) XTestFakeKeyEvent(display, shiftCode, True, CurrentTime);
  XTestFakeKeyEvent(display, code, True, CurrentTime);
  XTestFakeKeyEvent(display, code, False, CurrentTime);
  if (shift) XTestFakeKeyEvent(display, shiftCode, False, CurrentTime);
  XFlush(display);
}

// A single printable character names its own Latin-1 key symbol; longer words are X key names.
KeySym keySymbolFor(const std::string& key) {
  if (key.size() == 1) return static_cast<unsigned char>(key[0]);
  return XStringToKeysym(key.c_str());
}

double millisecondsBetween(Clock::time_point from, Clock::time_point to) {
  return std::chrono::duration<double, std::milli>(to - from).count();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: key-repaint-probe <window name>\n";
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::cerr << "no X display\n";
    return 1;
  }
  int damageEvent = 0;
  int damageError = 0;
  int xtest[4];
  if (!XDamageQueryExtension(display, &damageEvent, &damageError) ||
      !XTestQueryExtension(display, &xtest[0], &xtest[1], &xtest[2], &xtest[3])) {
    std::cerr << "the X server lacks DAMAGE or XTEST\n";
    return 1;
  }
  long area = 0;
  const auto window = findWindow(display, DefaultRootWindow(display), argv[1], area);
  if (!window) {
    std::cerr << "no window named " << argv[1] << "\n";
    return 1;
  }
  // Key events go to the focused window; with no window manager nobody else gives it focus.
  XSetInputFocus(display, *window, RevertToParent, CurrentTime);
  RepaintWatch watch(display, *window, damageEvent);
  XSync(display, False);

  std::optional<Clock::time_point> lastDue;
  std::string line;
  while (std::getline(std::cin, line)) {
    std::istringstream words(line);
    std::string command;
    words >> command;
    if (command == "quiet") {
      watch.collect(Clock::now(), quietPeriod, false);
      std::cout << "ok" << std::endl;
    } else if (command == "ignore" || command == "keyarea") {
      const XRectangle area = readArea(words);
      if (command == "ignore") {
        watch.ignore(area);
      } else {
        watch.watchKeyArea(area);
      }
      std::cout << "ok" << std::endl;
    } else if (command == "key" || command == "tap") {
      std::string key;
      int shift = 0;
      int gapMs = 0;
      words >> key >> shift >> gapMs;
      const auto gap = std::chrono::milliseconds(gapMs);
      const KeySym symbol = keySymbolFor(key);
      if (symbol == NoSymbol || XKeysymToKeycode(display, symbol) == 0) {
        std::cout << "error unknown key " << key << std::endl;
        continue;
      }
      // Keys at a pace are due one gap after another, whatever the watch of each took; a key that is late
      // (the first, or one that its caller was slow to ask for) goes at once, and the pace goes on from it.
      const auto due = gapMs > 0 && lastDue ? std::max(*lastDue + gap, Clock::now()) : Clock::now();
      std::this_thread::sleep_until(due);
      watch.forgetEarlier();
      const auto sentAt = Clock::now();
      lastDue = due;
      sendKey(display, symbol, shift != 0);
      if (command == "tap") {
        XSync(display, False);
        std::cout << "ok" << std::endl;
        continue;
      }
      // Until the first report only `longestWatch` ends the wait: a loaded machine may take long to repaint.
      const auto reports =
          gapMs > 0 ? watch.collect(sentAt, gap, true, due + gap) : watch.collect(sentAt, longestWatch, true);
      if (!reports.first) {
        std::cout << "- - 0" << std::endl;
      } else {
        std::printf("%.2f %.2f %d\n", millisecondsBetween(sentAt, *reports.first),
                    millisecondsBetween(sentAt, reports.last), reports.count);
        std::fflush(stdout);
      }
    } else {
      std::cout << "error unknown command" << std::endl;
    }
  }
  XCloseDisplay(display);
  return 0;
}
