// What the server client shows while a request runs. Each Show is followed by one Hide; the
// indicator counts them, so overlapping requests keep it up until the last has ended.
#pragma once

namespace nk {

class BusyIndicator {
 public:
  virtual ~BusyIndicator() = default;
  virtual void Show() = 0;
  virtual void Hide() = 0;
};

}  // namespace nk
