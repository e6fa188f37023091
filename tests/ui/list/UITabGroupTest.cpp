/*
 * Checks how a tab group moves from one selection to the next: which pages are shown, which
 * buttons can be pressed, how the labels are coloured and in what order the pages hear of it. The
 * fixture builds a button, a label and a page for each name, and its pages write into one shared
 * journal. A test selects by index or name, compares the journal with the expected hook order,
 * then checks the visible state. Clearing the journal between selections keeps each comparison to
 * one change.
 */
#include "ui/list/UITabGroup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/canvas/Text.h"
#include "platform/core/Log.h"
#include "tests/support/CanvasFixture.h"

namespace nk {
namespace {

// A page that writes down what it hears, and whether the last tab's page was still shown
// when it was activated.
class RecordingPage final : public UITabContent {
 public:
  std::vector<std::string>* journal = nullptr;
  GameObject* lastPage = nullptr;
  bool lastPageShownAtActivation = false;
  void OnContentActive() override {
    journal->push_back("on " + gameObject().name());
    // Sampled inside the hook, because once SetTabIndex has returned the later pages are hidden
    // and the order can no longer be seen.
    lastPageShownAtActivation = lastPage && lastPage->activeSelf();
  }
  void OnContentDeactive() override { journal->push_back("off " + gameObject().name()); }
};

const Color kEnabled{0.2f, 0.2f, 0.2f};
const Color kSelected{1, 0.5f, 0};

struct TabFixture {
  Engine engine;
  RectTransform& canvas = test::MakeCanvas(engine);
  UITabGroup& group = canvas.gameObject().AddComponent<UITabGroup>();
  std::vector<std::string> journal;
  std::vector<RecordingPage*> pages;
  std::vector<Text*> labels;

