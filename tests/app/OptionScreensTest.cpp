// The option, support and buy-history screens of the home scene as the app builds them,
// against the local server: the take-over from the options, the support pages, the buy
// history's rows and the back buttons.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/master/Localize.h"
#include "foundation/sound/SoundManager.h"
#include "platform/canvas/Text.h"
#include "shop/BuyHistoryMenuManager.h"
#include "tests/support/AppFlow.h"
#include "tests/support/DialogSteps.h"
#include "title_home/terms/TermsDialog.h"
#include "ui/dialog/ConfirmDialog.h"
#include "ui/dialog/OKDialog.h"
#include "ui/dialog/UIDialogManager.h"
#include "ui/menu/MenuManager.h"
#include "ui/scene/SceneTransition.h"

namespace nk {
namespace {

using testing::AppFlow;
using Json = nlohmann::json;

// gtest builds a new fixture for each test, so each starts at home with its own AppFlow. A failed
// ASSERT_ in a helper ends only that helper; the test body runs on with the failure recorded.
class OptionScreensTest : public ::testing::Test {
 protected:
  OptionScreensTest() {
    flow.EnterHome();
  }
  void OpenOptions() {
    flow.Tap("RightDrawerItem2");
    ASSERT_TRUE(flow.MenuShown("OptionMenu"));
  }
  // A missing object, or one without a Text, gives "(none)", so a comparison fails with a readable
  // value instead of a crash.
  std::string TextOf(GameObject* object) {
    Text* text = object ? object->GetComponent<Text>() : nullptr;
    return text ? text->text() : "(none)";
  }
  // Expected wording is looked up by key, so a test does not break when a translation changes.
  std::string Key(const char* key) { return Localize::TextOf(flow.engine(), key); }
  void EnterMember(const std::string& email, const std::string& password) {
    ASSERT_TRUE(flow.ShowsInFront("TakeOverInputDialog"));
    flow.TypeInto("TakeOverInputDialogEmail", email);
    flow.TypeInto("TakeOverInputDialogPassword", password);
    flow.Tap("TakeOverInputDialogOK");
  }
  // Title first, then message. Call it only once the OKDialog is known to be open, since the
  // dialog found is used without a null check.
  std::pair<std::string, std::string> OkTexts() {
    auto* ok = dynamic_cast<OKDialog*>(UIDialogManager::InScene(flow.engine())->FindDialog("OKDialog"));
    return {ok->title->text(), ok->message->text()};
  }
  // Counts over what flow.Requests() holds, so clear the requests first to count a single step's
  // posts.
  int Sent(const std::string& endpoint) {
    int n = 0;
    for (const auto& [name, body] : flow.Requests()) n += name == endpoint;
    return n;
  }

