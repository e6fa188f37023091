// What a mission row shows, shared by its list view and its detail dialog: the progress as
// the row settles it, the bar's fill, "progress / target" and the deadline.
#pragma once

#include <string>

#include "foundation/status/MenuProposalScrollData.h"
#include "platform/text/DateTime.h"

namespace nk {

class Engine;

// A daily mission the user reports done by claiming it: always claimable, no bar.
bool IsSelfReport(const MenuProposalScrollData& row);
// Settles progress and target for showing (a met or claimed row shows its target reached;
// a done-or-not daily mission counts 1 of 1) and answers whether the row is met or claimed.
bool SettleRowProgress(Engine& engine, MenuProposalScrollData& row);
// progress / target; for a target of 0, 1 once claimed and 0 before.
float RowProgressRatio(const MenuProposalScrollData& row);
// "{progress} / {target}", a target of 0 shown as 1.
std::string ProgressText(const MenuProposalScrollData& row);
// "MM/dd HH:mm".
std::string DeadlineText(DateTime deadline);

}  // namespace nk
