// The kind of a reward row: the "item_type" of mission rewards and presents.
#pragma once

namespace nk::Constants {

enum class PresentType { None = 0, Costume = 1, Exp = 2, Intimacy = 3, IntimacyAll = 4, Coin = 5, ScenarioFlag = 6 };

}  // namespace nk::Constants