  explicit TabFixture(const std::vector<std::string>& names) {
    // The two names speak of the button, not the tab: a selected tab has its button disabled, so
    // the "disable" colour is the one for the selected label.
    group.enableButtonTextColor = kEnabled;
    group.disableButtonTextColor = kSelected;
    for (std::size_t i = 0; i < names.size(); ++i) {
      const float x = -300.0f + 300.0f * static_cast<float>(i);
      Image& button = test::MakeImage(canvas.gameObject(), "Tab" + std::to_string(i), {x, 800}, {280, 120});
      Text& label = test::MakeRect(button.gameObject(), "Label", {}, {280, 120}).gameObject().AddComponent<Text>();
      GameObject& page = test::MakeRect(canvas.gameObject(), "Page" + std::to_string(i), {}, {1080, 1400}).gameObject();
      auto& recording = page.AddComponent<RecordingPage>();
      recording.journal = &journal;
      // The three lists are filled in step, so index i means the same tab in tabPair, pages and
      // labels.
      group.tabPair.push_back({names[i], &button.gameObject().AddComponent<Button>(), &recording});
      pages.push_back(&recording);
      labels.push_back(&label);
    }
    // Needs a second pass, since the last page exists only when the loop above is done. With a
    // single tab, the page points at itself.
    for (RecordingPage* p : pages) p->lastPage = &pages.back()->gameObject();
  }
  // Which pages show, which buttons can be pressed, and which labels are coloured selected.
  void ExpectSelected(const std::vector<bool>& selected) const {
    // The length of `selected` sets how many tabs are checked, so pass one entry for each tab: a
    // shorter list leaves the later tabs unchecked, a longer one reads past the end.
    for (std::size_t i = 0; i < selected.size(); ++i) {
      SCOPED_TRACE(i);
      EXPECT_EQ(pages[i]->gameObject().activeSelf(), selected[i]);
      EXPECT_EQ(group.tabPair[i].button->interactable(), !selected[i]);
      EXPECT_EQ(labels[i]->color(), selected[i] ? kSelected : kEnabled);
    }
  }
};

TEST(UITabGroup, SelectingATabShowsItsPageAloneAndTellsThePages) {
  TabFixture f({"profile", "badges", "records"});
  EXPECT_EQ(f.group.Count(), 3);
  f.group.SetTabIndex(0);
  // Every page was shown: the current one (the first) hears of the change first.
  EXPECT_EQ(f.journal, (std::vector<std::string>{"off Page0", "on Page0"}));
  EXPECT_TRUE(f.pages[0]->lastPageShownAtActivation) << "activated before the later tabs were set";
  f.ExpectSelected({true, false, false});
  // CurrentTab points into tabPair itself, so adding to that vector may leave an earlier result
  // dangling.
  EXPECT_EQ(f.group.CurrentTab(), &f.group.tabPair[0]);

  f.journal.clear();
  f.group.SetTabIndex(2);
  EXPECT_EQ(f.journal, (std::vector<std::string>{"off Page0", "on Page2"}));
  f.ExpectSelected({false, false, true});

  f.journal.clear();
  f.group.SetTabIndex("badges");
  EXPECT_EQ(f.journal, (std::vector<std::string>{"off Page2", "on Page1"}));
  f.ExpectSelected({false, true, false});
  EXPECT_EQ(f.group["badges"], &f.group.tabPair[1]);
  EXPECT_EQ(f.group[1], &f.group.tabPair[1]);

  // The current tab again, and a reload: its hooks run again.
  f.journal.clear();
  f.group.SetTabIndex(1);
  f.group.ReloadCurrentTab();
  EXPECT_EQ(f.journal, (std::vector<std::string>{"off Page1", "on Page1", "off Page1", "on Page1"}));
  f.ExpectSelected({false, true, false});
}

TEST(UITabGroup, AnIndexOrNameOfNoTabHidesEveryPage) {
  TabFixture f({"a", "b", "c"});
  f.group.SetTabIndex(1);
  f.journal.clear();
  LogCapture log;
  f.group.SetTabIndex(5);
  EXPECT_EQ(f.journal, (std::vector<std::string>{"off Page1"}));
  f.ExpectSelected({false, false, false});
  EXPECT_EQ(f.group.CurrentTab(), nullptr);
  EXPECT_TRUE(log.Contains("no tab matches"));
  // With no current tab left there is no page to tell, so these two misses add nothing and the
  // journal keeps its single "off Page1".
  f.group.SetTabIndex("nothing");
  f.group.SetTabIndex(-1);
  f.ExpectSelected({false, false, false});
  EXPECT_EQ(f.journal.size(), 1u);

  // Out of range through the indexer: null and a line, not a crash.
  log.Clear();
  // With three tabs the valid indexes are 0 to 2, so 3 is the first one past the end.
  EXPECT_EQ(f.group[3], nullptr);
  EXPECT_EQ(f.group[-1], nullptr);
  EXPECT_TRUE(log.Contains("no tab at index 3 of 3"));
  EXPECT_EQ(f.group["zzz"], nullptr);
  // Nothing current to reload.
  f.group.ReloadCurrentTab();
  EXPECT_TRUE(log.Contains("no current tab"));
  EXPECT_EQ(f.journal.size(), 1u);
}

TEST(UITabGroup, ANameSelectsEveryTabOfThatName) {
  TabFixture f({"week", "day", "week"});
  f.group.SetTabIndex("week");
  f.ExpectSelected({true, false, true});
  // Both "week" pages are shown, yet there is one current tab: the first match.
  EXPECT_EQ(f.group.CurrentTab(), &f.group.tabPair[0]);
}

TEST(UITab, ColoursOnlyTheActiveTextsUnderItsButton) {
  TabFixture f({"a"});
  Text& hidden = test::MakeRect(f.group.tabPair[0].button->gameObject(), "Hidden", {}, {10, 10})
                     .gameObject()
                     .AddComponent<Text>();
  // An inactive text must be passed over and keep the white it had before the call.
  hidden.gameObject().SetActive(false);
  f.group.tabPair[0].SetButtonTextColor(Color(0, 0, 1));
  EXPECT_EQ(f.labels[0]->color(), Color(0, 0, 1));
  EXPECT_EQ(hidden.color(), Color::White());
}

}  // namespace
}  // namespace nk
