// The notice screen of the home scene as the app builds it, against the local server's sample
// notices and presents: the tabs, the lists and their marks, the voice, an unread notice read
// in its dialog, a present's detail, receiving one and all with the header counting up.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "foundation/status/UserStatusManager.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/NullAudioDevice.h"
#include "platform/canvas/Text.h"
#include "platform/webview/WebView.h"
#include "tests/support/AppFlow.h"
#include "tests/support/DialogSteps.h"
#include "title_home/notice/NoticeDialog.h"
#include "title_home/notice/NoticeItemControl.h"
#include "title_home/notice/NoticeMenu.h"
#include "title_home/notice/PresentDialog.h"
#include "title_home/notice/PresentReceipt.h"
#include "ui/dialog/OKDialog.h"
#include "ui/dialog/UIDialogManager.h"
#include "ui/menu/MenuManager.h"

namespace nk {
namespace {

using testing::AppFlow;

// Enters the home scene once per test and leaves opening the notice screen to Open, so a test can
// visit it again. The helpers read the screen's rows, the sounds started on the null audio device
// and the requests the local server received.
class NoticeScreenTest : public ::testing::Test {
 protected:
  NoticeScreenTest() {
    flow.EnterHome();
    // The companion decides the voice clip (vo_03_2011) and which entry of the intimacy list
    // grows, so the tests fix it at 3.
    UserStatusManager::Of(flow.engine()).character_id = 3;
  }

  NoticeMenu& Open() {
    // Cleared before the tap, so Played counts just the sounds of this visit, the greeting voice
    // included.
    Device().ClearStarts();
    flow.Tap("RightDrawerItem0");
    EXPECT_TRUE(flow.MenuShown("NoticeMenu"));
    NoticeMenu& menu = *flow.engine().scenes().active().FindObjectOfType<NoticeMenu>();
    // The menu is shown before the server's reply has filled it. Tests index the rows straight
    // away, so the wait belongs here.
    EXPECT_TRUE(flow.Until([&] { return !menu.presentInfo->rows().empty(); })) << "the reply's rows";
    return menu;
  }
  // The reference cast throws if the engine runs on another device, rather than giving a null to
  // trip over later.
  NullAudioDevice& Device() { return dynamic_cast<NullAudioDevice&>(AudioSystem::Of(flow.engine()).device()); }
  int Played(const std::string& clip) {
    const auto& starts = Device().starts();
    return static_cast<int>(std::count_if(starts.begin(), starts.end(), [&](const AudioStart& s) { return s.clip == clip; }));
  }
  NoticeItemControl& Row(const std::vector<Ref<GameObject>>& rows, std::size_t i) {
    // A row index out of range throws from at(), but a row without a NoticeItemControl would be a
    // null dereference.
    return *rows.at(i)->GetComponent<NoticeItemControl>();
  }
  // The present tab's row of the present with this id, or none.
  NoticeItemControl* PresentRow(NoticeMenu& menu, int id) {
    // Works on the present tab alone: present() is dereferenced for each row, and a notice's row
    // need not have one.
    for (const Ref<GameObject>& row : menu.presentInfo->rows())
      if (auto* item = row->GetComponent<NoticeItemControl>(); item->present()->ID == id) return item;
    return nullptr;
  }
  std::string TextOf(const Ref<Text>& text) { return text ? text->text() : "(none)"; }
  // Taps the row's button as a finger would.
  void TapRow(NoticeItemControl& row) {
    // Invokes the listeners directly, with no pointer event: it does not show that the row can be
    // reached on screen. The frame after it lets the click's effects run.
    row.button->onClick.Invoke();
    flow.Frames(1);
  }
  int Sent(const std::string& endpoint) {
    int n = 0;
    // Counts since the last ClearRequests, so a test clears first when it expects an exact number.
    for (const auto& [name, body] : flow.Requests()) n += name == endpoint;
    return n;
  }
  bool Active(const Ref<GameObject>& object) { return object && object->activeSelf(); }