  AppFlow flow{AppFlow::Content::Nothing};
};

// Back follows a fixed parent for each screen, not the order of visits: the last tap comes just
// after SettingMenu was shown, yet it leads from the options to HomeMenu.
TEST_F(OptionScreensTest, BackButtonsLeadToFixedScreens) {
  OpenOptions();
  flow.Tap("OptionSupport");
  ASSERT_TRUE(flow.MenuShown("SupportMenu"));
  EXPECT_EQ(TextOf(flow.Find("NavigationBarTitle")), "サポート");
  flow.Tap("SupportBuyHistory");
  ASSERT_TRUE(flow.MenuShown("BuyHistoryMenu"));
  flow.Tap("NavigationBarBack");
  ASSERT_TRUE(flow.MenuShown("SupportMenu"));
  flow.Tap("NavigationBarBack");
  ASSERT_TRUE(flow.MenuShown("OptionMenu"));
  flow.Tap("OptionLinks");
  ASSERT_TRUE(flow.MenuShown("LinkMenu"));
  EXPECT_EQ(TextOf(flow.Find("NavigationBarTitle")), "関連リンク");
  flow.Tap("NavigationBarBack");
  ASSERT_TRUE(flow.MenuShown("OptionMenu"));
  flow.Tap("OptionSettings");
  ASSERT_TRUE(flow.MenuShown("SettingMenu"));
  flow.Tap("NavigationBarBack");
  ASSERT_TRUE(flow.MenuShown("OptionMenu")) << "the settings save and return to the options";
  flow.Tap("NavigationBarBack");
  EXPECT_TRUE(flow.MenuShown("HomeMenu"));
}

TEST_F(OptionScreensTest, TheSupportPagesOpenInThePageDialog) {
  OpenOptions();
  flow.Tap("OptionSupport");
  ASSERT_TRUE(flow.MenuShown("SupportMenu"));
  struct Case {
    const char* button;
    const char* titleKey;
    bool html;
  };
  // The title keys are compared letter for letter with what the dialog was given, so
  // "pryvacy_policy" has to stay spelled as the app spells it.
  for (const Case c : {Case{"SupportRules", "terms_of_service", false}, Case{"SupportPolicy", "pryvacy_policy", false},
                       Case{"SupportRights", "rights_notion", true}, Case{"SupportCredit", "credit", true}}) {
    flow.Tap(c.button);
    ASSERT_TRUE(flow.ShowsInFront("TermsDialog")) << c.button;
    auto* page = dynamic_cast<TermsDialog*>(UIDialogManager::InScene(flow.engine())->FindDialog("TermsDialog"));
    // The arguments are stored under their field names as std::any. A key that is missing or a
    // value of another type throws, which also fails the test.
    const ParamDict& args = *page->initializeParameter;
    const std::string url = std::any_cast<std::string>(args.at(std::string(ArgKey(&TermsDialog::Args::url))));
    EXPECT_EQ(std::any_cast<std::string>(args.at(std::string(ArgKey(&TermsDialog::Args::key)))), c.titleKey);
    EXPECT_EQ(std::any_cast<bool>(args.at(std::string(ArgKey(&TermsDialog::Args::ishtml)))), c.html) << c.button;
    if (c.html) EXPECT_NE(url.find("<"), std::string::npos) << "the HTML text itself";
    if (std::string(c.button) == "SupportRules") EXPECT_EQ(url, flow.peer.server().ApiRoot() + "/rule.html");
    flow.Tap("TermsDialogClose");
    // The closing dialog has to be gone before the next pass, or its ShowsInFront could be met by
    // the page just closed.
    ASSERT_TRUE(testing::StepUntilDialogsIdle(flow.engine()));
  }
}

TEST_F(OptionScreensTest, AMemberWithoutAnAccountElsewhereGetsTheMessageOnly) {
  flow.peer.server().AddMember("yuzu@mail.jp", "veltra-pass");
  const std::string ownId = flow.user().UserId;
  OpenOptions();
  // Dropped here so that the count of registrations below covers the take-over alone.
  flow.peer.server().ClearRequests();
  flow.Tap("OptionTakeOver");
  EnterMember("yuzu@mail.jp", "veltra-pass");
  ASSERT_TRUE(flow.ShowsInFront("OKDialog"));
  EXPECT_EQ(OkTexts(), std::make_pair(Key("take_over"), Key("take_over_registration_complete")));
  EXPECT_EQ(Sent("user_registration.php"), 0) << "nothing is registered";
  flow.Tap("OKDialogOK");
  ASSERT_TRUE(testing::StepUntilDialogsIdle(flow.engine()));
  EXPECT_EQ(flow.user().UserId, ownId);
  EXPECT_EQ(flow.engine().scenes().active().name(), "Home");
}

TEST_F(OptionScreensTest, TakingOverAnotherAccountRegistersWithTheSavedPasswordAndGoesToTheTitle) {
  // The member's log-in belongs to an account of another phone.
  const std::string ownId = flow.user().UserId;
  const std::string ownPassword = flow.user().Password;
  const std::string ownToken = flow.user().AccessToken;
  // Signing in replaces the account in flow.user(), which is why the phone's own id, password and
  // token were copied first.
  flow.SignIn();
  const std::string otherId = flow.user().UserId;
  flow.peer.server().AddMember("mio@mail.jp", "veltra-pass");
  // Posted with the other account's token, so the member's log-in is tied to that account and not
  // to this phone's.
  flow.PostAndWait("user_migration.php", {{"email", "mio@mail.jp"}, {"veltra_password", "veltra-pass"},
                                          {"token", flow.user().AccessToken}});
  // All three values go back together, so the take-over below starts from this phone's own
  // account.
  flow.user().UserId = ownId;
  flow.user().Password = ownPassword;
  flow.user().AccessToken = ownToken;

  OpenOptions();
  SoundManager::InScene(flow.engine())->PlayBgm("MERLO_M01");
  flow.peer.server().ClearRequests();
  flow.Tap("OptionTakeOver");
  EnterMember("mio@mail.jp", "veltra-pass");
  // The confirmation comes up here because the log-in leads to another account; the member in the
  // test above goes straight to the OKDialog.
  ASSERT_TRUE(flow.ShowsInFront("ConfirmImportantDialog"));
  flow.Tap("ConfirmImportantDialogYes");
  ASSERT_TRUE(flow.ShowsInFront("OKDialog"));
  EXPECT_EQ(OkTexts(), std::make_pair(Key("take_over"), Key("take_over_complete_title")));
  // Fatal on purpose: without a registration the Json below would stay null, and value() throws on
  // null.
  ASSERT_EQ(Sent("user_registration.php"), 1);
  Json registration;
  for (const auto& [name, body] : flow.Requests())
    if (name == "user_registration.php") registration = body;
  EXPECT_EQ(registration.value("password", ""), ownPassword) << "the password already on this phone";
  EXPECT_FALSE(registration.value("migration_token", "").empty());
  // The new registration is identified by its migration token and carries no session token.
  EXPECT_FALSE(registration.contains("token"));
  EXPECT_EQ(flow.user().UserId, otherId) << "the other phone's account is this phone's now";

  flow.Tap("OKDialogOK");
  // Read straight after the tap, before the wait for the title runs the scene change on.
  EXPECT_TRUE(SoundManager::InScene(flow.engine())->isFadeOn()) << "the music fades out";
  EXPECT_TRUE(flow.SceneShown("Title"));
}

// The last argument of AddPurchase sets the age, smaller being newer: 30, 2 and 10 were added in
// that order, so the rows come as 2, 10, 30 with the prices 120, 150, 300. The order of adding
// would give 300, 120, 150.
TEST_F(OptionScreensTest, TheBuyHistoryListsThePurchasesNewestFirst) {
  flow.peer.server().AddPurchase(flow.user().UserId, 101, 300, 30);
  flow.peer.server().AddPurchase(flow.user().UserId, 120, 120, 2);
  flow.peer.server().AddPurchase(flow.user().UserId, 904, 150, 10);
  OpenOptions();
  flow.Tap("OptionSupport");
  ASSERT_TRUE(flow.MenuShown("SupportMenu"));
  flow.Tap("SupportBuyHistory");
  ASSERT_TRUE(flow.MenuShown("BuyHistoryMenu"));
  auto* menu = flow.engine().scenes().active().FindObjectOfType<BuyHistoryMenuManager>();
  // The menu can be shown before its rows exist, so wait for all three before reading them.
  ASSERT_TRUE(flow.Until([&] { return menu->_buyItemBoxList.size() == 3; }));
  std::vector<std::string> names, prices;
  for (const Ref<GameObject>& row : menu->_buyItemBoxList) {
    names.push_back(TextOf(row->Find("ItemName")));
    prices.push_back(TextOf(row->Find("Price")));
  }
  EXPECT_EQ(names, (std::vector<std::string>{"まるめがね（ゴールド）", "湯上がりタオル", "ゆかた（あさがお）"}));
  EXPECT_EQ(prices, (std::vector<std::string>{"120", "150", "300"}));
  // Only the shape of the date is checked, its length and the first slash, not the day itself.
  const std::string date = TextOf(menu->_buyItemBoxList[0]->Find("BuyDate"));
  EXPECT_EQ(date.size(), std::string("2026/01/01 00:00:00").size()) << date;
  EXPECT_EQ(date[4], '/');
  EXPECT_FALSE(menu->_emptyNote->activeSelf()) << "purchases: no note of none";
  flow.Tap("NavigationBarBack");
  ASSERT_TRUE(flow.MenuShown("SupportMenu"));
  EXPECT_TRUE(menu->_buyItemBoxList.empty()) << "the rows go when the screen hides";
}

TEST_F(OptionScreensTest, AnEmptyBuyHistorySaysNothingWasBoughtYet) {
  OpenOptions();
  flow.Tap("OptionSupport");
  ASSERT_TRUE(flow.MenuShown("SupportMenu"));
  flow.Tap("SupportBuyHistory");
  ASSERT_TRUE(flow.MenuShown("BuyHistoryMenu"));
  auto* menu = flow.engine().scenes().active().FindObjectOfType<BuyHistoryMenuManager>();
  ASSERT_TRUE(flow.Until([&] { return menu->_emptyNote->activeSelf(); })) << "once the reply has come";
  EXPECT_EQ(TextOf(flow.Find("BuyHistoryEmpty")), BuyHistoryMenuManager::kEmptyText);
  EXPECT_TRUE(menu->_buyItemBoxList.empty());
}

// Needs no app, as ReadBuyItems is static. Items 2 and 4 share the latest date and stay in reply
// order, then come 3 (February) and 1 (January). The row with the id "x" and the one dated
// "someday" are left out without spoiling the rest.
TEST(BuyHistoryMenuManager, PurchasesComeNewestFirstAndEqualDatesKeepTheirOrder) {
  const Json reply = Json::parse(R"({"item": [
    {"id": 1, "price": 10, "buy_date": "2020-01-02 10:00:00"},
    {"id": 2, "price": "20", "buy_date": "2020-03-01 09:00:00"},
    {"id": 3, "price": 30, "buy_date": "2020-02-10 08:00:00"},
    {"id": 4, "price": 40, "buy_date": "2020-03-01 09:00:00"},
    {"id": "x", "price": 1, "buy_date": "2020-03-01 09:00:00"},
    {"id": 6, "price": 1, "buy_date": "someday"}
  ]})");
  const auto items = BuyHistoryMenuManager::ReadBuyItems(reply);
  std::vector<int> ids;
  for (const auto& item : items) ids.push_back(item.GetID());
  EXPECT_EQ(ids, (std::vector<int>{2, 4, 3, 1}));
  // Item 2 has its price as the string "20", which is read as a number just like the plain ones.
  EXPECT_EQ(items[0].GetPrice(), 20);
  // The dashes of the server's date become slashes for display.
  EXPECT_EQ(items[0].GetBuyDate(), "2020/03/01 09:00:00");
  EXPECT_TRUE(BuyHistoryMenuManager::ReadBuyItems(Json::parse(R"({"item": []})")).empty());
  // A reply with no "item" at all counts as an empty history, not as an error.
  EXPECT_TRUE(BuyHistoryMenuManager::ReadBuyItems(Json::object()).empty());
}

}  // namespace
}  // namespace nk
