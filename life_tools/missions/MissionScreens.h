// The look of the missions screen: "MenuProposal" with its tabs "MenuProposalTabTotal",
// "MenuProposalTabDaily" and "MenuProposalTabHistory" (their marks "...Badge"), the pages
// "total", "daily" and "history", the rows "MenuProposalRow" (their buttons "Complete" and
// "Info"), the claim-all button "MenuProposalGetAll", and the dialogs
// "MenuProposalDetailDialog" (its close "MenuProposalDetailDialogClose") and
// "MenuProposalClearDialog".
#pragma once

#include "title_home/home/HomeScreenParts.h"

namespace nk {

class MenuMenuProposal;
class RectTransform;

void AddMissionScreen(const HomeScreenParts& home);

}  // namespace nk