  AppFlow flow{AppFlow::Content::Nothing};
};

TEST_F(NoticeScreenTest, TheTabsListsAndMarks) {
  NoticeMenu& menu = Open();
  EXPECT_EQ(menu._noticeMenu, NoticeMenu::MENU_ID_HOLD);
  EXPECT_EQ(menu.holdingInfo->rows().size(), 3u);
  EXPECT_EQ(menu.othersInfo->rows().size(), 4u);
  EXPECT_EQ(menu.presentInfo->rows().size(), 5u);
  EXPECT_EQ(Played("vo_03_2011"), 1) << "the companion says that presents came";
  EXPECT_TRUE(Active(menu.holdingInfo->newIcon)) << "unread notices";
  EXPECT_TRUE(Active(menu._newPresentIcon));
  EXPECT_TRUE(Active(menu._holdMenu));
  EXPECT_FALSE(Active(menu._othersMenu));
  // The receive button belongs to the present tab, and the screen opens on the hold tab.
  EXPECT_FALSE(menu._receiveBtn->gameObject().activeSelf());

  // A starting count to compare with, since opening the screen may already have played this sound.
  const int tabSounds = Played("SE_010");
  flow.Tap("NoticeTabHold");
  EXPECT_EQ(Played("SE_010"), tabSounds) << "the chosen tab again does nothing";
  flow.Tap("NoticeTabOthers");
  EXPECT_EQ(Played("SE_010"), tabSounds + 1);
  EXPECT_EQ(menu._noticeMenu, NoticeMenu::MENU_ID_OTHERS);
  EXPECT_TRUE(Active(menu._othersMenu));
  EXPECT_FALSE(Active(menu._holdMenu));
  flow.Tap("NoticeTabPresent");
  EXPECT_EQ(menu._noticeMenu, NoticeMenu::MENU_ID_PRESENT);
  EXPECT_TRUE(menu._receiveBtn->gameObject().activeSelf());
  EXPECT_TRUE(menu._receiveBtn->interactable());

  // Rows show their dates: a notice its start, a present the end of its period.
  const NoticeItemControl& first = Row(menu.holdingInfo->rows(), 0);
  EXPECT_EQ(TextOf(first.titleText), "ぬくりんへようこそ！はじめてガイド");
  EXPECT_EQ(TextOf(first.dateText), NoticeItemControl::DateText(first.notice()->GetInfoDate()));
  for (const Ref<GameObject>& row : menu.presentInfo->rows()) {
    const NoticeItemControl& item = *row->GetComponent<NoticeItemControl>();
    const std::string date = TextOf(item.dateText);
    // The two checks together leave two cases: a present with an end shows a date ending in "まで",
    // one without an end shows an empty text.
    EXPECT_EQ(item.present()->ActiveEnd.has_value(), date.ends_with("まで")) << date;
    EXPECT_EQ(item.present()->ActiveEnd.has_value(), !date.empty()) << date;
  }
}

TEST_F(NoticeScreenTest, AnUnreadNoticeIsMarkedAtOnceAndOpensOnceTheServerMarkedIt) {
  NoticeMenu& menu = Open();
  // Leaves the marking request as the first in the list, which the front() check below relies on.
  flow.peer.server().ClearRequests();
  const auto& rows = menu.holdingInfo->rows();
  NoticeItemControl& welcome = Row(rows, 0);
  const int id = welcome.notice()->GetId();
  ASSERT_TRUE(welcome._newBedge->activeSelf());
  TapRow(welcome);
  // TapRow steps a single frame, so the badge and the flag change without waiting for the server's
  // answer; the dialog does wait for it.
  EXPECT_FALSE(welcome._newBedge->activeSelf()) << "the badge goes at once";
  EXPECT_TRUE(welcome.notice()->GetReceiveFlg());
  EXPECT_TRUE(menu._holdingList[0]->GetReceiveFlg()) << "the list shares the notice";
  ASSERT_TRUE(flow.ShowsInFront("NoticeDialog")) << "opened once the server marked it";
  ASSERT_EQ(Sent("set_user_notice.php"), 1);
  // The body must hold the notice's id and nothing else, because the whole object is compared.
  EXPECT_EQ(flow.Requests().front().second, (nlohmann::json{{"notice_id", id}}));

  auto* dialog = dynamic_cast<NoticeDialog*>(UIDialogManager::InScene(flow.engine())->FindDialog("NoticeDialog"));
  EXPECT_EQ(TextOf(dialog->titleText), welcome.notice()->GetTitle());
  // The web view is made some time after the dialog shows, so the wait tests for null before it
  // asks for the state.
  ASSERT_TRUE(flow.Until([&] { return dialog->view() && dialog->view()->state() == WebViewState::Shown; }));
  EXPECT_EQ(dialog->view()->url(), flow.peer.server().ApiRoot() + "/notice.php?id=" + std::to_string(id));
  ASSERT_TRUE(flow.Until([&] { return dialog->view()->alpha() == 1; })) << "the page fades in";
  EXPECT_EQ(dialog->view()->backButton(), WebBackButton::Hidden);
  flow.Tap("NoticeDialogClose");
  ASSERT_TRUE(testing::StepUntilDialogsIdle(flow.engine()));
  // The dialog object itself stays registered for the next opening; what it instantiated for this
  // one is gone after closing.
  EXPECT_EQ(dialog->instantiateObj, nullptr);

  // Read now: it opens without a request. The list's mark goes with its last unread notice.
  TapRow(welcome);
  ASSERT_TRUE(flow.ShowsInFront("NoticeDialog"));
  // Still the one request from the first opening: ClearRequests was not called in between.
  EXPECT_EQ(Sent("set_user_notice.php"), 1);
  flow.Tap("NoticeDialogClose");
  ASSERT_TRUE(testing::StepUntilDialogsIdle(flow.engine()));
  // One of the three notices is read and two are not, so the tab keeps its mark until the loop has
  // opened rows 1 and 2.
  EXPECT_TRUE(menu.holdingInfo->newIcon->activeSelf());
  for (std::size_t i = 1; i < rows.size(); ++i) {
    TapRow(Row(rows, i));
    ASSERT_TRUE(flow.ShowsInFront("NoticeDialog"));
    flow.Tap("NoticeDialogClose");
    // Each dialog must have closed fully before the next row is tapped, or ShowsInFront could be
    // met by the one on its way out.
    ASSERT_TRUE(testing::StepUntilDialogsIdle(flow.engine()));
  }
  EXPECT_FALSE(menu.holdingInfo->newIcon->activeSelf());

  // The next visit shows what the server keeps.
  flow.Tap("NavigationBarBack");
  ASSERT_TRUE(flow.MenuShown("HomeMenu"));
  NoticeMenu& again = Open();
  EXPECT_TRUE(again._holdingList[0]->GetReceiveFlg());
  // Reading the hold tab's notices must leave those of the other tab unread on the server.
  EXPECT_FALSE(again._othersList[0]->GetReceiveFlg());
}

TEST_F(NoticeScreenTest, APresentsDetailShowsWhatItGives) {
  NoticeMenu& menu = Open();
  flow.Tap("NoticeTabPresent");
  NoticeItemControl* coins = PresentRow(menu, 1);
  ASSERT_NE(coins, nullptr);
  TapRow(*coins);
  ASSERT_TRUE(flow.ShowsInFront("PresentDialog"));
  auto* dialog = dynamic_cast<PresentDialog*>(UIDialogManager::InScene(flow.engine())->FindDialog("PresentDialog"));
  EXPECT_EQ(dialog->itemType(), Constants::PresentType::Coin);
  EXPECT_EQ(TextOf(dialog->titleText), "ようこそプレゼント");
  EXPECT_EQ(TextOf(dialog->bodyText), "コイン");
  EXPECT_EQ(TextOf(dialog->valueText), "300");
  EXPECT_EQ(dialog->itemImage->sprite(), dialog->iconCoin);
  EXPECT_FALSE(TextOf(dialog->messageText).empty()) << "the operator's message";
  EXPECT_TRUE(dialog->receiveButton->interactable());
  // Compares pointers, not contents: a change made through the dialog is seen by the row without
  // copying it back.
  EXPECT_EQ(coins->present(), dialog->present()) << "the row and the dialog share the present";
  flow.Tap("PresentDialogClose");
  ASSERT_TRUE(testing::StepUntilDialogsIdle(flow.engine()));
}

// The detail's type table: what each kind of present shows as its body, its value and its
// picture (a story flag and an unknown kind keep the picture they had).
TEST_F(NoticeScreenTest, TheDetailShowsEachKindOfPresent) {
  // The notice screen must be there, though its rows are not used: the presents below are made by
  // hand.
  Open();
  using Constants::PresentType;
  UIDialogManager& dialogs = *UIDialogManager::InScene(flow.engine());
  auto* dialog = dynamic_cast<PresentDialog*>(dialogs.FindDialog("PresentDialog"));
  struct Case {
    PresentType type;
    int value;
    std::string body, shown;
    SpritePtr icon;
  };
  // The order matters, because the same dialog object shows every case. The story flag and the
  // unknown type 9 come after Coin, and so keep iconCoin as the picture left from before. Moving
  // them would change the icon they must expect.
  const std::vector<Case> cases = {
      {PresentType::Exp, 120, "経験値", "120", dialog->iconExp},
      {PresentType::Intimacy, 50, "親密度", "50", dialog->iconIntimacy},
      {PresentType::IntimacyAll, 30, "みんなとの親密度", "30", dialog->iconIntimacyAll},
      {PresentType::Coin, 300, "コイン", "300", dialog->iconCoin},
      {PresentType::ScenarioFlag, 100101, "ストーリー", "100101", dialog->iconCoin},
      {static_cast<PresentType>(9), 7, "", "", dialog->iconCoin},
      {PresentType::Costume, 904, "湯上がりタオル", "x1", nullptr},
  };
  for (const Case& c : cases) {
    auto present = std::make_shared<PresentContents>();
    present->ID = 1;
    present->Title = "t";
    present->ItemType = c.type;
    present->ItemValue = c.value;
    // Opened without a row, which the dialog must accept: no list entry stands behind these
    // presents.
    dialogs.Open<PresentDialog>({.row = nullptr, .present = present});
    ASSERT_TRUE(flow.ShowsInFront("PresentDialog")) << static_cast<int>(c.type);
    EXPECT_EQ(TextOf(dialog->valueText), c.shown) << static_cast<int>(c.type);
    if (c.type == PresentType::Costume) {
      // A costume's name and picture arrive later than the dialog, so both are waited for, while
      // the other kinds are checked at once.
      ASSERT_TRUE(flow.Until([&] { return TextOf(dialog->bodyText) == c.body; })) << "the shop's name";
      // The coin picture of the earlier cases may still be there while the new one loads, so a
      // sprite that is merely not null proves nothing.
      ASSERT_TRUE(flow.Until([&] { return dialog->itemImage->sprite() && dialog->itemImage->sprite() != dialog->iconCoin; }));
      EXPECT_EQ(dialog->itemImage->sprite()->name, "itemicon_00060201") << "the shop's picture from the catalog";
    } else {
      EXPECT_EQ(TextOf(dialog->bodyText), c.body) << static_cast<int>(c.type);
      EXPECT_EQ(dialog->itemImage->sprite(), c.icon) << static_cast<int>(c.type);
    }
    flow.Tap("PresentDialogClose");
    ASSERT_TRUE(testing::StepUntilDialogsIdle(flow.engine()));
  }
}

TEST_F(NoticeScreenTest, ReceivingOnePresentCountsUpOnlyHigherTotals) {
  NoticeMenu& menu = Open();
  UserStatusManager& status = UserStatusManager::Of(flow.engine());
  // The present gives 300 coins, and the status is set by the total in the reply. A total below
  // 500 must not pull the shown number down.
  status.coin = 500;  // more than the reply will hold: no count-up
  flow.Tap("NoticeTabPresent");
  NoticeItemControl* coins = PresentRow(menu, 1);
  ASSERT_NE(coins, nullptr);
  TapRow(*coins);
  ASSERT_TRUE(flow.ShowsInFront("PresentDialog"));
  flow.Tap("PresentDialogReceive");
  ASSERT_TRUE(flow.ShowsInFront("OKDialog")) << "the receipt once the detail closed";
  // The detail has to be gone before the receipt comes: the two are not stacked.
  EXPECT_EQ(flow.Find("PresentDialog"), nullptr);
  EXPECT_TRUE(coins->present()->ReceiveFlg);
  EXPECT_FALSE(coins->_newBedge->activeSelf());
  EXPECT_EQ(coins->background->color(), coins->greyColor);
  // Gives a wrongly started count-up the time to change the number before it is checked.
  flow.Frames(60);
  EXPECT_EQ(status.coin, 500) << "a total not above the status counts up nothing";
  flow.Tap("OKDialogOK");
  ASSERT_TRUE(testing::StepUntilDialogsIdle(flow.engine()));

  // A second receive of the same present is the server's to refuse.
  TapRow(*coins);
  ASSERT_TRUE(flow.ShowsInFront("PresentDialog"));
  // The button stays usable for a present already received, so the request is sent and the refusal
  // comes back as an error dialog.
  EXPECT_TRUE(dynamic_cast<PresentDialog*>(UIDialogManager::InScene(flow.engine())->FindDialog("PresentDialog"))
                  ->receiveButton->interactable());
  flow.Tap("PresentDialogReceive");
  EXPECT_TRUE(flow.ShowsInFront("NetworkErrorDialog")) << "20050001 goes to the central handling";
}

TEST_F(NoticeScreenTest, ReceiveAllMarksEveryRowAndCountsUpTheCompanionsGain) {
  NoticeMenu& menu = Open();
  UserStatusManager& status = UserStatusManager::Of(flow.engine());
  // Everything starts at zero so that each total in the reply is higher and is counted up: 300
  // coins, 120 experience, 30 intimacy.
  status.exp = 0;
  status.coin = 0;
  status.character_intimacy = 0;
  status.intimacy = {0, 0, 0, 0, 0};
  flow.Tap("NoticeTabPresent");
  // Collected before the tap, because receiving sets ReceiveFlg on these same presents and the
  // list would then come out empty.
  std::vector<std::string> waiting;
  for (const auto& present : menu.presentInfo->list())
    if (!present->ReceiveFlg) waiting.push_back(present->Title);
  ASSERT_FALSE(waiting.empty());
  EXPECT_TRUE(menu._receiveBtn->interactable()) << "presents wait";
  flow.Tap("NoticeReceiveAll");
  // Checked before any wait for the receipt, so the mark must go on the tap and not on the reply.
  EXPECT_FALSE(menu._newPresentIcon->activeSelf()) << "the mark goes at once";
  ASSERT_TRUE(flow.ShowsInFront("OKDialog"));
  // The receipt lists what arrived.
  const std::string receipt =
      dynamic_cast<OKDialog*>(UIDialogManager::InScene(flow.engine())->FindDialog("OKDialog"))->message->text();
  // Looks for the first title only, since a long receipt cuts its list short and later titles may
  // be missing from it.
  EXPECT_NE(receipt.find("・" + waiting[0]), std::string::npos) << receipt;
  for (const Ref<GameObject>& row : menu.presentInfo->rows()) {
    const NoticeItemControl& item = *row->GetComponent<NoticeItemControl>();
    EXPECT_TRUE(item.present()->ReceiveFlg);
    EXPECT_FALSE(item._newBedge->activeSelf());
  }
  // The numbers climb over several frames, so the test waits for the final values of all three
  // instead of reading them once.
  ASSERT_TRUE(flow.Until([&] { return status.coin == 300 && status.exp == 120 && status.character_intimacy == 30; }))
      << "coin " << status.coin << " exp " << status.exp << " intimacy " << status.character_intimacy;
  // Companion 3 is entry 2 of the list, counted from 0. The other four stay at 0 although one of
  // the presents may be for everyone.
  EXPECT_EQ(status.intimacy, (std::vector<int>{0, 0, 30, 0, 0})) << "only the companion's gain is counted up";
  EXPECT_FALSE(menu._newPresentIcon->activeSelf());
  EXPECT_FALSE(menu._receiveBtn->interactable()) << "nothing is left to receive";
  // The experience reaches user level 3, which releases shop items over the message.
  ASSERT_TRUE(flow.Until([&] { return flow.ShowsInFront("ShopReleaseDialog"); }));
  // The release dialog lies over the receipt, so it is closed first; the receipt must then be in
  // front again for its own button to be tapped.
  flow.Tap("ShopReleaseClose");
  ASSERT_TRUE(flow.Until([&] { return flow.ShowsInFront("OKDialog"); }));
  flow.Tap("OKDialogOK");
  ASSERT_TRUE(testing::StepUntilDialogsIdle(flow.engine()));
  flow.peer.server().ClearRequests();
  flow.Tap("NoticeReceiveAll");
  // Thirty frames leave time for a request to go out, so the count of 0 is not merely an early
  // look.
  flow.Frames(30);
  EXPECT_EQ(Sent("set_receive_present_all.php"), 0) << "pressed again, it receives nothing";
}

// The first line of the table's text is kept and its second line gives way to the names. Without
// names the text is returned unchanged, both lines included.
TEST(PresentReceipt, ListsTheFirstFewNamesThenHowManyMore) {
  const std::string text = "プレゼントを受け取りました。\nきせかえやステータスを確認してみてね。";
  EXPECT_EQ(PresentReceiptMessage(text, {}), text) << "one present: the table's text";
  EXPECT_EQ(PresentReceiptMessage(text, {"コイン100枚", "ゆかた"}), "プレゼントを受け取りました。\n・コイン100枚\n・ゆかた");
  // Six names are more than the list takes: four are shown and the last line counts the rest, 6 -
  // 4 = 2.
  EXPECT_EQ(PresentReceiptMessage(text, {"a", "b", "c", "d", "e", "f"}),
            "プレゼントを受け取りました。\n・a\n・b\n・c\n・d\nほか2件");
}

}  // namespace
}  // namespace nk
