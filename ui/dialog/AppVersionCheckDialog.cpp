/*
 * Passes the OK click on to WebLink, which opens the store page.
 */
#include "ui/dialog/AppVersionCheckDialog.h"

#include "ui/weblink/WebLink.h"

namespace nk {

void AppVersionCheckDialog::OnClickOK() { WebLink::OpenStorePage(engine()); }

}  // namespace nk
