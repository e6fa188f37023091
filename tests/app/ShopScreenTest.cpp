// The dress-up shop of the home scene as the app builds it, against the local server: the
// item list, the try-on with its prices, the saves of both sets, the purchase with its
// running balance, and the companion selector's shop state.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "foundation/master/CharMasterComponents.h"
#include "foundation/master/DataTableManager.h"
#include "foundation/status/UserStatusManager.h"
#include "life_tools/camera/ARMode.h"
#include "platform/camera/CameraBridge.h"
#include "platform/camera/SyntheticCamera.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/Text.h"
#include "platform/core/Scene.h"
#include "shop/CharaChange.h"
#include "shop/DressUpModeChange.h"
#include "shop/GetCharacterData.h"
#include "shop/ItemListOpenAndClose.h"
#include "shop/SelectShopItem.h"
#include "shop/SetShopItem.h"
#include "shop/SetShopListData.h"
#include "shop/ShopMenu.h"
#include "shop/StoryShelfPort.h"
#include "tests/support/AppFlow.h"
#include "tools/local_server/LocalServer.h"
#include "tools/local_server/ShopCatalog.h"
#include "ui/dialog/UIDialogManager.h"

namespace nk {
namespace {

using testing::AppFlow;
using Json = nlohmann::json;

// Plays the dress-up shop inside the running home scene and checks both ends: what the screen's
// components hold and which requests reached the local server. The fixture enters the home, and
// tests of the shop itself call Open, try items on through SelectShopItem, then confirm or leave.
// Replies and dialogs arrive over later frames, so results are awaited with flow.Until before they
// are read. The server's request log is shared by everything the app does, so a test clears it
// just before the step it judges.
class ShopScreenTest : public ::testing::Test {
 protected:
  ShopScreenTest() {
    flow.EnterHome();
    flow.user().shop_flag = 1;
  }

  // Inactive objects are searched too, so parts of screens that are not open can be reached. A
  // type the scene lacks fails the check and is then dereferenced all the same, so ask only for
  // what the home scene holds.
  template <class T>
  T& Find() {
    T* found = flow.engine().scenes().active().FindObjectOfType<T>(Inactive::Include);
    EXPECT_TRUE(found);
    return *found;
  }
  SetShopItem& Items() { return Find<SetShopItem>(); }
  SelectShopItem& Select() { return Find<SelectShopItem>(); }
  UserStatusManager& Status() { return UserStatusManager::Of(flow.engine()); }

  // The menu can be up before its list has arrived, so the items are awaited as well. Tests index
  // the list straight after this call.
  void Open() {
    flow.Tap("ShopButton");
    ASSERT_TRUE(flow.MenuShown("ShopMenu"));
    ASSERT_TRUE(flow.Until([&] { return !Items().shopItems.empty(); }));
  }
  // Coins on the server and in the app alike.
  void GiveCoins(int coins) {
    // A present is given on the server and then received through the API, so the server's account
    // gets the coins by the ordinary route.
    const int id = flow.peer.server().GivePresent(flow.user().UserId, {"コイン", "", 5, 0, coins, std::nullopt});
    flow.PostAndWait("set_receive_present.php", {{"token", flow.user().AccessToken}, {"present_id", id}});
    // The app's own count is raised by hand to match. A purchase sends it along as the balance,
    // and the tests compare it with the server's.
    Status().coin += coins;
  }
  // Bodies come in the order of the log, so index 0 is the first request to that endpoint since
  // the last clear, and an empty result means none was sent.
  std::vector<Json> Sent(const std::string& endpoint) {
    std::vector<Json> bodies;
    for (const auto& [name, body] : flow.Requests())
      if (name == endpoint) bodies.push_back(body);
    return bodies;
  }
  std::string TextOf(const std::string& name) {
    GameObject* object = flow.Find(name);
    const Text* text = object ? object->GetComponent<Text>() : nullptr;
    return text ? text->text() : "(none)";
  }

