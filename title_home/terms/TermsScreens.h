// The look of the in-app page dialog, for the scenes that open pages in it.
#pragma once

namespace nk {

class UIDialogManager;

// "TermsDialog", the in-app page dialog (the terms, support and help pages, the banners'
// links): a header, the page's frame with the web view template, and "TermsDialogClose".
void AddTermsDialog(UIDialogManager& manager);

}  // namespace nk
