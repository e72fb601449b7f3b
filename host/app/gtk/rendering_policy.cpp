#include "rendering_policy.h"

#include <gdk/gdkx.h>

#include <filesystem>
#include <system_error>

namespace lumbrasa::gtk {
namespace {

bool hasRenderNode() {
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", error)) {
    if (entry.path().filename().string().starts_with("renderD")) return true;
  }
  return false;
}

// An X server gives clients direct GPU access through DRI3 or DRI2; one without both (Xvfb, Xvnc, an X
// server on a plain frame buffer) leaves GL to a software renderer.
bool xServerOffersDirectRendering(GdkDisplay* display) {
  Display* xDisplay = gdk_x11_display_get_xdisplay(display);
  int opcode = 0;
  int event = 0;
  int error = 0;
  return XQueryExtension(xDisplay, "DRI3", &opcode, &event, &error) ||
         XQueryExtension(xDisplay, "DRI2", &opcode, &event, &error);
}

}  // namespace

bool glRendersInSoftware(GdkDisplay* display) {
  if (!hasRenderNode()) return true;
  return GDK_IS_X11_DISPLAY(display) && !xServerOffersDirectRendering(display);
}

void applyRenderingPolicy(WebKitSettings* settings, GdkDisplay* display) {
  if (glRendersInSoftware(display)) {
    webkit_settings_set_hardware_acceleration_policy(settings, WEBKIT_HARDWARE_ACCELERATION_POLICY_NEVER);
  }
}

}  // namespace lumbrasa::gtk