  AppFlow flow{AppFlow::Content::Nothing};
};

TEST_F(ShopScreenTest, TheListIsTheServersOnceAndABuildAgainNeverDoublesIt) {
  Open();
  SetShopItem& items = Items();
  // The expected size is read from the server's catalog, so the test follows when items are added
  // there.
  const std::size_t catalog = localserver::ShopCatalog::BuiltIn().items().size();
  EXPECT_EQ(items.shopItems.size(), catalog);
  EXPECT_EQ(items.itemList.size(), catalog);
  // Counted before the second fetch. The two lists could keep their size while old cells stayed
  // behind under this parent.
  const std::size_t outfits = items.content[1]->gameObject().Children().size();

  bool again = false;
  // The lambda captures nothing and takes what it needs as parameters. A coroutine keeps its
  // parameters in its frame, but captures live in the lambda object, a temporary that is gone once
  // this statement ends. The flag is passed by reference, so the wait below must finish before the
  // test returns.
  items.StartTask([](SetShopItem& list, bool& done) -> Task<void> {
    co_await list.GetShopListFromAPI();
    done = true;
  }(items, again));
  ASSERT_TRUE(flow.Until([&] { return again; }));
  flow.Frames(2);
  EXPECT_EQ(items.shopItems.size(), catalog) << "the records are not appended twice";
  EXPECT_EQ(items.itemList.size(), catalog);
  EXPECT_EQ(items.content[1]->gameObject().Children().size(), outfits) << "nor the cells";

  // The companion (1) sees its own items and the shared ones, not another's.
  for (std::size_t i = 0; i < items.shopItems.size(); ++i) {
    // Records and cells share one index. An item of another character keeps its place in both
    // lists and is only switched off: 201 is there but hidden, while 1 shows.
    const int id = items.shopItems[i]._id;
    if (id == 201 || id == 1) EXPECT_EQ(items.itemList[i]->activeSelf(), id == 1) << id;
  }
  // An owned item has no price; a locked one has the lock and no mark.
  SetShopListData* own = nullptr;
  // Both pointers stay null when the catalog lacks the item, which the assertion below catches
  // before they are used.
  SetShopListData* hat = nullptr;
  for (std::size_t i = 0; i < items.shopItems.size(); ++i) {
    if (items.shopItems[i]._id == 1) own = items.Cell(i);
    if (items.shopItems[i]._id == 110) hat = items.Cell(i);
  }
  ASSERT_TRUE(own && hat);
  EXPECT_FALSE(own->priceText->gameObject().activeSelf());
  EXPECT_TRUE(hat->priceText->gameObject().activeSelf());
  EXPECT_EQ(hat->priceText->text(), "150G");
  // One cause for the three checks here: while the item is not unlocked, the cell shows the lock
  // in place of the item's icon, and no badge.
  EXPECT_FALSE(hat->itemUnlock) << "character 1 is not at intimacy level 3 yet";
  EXPECT_EQ(hat->IconAddress(), "itemicon_Lock");
  EXPECT_FALSE(hat->itemBadge->activeSelf());
}

TEST_F(ShopScreenTest, AnUnknownItemOrNoCostumeRecordYetBreaksNothing) {
  Open();
  SetShopItem& items = Items();
  // Hands over a made-up reply, which replaces the list Open fetched. Item 9999 is in no table,
  // and the record for item 1 carries just three fields, so missing ones must be tolerated too.
  items.ReceiveShopList({{"shopData",
                          {{{"id", 9999}, {"price", 10}, {"clothes_type", 2}, {"unlock_level", 0},
                            {"unlock_character_intimacy", 0}, {"active_start", "2000-01-01 00:00:00"},
                            {"active_end", "2099-01-01 00:00:00"}, {"checked", 0}, {"user_buy", 0}},
                           {{"id", 1}, {"clothes_type", 1}, {"user_buy", 1}}}}});
  ASSERT_EQ(items.shopItems.size(), 2u);
  SetShopListData* unknown = items.Cell(0);
  ASSERT_TRUE(unknown);
  EXPECT_EQ(unknown->IconAddress(), "itemicon_Lock") << "no icon name for an item the table lacks";
  EXPECT_EQ(unknown->itemName->text(), "");
  EXPECT_FALSE(items.itemList[0]->activeSelf()) << "an item the table lacks is shown to no one";

  // The worn-button walk before any costume reply: nothing to disable, nothing read.
  GetCharacterData& records = Find<GetCharacterData>();
  // Puts the screen back to the state before any costume reply: neither the main set nor the
  // status set has a record.
  records.costumeData.reset();
  records.statusCostumeData.reset();
  items.SetItemButtonInteractable();
  EXPECT_TRUE(items.Cell(1)->button->interactable());
  Find<DressUpModeChange>().OnClickStatus();
  EXPECT_TRUE(items.Cell(1)->button->interactable());
  // A price of 150 is passed, yet the total stays 0, since without a record there is no set to put
  // the hat in.
  Select().SetSelectItemData(110, 150, 2, 0, 0);
  EXPECT_EQ(Select().TotalPrice(), 0) << "no set to try on yet";
}

TEST_F(ShopScreenTest, PricesTotalsAndWhatTheConfirmButtonDoesOverATryOn) {
  Open();
  SelectShopItem& select = Select();
  // The steps build on each other: each acts on the try-on the one before it left, so their order
  // is part of the test.
  struct Step {
    const char* what;
    std::function<void()> act;
    int total;
    bool notPurchased;
  };
  // The arguments are the id, the price, the clothes type and two flags, both 1 for an owned item.
  // An item replaces another of its type, so the owned hat takes the 150 off again although its
  // price is 250. The outfit and the earrings then add up: 300, 500, back to 300, then 0.
  const Step steps[] = {
      {"an owned item with nothing pending", [&] { select.SetSelectItemData(1, 0, 1, 1, 1); }, 0, false},
      {"a 150 G hat not owned", [&] { select.SetSelectItemData(110, 150, 2, 0, 0); }, 150, true},
      {"an owned hat in its place", [&] { select.SetSelectItemData(113, 250, 2, 1, 1); }, 0, false},
      {"a free item not owned still is to buy", [&] { select.SetSelectItemData(120, 0, 3, 0, 0); }, 0, true},
      {"a 300 G outfit", [&] { select.SetSelectItemData(101, 300, 1, 0, 0); }, 300, true},
      {"a 200 G pair of earrings", [&] { select.SetSelectItemData(140, 200, 5, 0, 0); }, 500, true},
      {"reset 0 changes no slot", [&] { select.SelectReset(0); }, 500, true},
      {"reset 8 changes no slot", [&] { select.SelectReset(8); }, 500, true},
      {"undo the earrings", [&] { select.SelectReset(5); }, 300, true},
      {"undo the outfit", [&] { select.SelectReset(1); }, 0, false},
  };
  for (const Step& s : steps) {
    s.act();
    EXPECT_EQ(select.TotalPrice(), s.total) << s.what;
    EXPECT_EQ(select.NotPurchased(), s.notPurchased) << s.what;
  }
  EXPECT_EQ(select.EditedSet()[0], 1) << "the outfit undone is companion 1's everyday one";
  // A try-on also writes to the user status at once, and undoing it puts the earlier value back
  // there too.
  EXPECT_EQ(Status().character_clothes, 1);
  select.SetSelectItemData(901, 200, 0, 0, 0);
  EXPECT_EQ(Status().character_background, 901);
  // Slots count from 1 in a reset and from 0 in the edited set, so reset 1 is index 0 and reset 7
  // is index 6. The room has clothes type 0 but is the seventh slot: it is tried on with 0 and
  // undone with 7.
  select.SelectReset(7);
  EXPECT_EQ(select.EditedSet()[6], 173) << "the usual room";
  EXPECT_EQ(Status().character_background, 173);

  // The other set has prices of its own.
  select.SetSelectItemData(101, 300, 1, 0, 0);
  // Switching only changes which set is shown. The main set's pending outfit is not counted for
  // the status set, and its 300 is back on return.
  Find<DressUpModeChange>().OnClickStatus();
  EXPECT_EQ(select.TotalPrice(), 0);
  EXPECT_FALSE(select.NotPurchased());
  Find<DressUpModeChange>().OnClickMain();
  EXPECT_EQ(select.TotalPrice(), 300);
  EXPECT_TRUE(select.NotPurchased());
  // True while the set differs from the saved one; the reset of everything below turns it false
  // again.
  EXPECT_TRUE(select.CheckDressUp());
  select.OllReset();
  EXPECT_EQ(select.TotalPrice(), 0);
  EXPECT_FALSE(select.CheckDressUp());
  flow.Frames(30);
}

TEST_F(ShopScreenTest, TheSavesOfBothSetsSendTheEditedSetAndTheOtherAsSaved) {
  Open();
  SelectShopItem& select = Select();
  select.SetSelectItemData(1, 0, 1, 1, 1);
  select.SetSelectItemData(173, 0, 0, 1, 1);
  // Kept as ordered_json because the order of the keys is under test; the plain json type sorts
  // its keys and would hide it. The argument says whose edits are sent: false for the main set,
  // true for the status set.
  const nlohmann::ordered_json main = select.SaveRequest(false);
  std::vector<std::string> keys;
  for (const auto& [key, value] : main.items()) keys.push_back(key);
  EXPECT_EQ(keys, (std::vector<std::string>{"token", "character_id", "user_chracter", "user_status_chracter"}));
  keys.clear();
  for (const auto& [key, value] : main["user_chracter"].items()) keys.push_back(key);
  EXPECT_EQ(keys, (std::vector<std::string>{"clothes", "background", "accessary_head", "accessary_face_1",
                                            "accessary_face_2", "accessary_ear", "accessary_neck"}));

  // A status set with glasses the main set does not have.
  Find<DressUpModeChange>().OnClickStatus();
  select.SetSelectItemData(120, 120, 3, 0, 0);
  const Json status = select.SaveRequest(true);
  EXPECT_EQ(status["user_status_chracter"]["accessary_face_1"], 120) << "the edited status set";
  // Both sets travel in every save, so the one not being edited must go out as last saved, or its
  // try-on would be stored along with it. The glasses 120 appear only under the status set.
  EXPECT_EQ(status["user_chracter"]["accessary_face_1"], 0) << "the main set as saved";
  EXPECT_EQ(status["character_id"], 1);
  Find<DressUpModeChange>().OnClickMain();
  select.SetSelectItemData(120, 120, 3, 0, 0);
  // The reverse case: the glasses tried on in the status set are still unsaved, so a save of the
  // main set sends 0 for them.
  const Json mainAgain = select.SaveRequest(false);
  EXPECT_EQ(mainAgain["user_chracter"]["accessary_face_1"], 120);
  EXPECT_EQ(mainAgain["user_status_chracter"]["accessary_face_1"], 0) << "the status set as saved";

  // An owned set saves at once, with its message.
  select.SelectReset(3);
  flow.peer.server().ClearRequests();
  // The glasses are off again and the room is owned, so nothing is left to buy. Confirm goes
  // straight to the save, and the check at the end finds no purchase request.
  select.SetSelectItemData(173, 0, 0, 1, 1);
  select.OnClickConfirmButton();
  ASSERT_TRUE(flow.Until([&] { return flow.ShowsInFront("ClothesChangeDialog"); }));
  EXPECT_EQ(TextOf("ClothesChangeMessage"), "着せ替えが完了しました");
  ASSERT_TRUE(flow.Until([&] { return !Sent("set_user_character.php").empty(); }));
  EXPECT_TRUE(Sent("set_user_buy_item.php").empty());
}

TEST_F(ShopScreenTest, APurchaseBuysEachItemWithTheRunningBalanceThenSavesAndCountsDown) {
  // Given before the shop opens: 1000 coins against a total of 500.
  GiveCoins(1000);
  Open();
  SelectShopItem& select = Select();
  select.SetSelectItemData(101, 300, 1, 0, 0);
  select.SetSelectItemData(140, 200, 5, 0, 0);
  select.SetSelectItemData(173, 0, 0, 1, 1);  // owned: neither listed nor bought
  flow.Frames(30);
  flow.peer.server().ClearRequests();
  select.OnClickConfirmButton();
  ASSERT_TRUE(flow.Until([&] { return flow.ShowsInFront("PurchaseConfirmationDialog"); }));
  EXPECT_EQ(TextOf("PurchaseConfirmationTotal"), "合計金額\u3000500G");
  // Two items, not three: the owned room adds neither to the count nor to the total.
  EXPECT_EQ(TextOf("PurchaseConfirmationCount"), "購入数\u30002個");
  EXPECT_EQ(TextOf("PurchaseConfirmationItem0"), "ゆかた（あさがお）");
  // Rows are numbered by slot, not one after another. The outfit is row 0 and the earrings, of
  // type 5, are row 4; the rows between them belong to other slots.
  EXPECT_EQ(TextOf("PurchaseConfirmationItem4"), "しずくのイヤリング（アクア）");
  EXPECT_FALSE(flow.Find("PurchaseConfirmationItem6")) << "the owned room's row is hidden";

  flow.Tap("PurchaseConfirmationOK");
  flow.Tap("PurchaseConfirmationOK");
  ASSERT_TRUE(flow.Until([&] { return flow.ShowsInFront("PurchaseCompleteDialog"); })) << flow.FrontDialog() << " " << Status().coin;
  const std::vector<Json> bought = Sent("set_user_buy_item.php");
  ASSERT_EQ(bought.size(), 2u) << "one request an item, the second tap sends nothing";
  // The amount sent is the balance before the item is paid for: 1000 for the outfit, then 1000 -
  // 300 = 700 for the earrings, which leaves 500.
  EXPECT_EQ(bought[0], (Json{{"shop_id", 101}, {"coin", 1000}}));
  EXPECT_EQ(bought[1], (Json{{"shop_id", 140}, {"coin", 700}}));
  EXPECT_EQ(TextOf("PurchaseCompleteSpent"), "消費G\u3000500G");
  EXPECT_EQ(TextOf("PurchaseCompleteLeft"), "最終所持G\u3000500G");
  // Awaited, because the app's count runs down over several frames, while the server's account is
  // checked once it has arrived.
  ASSERT_TRUE(flow.Until([&] { return Status().coin == 500; })) << "the header counts down";
  EXPECT_EQ(flow.peer.server().FindAccount(flow.user().UserId)->coin, 500);
  // The set is saved after the purchases, as the server should see the new outfit owned by then.
  ASSERT_TRUE(flow.Until([&] { return !Sent("set_user_character.php").empty(); }));
  EXPECT_EQ(Sent("set_user_character.php")[0]["user_chracter"]["clothes"], 101);
  EXPECT_EQ(Items().GetBuyItem(101), 1);
  // The outfit is still worn, but as it now counts as bought nothing is pending any more.
  EXPECT_EQ(select.TotalPrice(), 0);
  EXPECT_FALSE(select.NotPurchased());

  flow.Tap("PurchaseCompleteClose");
  ASSERT_TRUE(flow.Until([&] { return flow.ShowsInFront("ClothesChangeDialog"); }));
  EXPECT_EQ(TextOf("ClothesChangeMessage"), "着せ替えが完了しました");
  flow.Tap("ClothesChangeClose");
  flow.Frames(60);

  // The companion wears it on the home, and after a new status fetch.
  flow.Tap("NavigationBarBack");
  ASSERT_TRUE(flow.MenuShown("HomeMenu"));
  EXPECT_EQ(Status().character_clothes, 101);
  EXPECT_EQ(Status().character_accessary_ear, 140);
  // The same outfit must be in the server's profile as the one worn at home, not just in the app's
  // own status.
  const auto home = flow.peer.server().FindProfile(flow.user().UserId);
  EXPECT_EQ(home->homeClothes, 101);
}

TEST_F(ShopScreenTest, CoinsShortOfTheTotalOpenTheirDialogAndSendNothing) {
  // One coin short of 300 + 200, the closest case that must still be refused.
  GiveCoins(499);
  Open();
  SelectShopItem& select = Select();
  select.SetSelectItemData(101, 300, 1, 0, 0);
  select.SetSelectItemData(140, 200, 5, 0, 0);
  flow.Frames(30);
  flow.peer.server().ClearRequests();
  select.OnClickConfirmButton();
  ASSERT_TRUE(flow.Until([&] { return flow.ShowsInFront("LackOfMoneyDialog"); }));
  flow.Tap("LackOfMoneyClose");
  // A request that should not come cannot be awaited, so some frames pass to give it the chance to
  // show.
  flow.Frames(10);
  EXPECT_TRUE(Sent("set_user_buy_item.php").empty());
  EXPECT_TRUE(Sent("set_user_character.php").empty());
  EXPECT_TRUE(select.NotPurchased()) << "the try-on stays";

  // One coin more: exactly the total suffices.
  GiveCoins(1);
  // The balance is now 499 + 1 = 500, and the kept try-on is confirmed again without choosing the
  // items anew.
  select.OnClickConfirmButton();
  ASSERT_TRUE(flow.Until([&] { return flow.ShowsInFront("PurchaseConfirmationDialog"); }));
  flow.Tap("PurchaseConfirmationClose");
  flow.Frames(20);
  EXPECT_TRUE(Sent("set_user_buy_item.php").empty()) << "closed: nothing bought";
  EXPECT_TRUE(select.NotPurchased());
}

TEST_F(ShopScreenTest, TheSelectorPreviewsInTheShopAndAsksBeforeATryOnIsLost) {
  Open();
  CharaChange& selector = Find<CharaChange>();
  // Opening the shop has put the selector in its shop state, in which a choice is a preview and
  // not yet a change of companion.
  EXPECT_EQ(selector.displayState, CharaChange::DisplayState::shop);
  flow.peer.server().ClearRequests();
  flow.Tap("ShopCharaChange");
  ASSERT_TRUE(flow.Until([&] { return flow.ShowsInFront("CharaSelectDialog"); }));
  flow.Tap("CharaSelect2");
  flow.Tap("CharaSelectDecide");
  // Two waits for two stages: the choice is taken over first, and the character's own set follows
  // with the server's reply.
  ASSERT_TRUE(flow.Until([&] { return selector.OldSelectCharaID() == 2; }));
  ASSERT_TRUE(flow.Until([&] { return Select().EditedSet()[0] == 2; })) << "character 2's own set";
  std::vector<Json> loaded = Sent("get_user_character.php");
  ASSERT_FALSE(loaded.empty());
  EXPECT_EQ(loaded.back()["character_id"], 2);
  EXPECT_TRUE(Sent("set_user_data.php").empty()) << "nothing is posted before leaving";
  // The status still names character 1, although the shop now dresses character 2.
  EXPECT_EQ(Status().character_id, 1);

  // A try-on pending: the question, and Cancel keeps character 2.
  flow.Frames(30);
  // An outfit for character 2 that is not owned, so changing the character now would lose a
  // pending try-on.
  Select().SetSelectItemData(201, 300, 1, 0, 0);
  flow.Frames(30);
  flow.Tap("ShopCharaChange");
  ASSERT_TRUE(flow.Until([&] { return flow.ShowsInFront("CharaSelectDialog"); }));
  flow.Tap("CharaSelect3");
  flow.Tap("CharaSelectDecide");
  ASSERT_TRUE(flow.Until([&] { return flow.ShowsInFront("CharaChangeShopResetDialog"); }));
  flow.Tap("CharaChangeShopResetCancel");
  flow.Frames(60);
  // Cancel takes the choice of 3 back to 2. Buttons are indexed by id minus one: index 1 is
  // character 2, the current one and so not selectable, and index 2 is character 3, free to be
  // chosen again.
  EXPECT_EQ(selector.SelectCharaID(), 2);
  EXPECT_FALSE(selector.selectButton[1]->interactable());
  EXPECT_TRUE(selector.selectButton[2]->interactable());

  // Leaving with character 2 chosen asks; No leaves the companion as it was.
  flow.Tap("NavigationBarBack");
  ASSERT_TRUE(flow.Until([&] { return flow.ShowsInFront("ShopCharaChangeDialog"); })) << flow.FrontDialog() << flow.CurrentMenu();
  // Declining gives up the preview but still leaves the shop, so the home opens with nothing
  // posted.
  flow.Tap("ShopCharaChangeNo");
  ASSERT_TRUE(flow.MenuShown("HomeMenu"));
  EXPECT_TRUE(Sent("set_user_data.php").empty());
  EXPECT_EQ(Status().character_id, 1);
  EXPECT_EQ(Status().character_clothes, 1) << "the companion's own set put back";
}

// A story shelf of the test's own: each character's stories, the levels they need and which
// were read.
class FakeShelf final : public StoryShelfPort {
 public:
  // Stories are keyed by the character's name, levels and the read ones by story id.
  std::map<std::string, std::vector<Story>> stories;
  std::map<std::string, int> levels;
  std::set<std::string> read;

