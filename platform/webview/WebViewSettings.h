// What the web views of one engine may load and how they fetch it. The app fills it from
// its settings; tests set their own.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/net/HttpClient.h"

namespace nk {

struct WebViewSettings {
  // Hosts (lower case) whose pages open inside the view; links anywhere else go to the
  // browser. Pages load only over https, or plain http on the loopback host.
  std::vector<std::string> allowedHosts;
  // Canvas units a CSS pixel: pages are laid out in CSS pixels as a phone's browser would
  // at this ratio (1080 units across are 360 CSS pixels).
  float pixelRatio = 3;
  // The whole fetch of a page, a picture or a style sheet must end within this.
  double fetchTimeoutSeconds = 20;
  std::int64_t maxPageBytes = 2 << 20;
  std::int64_t maxPictureBytes = 8 << 20;
  std::int64_t maxStyleBytes = 1 << 20;
  // Pictures and style sheets fetched for one view; further ones are not fetched.
  int maxResources = 64;
  // A picture wider or taller than this is left out (a phone's page is 1080 pixels across),
  // and the decoded pictures a view holds stay within this many pixels (48 MiB): a picture
  // past it is left out. Both are judged from the picture's header, before it is decoded.
  int maxPictureSide = 4096;
  std::int64_t maxPicturePixels = 12 << 20;
  // Reading, styling and laying out one page must end within this, or the view shows our
  // failure page instead.
  double pageBudgetSeconds = 10;
  // Pages kept for the back button.
  int maxHistory = 32;
  // Trusted authorities and the connect time-out (its request time-out is not used).
  HttpClientOptions http;
};

}  // namespace nk
