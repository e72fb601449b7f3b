// Finds the top-level X11 window of a process and reports or closes it the way a window manager would.
// Built for the real-window tests only.
//   lumbrasa-window-probe describe <pid>   prints "<width>x<height> <title>"; status 1 if no window yet
//   lumbrasa-window-probe close <pid>      sends WM_DELETE_WINDOW; status 1 if no window
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <charconv>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace {

struct DisplayCloser {
  void operator()(Display* display) const { XCloseDisplay(display); }
};
struct XFreer {
  void operator()(void* data) const { XFree(data); }
};
template <typename T>
using XPtr = std::unique_ptr<T, XFreer>;

std::optional<unsigned long> windowPid(Display* display, Window window) {
  const Atom pidAtom = XInternAtom(display, "_NET_WM_PID", False);
  Atom type;
  int format;
  unsigned long count;
  unsigned long remaining;
  unsigned char* raw = nullptr;
  if (XGetWindowProperty(display, window, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &count,
                         &remaining, &raw) != Success) {
    return std::nullopt;
  }
  const XPtr<unsigned char> data(raw);
  if (!data || count != 1 || format != 32) return std::nullopt;
  return *reinterpret_cast<unsigned long*>(data.get());
}

// Without a window manager the program's top-level windows are direct children of the root window.
std::optional<Window> mappedTopLevelOf(Display* display, unsigned long pid) {
  Window root;
  Window parent;
  Window* rawChildren = nullptr;
  unsigned int count = 0;
  if (!XQueryTree(display, DefaultRootWindow(display), &root, &parent, &rawChildren, &count))
    return std::nullopt;
  const XPtr<Window> children(rawChildren);
  for (unsigned int i = 0; i < count; ++i) {
    XWindowAttributes attributes;
    if (windowPid(display, children.get()[i]) == pid &&
        XGetWindowAttributes(display, children.get()[i], &attributes) && attributes.map_state == IsViewable) {
      return children.get()[i];
    }
  }
  return std::nullopt;
}

std::string windowTitle(Display* display, Window window) {
  XTextProperty property;
  if (!XGetTextProperty(display, window, &property, XInternAtom(display, "_NET_WM_NAME", False))) return "";
  const XPtr<unsigned char> value(property.value);
  return std::string(reinterpret_cast<const char*>(property.value), property.nitems);
}

int describe(Display* display, Window window) {
  XWindowAttributes attributes;
  XGetWindowAttributes(display, window, &attributes);
  std::printf("%dx%d %s\n", attributes.width, attributes.height, windowTitle(display, window).c_str());
  return 0;
}

int sendDeleteWindow(Display* display, Window window) {
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
  event.xclient.data.l[1] = CurrentTime;
  XSendEvent(display, window, False, NoEventMask, &event);
  XSync(display, False);
  return 0;
}

}  // namespace

int main(int argc, char* argv[]) {
  unsigned long pid = 0;
  const std::string_view command = argc == 3 ? argv[1] : "";
  if ((command != "describe" && command != "close") ||
      std::from_chars(argv[2], argv[2] + std::string_view(argv[2]).size(), pid).ec != std::errc{}) {
    std::fprintf(stderr, "usage: %s describe|close <pid>\n", argv[0]);
    return 2;
  }
  const std::unique_ptr<Display, DisplayCloser> display(XOpenDisplay(nullptr));
  if (!display) {
    std::fprintf(stderr, "cannot open the X display\n");
    return 2;
  }
  const auto window = mappedTopLevelOf(display.get(), pid);
  if (!window) return 1;
  return command == "describe" ? describe(display.get(), *window) : sendDeleteWindow(display.get(), *window);
}