  // An unknown name gets an empty list, since operator[] on the map adds one.
  std::vector<Story> GetIndividualScenarioList(const std::string& name) override { return stories[name]; }
  int GetIndividualQualifyLv(const std::string&, const std::string& id) override {
    // A story without an entry reports the level -1.
    return levels.contains(id) ? levels[id] : -1;
  }
  bool GetCheckedFlg(const std::string& id) override { return read.contains(id); }
};

TEST_F(ShopScreenTest, TheStoryBadgesLightForStoriesACharacterMayReadAndHasNot) {
  CharaChange& selector = Find<CharaChange>();
  DataTableManager& tables = *DataTableManager::InScene(flow.engine());
  // The shelf is keyed by the names in the character table, so the table must be loaded before
  // they are looked up.
  ASSERT_TRUE(flow.Until([&] { return tables.CharMaster().Get() != nullptr; }));
  // The component belongs to the scene, and the selector only receives its address.
  FakeShelf& shelf = flow.engine().scenes().active().CreateObject("FakeShelf").AddComponent<FakeShelf>();
  const auto name = [&](int id) { return tables.CharMaster().GetCharName(id); };
  using Story = StoryShelfPort::Story;
  shelf.stories[name(1)] = {Story{"101", "0"}};                                    // the one chosen: no badge
  shelf.stories[name(2)] = {Story{"201", "0"}};                                    // may read it
  // The second field names the story to be read first, with "0" for none. Here 300 is not among
  // the read ones, and 302 needs level 50, so neither lights the badge.
  shelf.stories[name(3)] = {Story{"301", "300"}, Story{"302", "0"}};              // unread first; too high
  // 401 has been read, which opens 402, and its level of 1 is met: one such story is enough to
  // light the badge.
  shelf.stories[name(4)] = {Story{"401", "0"}, Story{"402", "401"}};              // the second is next
  shelf.stories[name(5)] = {Story{"501", "abc"}, Story{"502", "0"}};              // unreadable; read
  shelf.levels = {{"101", 1}, {"201", 1}, {"301", 1}, {"302", 50}, {"401", 1}, {"402", 1}, {"501", 1}, {"502", 1}};
  shelf.read = {"401", "502"};
  selector.storyShelf = &shelf;
  // All are switched off first, so a badge found lit was lit by the call below.
  for (const Ref<GameObject>& badge : selector.scenarioBadge) badge->SetActive(false);
  selector.OpenScenerioScene();
  std::vector<bool> lit;
  for (const Ref<GameObject>& badge : selector.scenarioBadge) lit.push_back(badge->activeSelf());
  EXPECT_EQ(lit, (std::vector<bool>{false, true, false, true, false}));
}

TEST_F(ShopScreenTest, TheSelectorsLevelsAreBoundsCheckedAgainstAShortIntimacyList) {
  CharaChange& selector = Find<CharaChange>();
  Status().intimacy = {40, 0};
  // The 7s are markers: the last three have no entry in the intimacy list, so they must still be 7
  // afterwards. The zeros must be replaced, by level 2 for an intimacy of 40 and level 1 for 0.
  selector.intimacyLevel = {0, 0, 7, 7, 7};
  selector.GetCharaIntimacyLevel();
  EXPECT_EQ(selector.intimacyLevel[0], 2);
  EXPECT_EQ(selector.intimacyLevel[1], 1);
  EXPECT_EQ(selector.intimacyLevel[2], 7) << "a character past the list keeps its level";
  EXPECT_EQ(selector.GetSelectCharacterIntimacyLevel(-1), 2) << "a negative index reads as the first";
  // Five levels make 4 the last index, so 5 is the first one past the end and reads as 0, as 99
  // does.
  EXPECT_EQ(selector.GetSelectCharacterIntimacyLevel(5), 0);
  EXPECT_EQ(selector.GetSelectCharacterIntimacyLevel(99), 0);
}

TEST_F(ShopScreenTest, AtHomeDecidingOnTheCompanionSendsNothing) {
  CharaChange& selector = Find<CharaChange>();
  flow.peer.server().ClearRequests();
  flow.Tap("PartnerButton");
  ASSERT_TRUE(flow.Until([&] { return flow.ShowsInFront("CharaSelectDialog"); }));
  // Decides without tapping another character, so the choice equals the present companion.
  flow.Tap("CharaSelectDecide");
  flow.Frames(40);
  EXPECT_TRUE(flow.FrontDialog().empty());
  EXPECT_TRUE(Sent("set_user_data.php").empty());
  EXPECT_TRUE(Sent("user_status.php").empty());
  EXPECT_EQ(selector.displayState, CharaChange::DisplayState::home);
}

TEST_F(ShopScreenTest, InTheMemoryStateAChoiceShowsTheCharacterAndItsStoriesAndPostsNothing) {
  CharaChange& selector = Find<CharaChange>();
  std::vector<int> opened;
  // Stands in for the opening of the stories and records which character was handed on.
  selector.onMemoryChoice = [&opened](int id) { opened.push_back(id); };
  selector.displayState = CharaChange::DisplayState::memory;
  // Called after the state is set, so that the selector is set up for the memory state and not for
  // the home it started in.
  selector.CharaChangeInitialize();
  flow.peer.server().ClearRequests();
  selector.OpenSelectDialog("soakmate_select");
  ASSERT_TRUE(flow.Until([&] { return flow.ShowsInFront("CharaSelectDialog"); }));
  flow.Tap("CharaSelect3");
  flow.Tap("CharaSelectDecide");
  ASSERT_TRUE(flow.Until([&] { return !opened.empty(); }));
  EXPECT_EQ(opened, (std::vector<int>{3}));
  ASSERT_TRUE(flow.Until([&] { return !Sent("get_user_character.php").empty(); }));
  const std::vector<Json> loaded = Sent("get_user_character.php");
  // Exactly one load, for the chosen character: the picture changes, while nothing is posted that
  // would change the companion.
  ASSERT_EQ(loaded.size(), 1u);
  EXPECT_EQ(loaded[0]["character_id"], 3);
  EXPECT_TRUE(Sent("set_user_data.php").empty());
  EXPECT_TRUE(selector.OnClickHomeBack()) << "the memory screen asks on leaving";
  ASSERT_TRUE(flow.Until([&] { return flow.FrontDialog().empty(); }));
  EXPECT_FALSE(flow.user().charaSelectDisplay);
}

TEST_F(ShopScreenTest, APurchaseStartedTwiceWhileItRunsIsSentOnce) {
  GiveCoins(600);
  Open();
  SelectShopItem& select = Select();
  select.SetSelectItemData(101, 300, 1, 0, 0);
  flow.Frames(30);
  flow.peer.server().ClearRequests();
  int done = 0;
  select.UserByItem([&done] { ++done; });
  // Started before the first has finished. The second call is dropped whole: its callback does not
  // run either, so the count ends at 1.
  select.UserByItem([&done] { ++done; });
  EXPECT_TRUE(select.Purchasing());
  select.OnClickConfirmButton();
  // Waits for the callback and for the end of the purchase, since the checks below need both to be
  // over.
  ASSERT_TRUE(flow.Until([&] { return done > 0 && !select.Purchasing(); }));
  // Gives a second request, or a dialog from the confirm button, time to appear before their
  // absence is checked.
  flow.Frames(30);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(Sent("set_user_buy_item.php").size(), 1u);
  // Paid once: 600 - 300 = 300.
  EXPECT_EQ(flow.peer.server().FindAccount(flow.user().UserId)->coin, 300);
  EXPECT_TRUE(flow.FrontDialog().empty()) << "the confirm button does nothing while a purchase runs";
}

// The rooms' list offers the camera: its live picture stands over the room in the shop, a
// save keeps it as the companion's room (room 0), and the home shows it after the shop.
TEST_F(ShopScreenTest, TheCameraAsTheRoomShowsInTheShopIsSavedAndFollowsToTheHome) {
  SyntheticCameraPlugin::Options still;
  still.paced = false;
  // Installed before the shop opens, so the screen finds the synthetic camera and the test needs
  // no device.
  CameraBridge::Of(flow.engine()).SetPort(std::make_unique<SyntheticCameraPlugin>(still));
  Open();
  ARMode& ar = Find<ARMode>();
  Scene& scene = flow.engine().scenes().active();
  // Two separate views share the camera's picture, number 1 in the shop and number 0 at home. Both
  // start hidden, so they are looked up among the inactive objects too.
  GameObject* shopView = scene.Find("CameraView1", Inactive::Include);
  GameObject* homeView = scene.Find("CameraView0", Inactive::Include);
  ASSERT_TRUE(shopView && homeView);
  EXPECT_FALSE(shopView->activeSelf()) << "hidden until the camera is chosen";
  flow.Tap("ShopCategoryBackground");
  // The button stands in the rooms' list, which has to be fully open before it can be tapped.
  ASSERT_TRUE(flow.Until([&] { return Find<ItemListOpenAndClose>().listState == ItemListOpenAndClose::ListState::open; }));
  flow.Tap("ARButton");
  ASSERT_TRUE(flow.Until([&] { return ar.ARModePlay(); }));
  EXPECT_TRUE(shopView->activeSelf());
  EXPECT_FALSE(homeView->activeSelf());
  EXPECT_FALSE(flow.Find("ARButton")->GetComponent<Button>()->interactable()) << "not while the camera runs";
  // This flag holds the choice being tried on; the one the companion keeps is in mainAR_ON,
  // checked after the save.
  EXPECT_TRUE(flow.user().mainAR_Select);

  // The camera costs nothing, so confirm saves directly and no purchase dialog comes between.
  Select().OnClickConfirmButton();
  ASSERT_TRUE(flow.Until([&] { return flow.ShowsInFront("ClothesChangeDialog"); }));
  ASSERT_TRUE(flow.Until([&] { return !Sent("set_user_character.php").empty(); }));
  ASSERT_TRUE(flow.Until([&] { return Status().character_background == 0; }));
  // Indexed by id minus one, so entry 0 is character 1.
  EXPECT_TRUE(flow.user().mainAR_ON.at(0)) << "the camera is the companion's saved room";
  flow.Tap("ClothesChangeClose");
  // The dialog must be gone before the back button is tapped, as it stands in front of the screen.
  ASSERT_TRUE(flow.Until([&] { return !flow.ShowsInFront("ClothesChangeDialog"); }));
  flow.Tap("NavigationBarBack");
  ASSERT_TRUE(flow.MenuShown("HomeMenu"));
  ASSERT_TRUE(flow.Until([&] { return homeView->activeSelf(); })) << "the home's own view takes the picture";
  EXPECT_FALSE(shopView->activeSelf());
}

}  // namespace
}  // namespace nk
