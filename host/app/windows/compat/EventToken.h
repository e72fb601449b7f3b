// The WebView2 SDK header includes "EventToken.h"; MinGW-w64 ships the same declaration in lower case.
#pragma once

#include <eventtoken.h>
