/*
 * Hands the address to WebLink, which logs an empty one instead.
 */
#include "ui/weblink/OpenWebSite.h"

#include "ui/weblink/WebLink.h"

namespace nk {

void OpenWebSite::OnClickOpenLink() { WebLink::OpenURL(engine(), websiteURL); }

}  // namespace nk
