// The todo screen of the home scene as a user meets it, against the local server: the list
// fetched and ordered, the add gate, the editor and the delete dialog, ticks and a drag saved
// on the way back, and the replies that come at the wrong time.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/persist/RepositoryManager.h"
#include "life_tools/todo/TodoData.h"
#include "life_tools/todo/TodoMenu.h"
#include "life_tools/todo/TodoScrollView.h"
#include "platform/canvas/InputField.h"
#include "platform/canvas/RectTransform.h"
#include "platform/input/InputSystem.h"
#include "tests/support/AppFlow.h"
#include "tests/support/DialogSteps.h"
#include "ui/dialog/UIDialogManager.h"
#include "ui/menu/MenuManager.h"

namespace nk {
namespace {

using testing::AppFlow;
using Json = nlohmann::json;
using localserver::Fault;

// Each test gets its own fixture, so it starts in the home scene with menu unset. Seed posts
// straight to the server behind the screen's back, Open makes the screen fetch, the gesture
// helpers drive it, and Sent reads the request log. An ASSERT inside a void helper ends only that
// helper, and the test itself runs on.
class TodoScreenTest : public ::testing::Test {
 protected:
  TodoScreenTest() { flow.EnterHome(); }

  // Notes on the server: the first with turn 0, the next 1, ...
  void Seed(const std::vector<std::string>& texts, int firstTurn = 0) {
    // The turn rises along texts while the screen lists the highest turn first, so rows come out
    // reversed: "c", "b", "a" get 0, 1, 2 and show as a, b, c. The id 0 is also what the editor
    // sends for a new note.
    int turn = firstTurn;
    for (const std::string& text : texts)
      flow.PostAndWait(
          "set_todo.php",
          {{"token", flow.user().AccessToken},
           {"todo_list",
            {{"id", 0}, {"todo", text}, {"todo_turn", turn++}, {"todo_date", "2026-12-01"}, {"complete_flg", 0}}}});
  }
  void Open() {
    flow.Tap("LeftDrawerItem3");
    ASSERT_TRUE(flow.MenuShown("TodoMenu"));
    menu = flow.engine().scenes().active().FindObjectOfType<TodoMenu>(Inactive::Include);
    ASSERT_NE(menu, nullptr);
  }
  // Every dialog closed and its dim gone, so that a tap reaches the screen again.
  bool Closed() {
    // The order matters: the count must reach zero before waiting for the dialogs to go idle, and
    // a timeout in the first wait skips the second.
    return flow.Until([&] { return UIDialogManager::InScene(flow.engine())->ActiveDialogCount() == 0; }) &&
           testing::StepUntilDialogsIdle(flow.engine());
  }
  // The request has reached the server (a hang holds it there until released).
  bool Reached(const std::string& endpoint, std::size_t count) {
    // The count is a total that includes Seed's own posts to the endpoint, unless the log was
    // cleared: after two seeded notes, the first add is request 3.
    return flow.Until([&] { return Sent(endpoint).size() >= count; });
  }
  void Back() {
    flow.Tap("NavigationBarBack");
    ASSERT_TRUE(flow.MenuShown("HomeMenu"));
  }
  // Reads the list in memory, not what is drawn, so it also works when the screen is closed. A row
  // of another type makes the reference cast throw.
  std::vector<std::string> Rows() {
    std::vector<std::string> texts;
    for (const auto& row : flow.user().todoData) texts.push_back(dynamic_cast<const TodoData&>(*row)._todo);
    return texts;
  }
  // The view that shows row index.
  TodoScrollView* View(int index) {
    // Empty slots and inactive views are passed over, as an inactive one may still carry a
    // matching index. The result is null when no live view shows the row, and the callers
    // dereference it unchecked, so they must ask for rows that are on screen.
    for (const Ref<UIScrollContentView>& view : menu->content->viewList)
      if (view && view->Index() == index && view->gameObject().activeInHierarchy())
        return dynamic_cast<TodoScrollView*>(view.get());
    return nullptr;
  }
  Vec2 Centre(const GameObject& object) { return RectTransform::Find(object)->ScreenCenter(); }
  // Leaves the finger down after one frame. Every Press needs a Release later, or the next gesture
  // starts with pointer 0 still held.
  void Press(Vec2 at) {
    InputSystem::Of(flow.engine()).Press(0, at);
    flow.Frames(1);
  }
  void MoveTo(Vec2 to) {
    // In a few steps, as a finger moves.
    const Vec2 from = InputSystem::Of(flow.engine()).primaryPosition();
    // The start point is read once before the loop because each Move changes the primary position.
    // The steps land at 25, 50, 75 and 100 percent of the way, and without the cast i / 4 would be
    // 0 until the last one.
    for (int i = 1; i <= 4; ++i) {
      InputSystem::Of(flow.engine()).Move(0, from + (to - from) * (static_cast<float>(i) / 4));
      flow.Frames(1);
    }
  }
  void Release() {
    InputSystem::Of(flow.engine()).Release(0);
    flow.Frames(2);
  }
  void TapAt(Vec2 at) {
    Press(at);
    Release();
  }
  // A hold on row from, dragged over the given half of row to, let go there.
  void Drag(int from, int to, int zone) {
    // The 40 frames make the press a hold; 15 frames lift nothing, as the short press test shows.
    // Zone 0 is the upper half of the target row, any other value the lower half.
    Press(Centre(View(from)->tapArea->gameObject()));
    flow.Frames(40);
    const GameObject& half = (zone == 0 ? View(to)->dropUPArea : View(to)->dropDownarea)->gameObject();
    MoveTo(Centre(half));
    Release();
  }
  // Bodies keep the order of the request log, so index 0 is the earliest post to that endpoint.
  std::vector<Json> Sent(const std::string& endpoint) {
    std::vector<Json> bodies;
    for (const auto& [name, body] : flow.Requests())
      if (name == endpoint) bodies.push_back(body);
    return bodies;
  }

  AppFlow flow{AppFlow::Content::Nothing};
  // Not owned. It is null until Open has found the menu.
  TodoMenu* menu = nullptr;
};

TEST_F(TodoScreenTest, ANewNoteGoesOutWithTheNextTurnAndShowsOnTopOnceTheServerHasAnswered) {
  Seed({"洗たく", "買い物", "そうじ"});
  Open();
  EXPECT_EQ(Rows(), (std::vector<std::string>{"そうじ", "買い物", "洗たく"}));
  EXPECT_EQ(menu->todoCount, 3);
  // Drops the three seeding posts from the log, so that the single post expected below can only be
  // the editor's.
  flow.peer.server().ClearRequests();
  flow.Tap("TodoAddButton");
  ASSERT_TRUE(flow.ShowsInFront("TodoEditorDialog"));
  flow.TypeInto("TodoEditorInput", "ゆず湯 の準備🛁");
  auto* input = flow.Find("TodoEditorInput")->GetComponent<InputField>();
  // The space and the emoji are already gone from the field before OK is tapped, so the row and
  // the post carry the same cleaned text.
  EXPECT_EQ(input->text(), "ゆず湯の準備");
  flow.Tap("TodoEditorOK");
  ASSERT_TRUE(flow.Until([&] { return Rows().size() == 4; }));
  EXPECT_EQ(Rows().front(), "ゆず湯の準備");
  const std::vector<Json> sent = Sent("set_todo.php");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0]["todo_list"]["id"], 0);
  // The seeded rows hold turns 0 to 2, so the new one takes 3 and sorts to the top.
  EXPECT_EQ(sent[0]["todo_list"]["todo_turn"], 3);
  EXPECT_EQ(sent[0]["todo_list"]["complete_flg"], 0);
  EXPECT_EQ(menu->todoCount, 4);
}

TEST_F(TodoScreenTest, TheAddButtonCountsToFiftyAndADeletionFreesNoPlaceUntilTheNextOpening) {
  std::vector<std::string> texts;
  for (int i = 0; i < 49; ++i) texts.push_back("メモ" + std::to_string(i));
  Seed(texts);
  Open();
  EXPECT_EQ(menu->todoCount, 49);
  flow.Tap("TodoAddButton");
  ASSERT_TRUE(flow.ShowsInFront("TodoEditorDialog"));
  // The place is taken when the editor opens, before anything is saved: 49 goes to 50 here and
  // back to 49 after the empty OK.
  EXPECT_EQ(menu->todoCount, 50);
  // OK on an empty text posts nothing and gives the place back.
  flow.Tap("TodoEditorOK");
  ASSERT_TRUE(Closed());
  EXPECT_EQ(menu->todoCount, 49);
  // All 49 posts are Seed's, so the empty OK has added none.
  EXPECT_TRUE(Sent("set_todo.php").size() == 49u);

  // Turn 49 follows the 0 to 48 of the first batch. The open screen knows nothing of this note, so
  // it takes a way back and a new opening to count it.
  Seed({"最後のメモ"}, 49);
  Back();
  Open();
  EXPECT_EQ(menu->todoCount, 50);
  flow.Tap("TodoAddButton");
  ASSERT_TRUE(flow.ShowsInFront("TodoAddOverDialog"));
  EXPECT_EQ(menu->todoCount, 50);
  flow.Tap("TodoAddOverClose");
  ASSERT_TRUE(Closed());

  TapAt(Centre(View(0)->deleteButton->gameObject()));
  ASSERT_TRUE(flow.ShowsInFront("TodoDeleateDialog"));
  flow.Tap("TodoDeleateOK");
  ASSERT_TRUE(flow.Until([&] { return Rows().size() == 49; }));
  ASSERT_TRUE(Closed());
  // There are 49 rows now, yet the gate still refuses: it goes by the count taken at opening, not
  // by the length of the list.
  flow.Tap("TodoAddButton");
  EXPECT_TRUE(flow.ShowsInFront("TodoAddOverDialog"));
}

TEST_F(TodoScreenTest, TicksAndADragReachTheServerOnTheWayBackAndComeBackOnTheNextOpening) {
  Seed({"e", "d", "c", "b", "a"});
  Open();
  ASSERT_EQ(Rows(), (std::vector<std::string>{"a", "b", "c", "d", "e"}));
  // Ticks b at index 1 and d at index 3. The drag then moves d to the front, so the ticks must
  // turn up at indexes 0 and 2.
  TapAt(Centre(View(1)->checkBox->gameObject()));
  TapAt(Centre(View(3)->checkBox->gameObject()));
  Drag(3, 0, 0);
  // The flag is up while a reorder is pending. Waiting for it to fall makes sure the list is read
  // after the move and not in the middle of it.
  ASSERT_TRUE(flow.Until([&] { return !flow.user().isChangeTodo; }));
  EXPECT_EQ(Rows(), (std::vector<std::string>{"d", "a", "b", "c", "e"}));
  EXPECT_FALSE(flow.user().dragObj) << "the copy goes with the redraw";
  EXPECT_TRUE(Sent("set_todos.php").empty()) << "nothing is posted before the way back";

  // These are the steps of Back, written out so that a failed ASSERT stops the test before
  // saved[0] is read.
  flow.Tap("NavigationBarBack");
  ASSERT_TRUE(flow.MenuShown("HomeMenu"));
  const std::vector<Json> saved = Sent("set_todos.php");
  ASSERT_EQ(saved.size(), 1u);
  std::vector<std::string> order;
  for (const Json& row : saved[0]["todo_list"]) order.push_back(row["todo"]);
  EXPECT_EQ(order, (std::vector<std::string>{"d", "a", "b", "c", "e"}));
  EXPECT_EQ(saved[0]["todo_list"][0]["complete_flg"], 1);
  EXPECT_EQ(saved[0]["todo_list"][2]["complete_flg"], 1);

  Open();
  EXPECT_EQ(Rows(), (std::vector<std::string>{"d", "a", "b", "c", "e"}));
  EXPECT_TRUE(View(0)->checkBox->isOn());
  EXPECT_TRUE(View(2)->checkBox->isOn());
  // Row 1 was ticked before the drag and now holds a, so a clear box here shows that ticks follow
  // the note and not the position.
  EXPECT_FALSE(View(1)->checkBox->isOn());
}

TEST_F(TodoScreenTest, AShortPressLiftsNothingAndALiftLetGoAwayFromTheRowsKeepsTheOrder) {
  Seed({"c", "b", "a"});
  Open();
  Press(Centre(View(0)->tapArea->gameObject()));
  flow.Frames(15);
  Release();
  // With the press and release frames this makes 48 frames since the finger went down, longer than
  // the hold that lifts a row. A hold timer that outlived the release would show by now.
  flow.Frames(30);
  EXPECT_FALSE(flow.user().dragObj);
  EXPECT_FALSE(flow.user().isPressDown);
  EXPECT_TRUE(flow.ShowsInFront("TodoEditorDialog")) << "a tap on the text edits the row";
  flow.Tap("TodoEditorCancel");
  ASSERT_TRUE(Closed());

  Press(Centre(View(2)->tapArea->gameObject()));
  flow.Frames(40);
  ASSERT_TRUE(flow.user().dragObj) << "the hold lifts a copy";
  // The text lies outside the rows, so the copy is let go over no drop half.
  MoveTo(Centre(*flow.Find("TodoCharaText")));
  Release();
  flow.Frames(3);
  EXPECT_FALSE(flow.user().dragObj);
  EXPECT_EQ(Rows(), (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_EQ(flow.FrontDialog(), "") << "a lift is no tap";
}

TEST_F(TodoScreenTest, LosingFocusDuringADragSavesTheOrderAsItStoodBeforeTheDrag) {
  Seed({"c", "b", "a"});
  Open();
  // Drag is not used here because it ends with a release, and the finger has to be still down when
  // the focus goes.
  Press(Centre(View(2)->tapArea->gameObject()));
  flow.Frames(40);
  MoveTo(Centre(View(0)->dropUPArea->gameObject()));
  // Proves that the copy is over a drop half with a reorder pending; otherwise the unchanged order
  // saved below would show nothing.
  ASSERT_TRUE(flow.user().isChangeTodo);
  flow.engine().SetFocused(false);
  ASSERT_TRUE(flow.Until([&] { return !Sent("set_todos.php").empty(); }));
  const std::vector<Json> saved = Sent("set_todos.php");
  std::vector<std::string> order;
  for (const Json& row : saved[0]["todo_list"]) order.push_back(row["todo"]);
  EXPECT_EQ(order, (std::vector<std::string>{"a", "b", "c"}));
  // The front row carries the highest turn: with three rows a has 2, just as it was seeded.
  EXPECT_EQ(saved[0]["todo_list"][0]["todo_turn"], 2);
  EXPECT_FALSE(flow.user().dragObj) << "the drag ends with the focus";
  flow.engine().SetFocused(true);
  // The finger lifts only after the drag was called off, and this late release must not carry out
  // the move.
  Release();
  flow.Frames(3);
  EXPECT_EQ(Rows(), (std::vector<std::string>{"a", "b", "c"}));
}

TEST_F(TodoScreenTest, AReplyWithoutTheListOpensTheScreenWithNoRows) {
  // A first opening with one note leaves a row in memory, so the empty list below shows that the
  // reply without a list cleared it.
  Seed({"古いメモ"});
  Open();
  Back();
  flow.peer.server().InjectFault("get_todo_list.php", Fault::NonJson(R"({"code": 0})"));
  Open();
  EXPECT_TRUE(Rows().empty());
  EXPECT_EQ(menu->todoCount, 0);
}

TEST_F(TodoScreenTest, ADeletionWaitsForTheReplyAndRepliesAfterTheScreenClosedTouchNothing) {
  Seed({"b", "a"});
  Open();
  // The hang must be set before OK is tapped, so that the row and the dialog can be looked at
  // while the reply is still out.
  flow.peer.server().InjectFault("delete_todo.php", Fault::Hang());
  TapAt(Centre(View(0)->deleteButton->gameObject()));
  ASSERT_TRUE(flow.ShowsInFront("TodoDeleateDialog"));
  flow.Tap("TodoDeleateOK");
  ASSERT_TRUE(Reached("delete_todo.php", 1));
  flow.Frames(20);
  EXPECT_EQ(Rows(), (std::vector<std::string>{"a", "b"})) << "the row stays until the reply";
  EXPECT_EQ(flow.FrontDialog(), "TodoDeleateDialog");
  flow.peer.server().ReleaseHangs();
  ASSERT_TRUE(flow.Until([&] { return Rows().size() == 1 && flow.FrontDialog().empty(); }));
  EXPECT_EQ(Rows(), (std::vector<std::string>{"b"}));
  ASSERT_TRUE(Closed());

  // An add whose reply comes once the screen has gone: the list in memory stays as it was.
  flow.peer.server().InjectFault("set_todo.php", Fault::Hang());
  flow.Tap("TodoAddButton");
  ASSERT_TRUE(flow.ShowsInFront("TodoEditorDialog"));
  flow.TypeInto("TodoEditorInput", "おそい");
  flow.Tap("TodoEditorOK");
  // Two seeding posts and this add make three.
  ASSERT_TRUE(Reached("set_todo.php", 3));
  // The way back is started on the menu itself, not by a tap on the bar, while the editor's
  // request is still held.
  menu->StartTask(menu->BackHome());
  ASSERT_TRUE(flow.MenuShown("HomeMenu"));
  flow.peer.server().ReleaseHangs();
  // Gives the late reply time to arrive before checking that it changed nothing in memory. The
  // next opening fetches the list and shows the note with the highest turn on top.
  flow.Frames(60);
  EXPECT_EQ(Rows(), (std::vector<std::string>{"b"}));
  Open();
  EXPECT_EQ(Rows(), (std::vector<std::string>{"おそい", "b"})) << "the server kept it";
}

TEST_F(TodoScreenTest, TheWayBackWaitsForTheSave) {
  Seed({"a"});
  Open();
  flow.peer.server().InjectFault("set_todos.php", Fault::Hang());
  flow.Tap("NavigationBarBack");
  ASSERT_TRUE(Reached("set_todos.php", 1));
  // Thirty frames with the save held show that the screen is truly waiting and not just slow to
  // change.
  flow.Frames(30);
  EXPECT_EQ(flow.CurrentMenu(), "TodoMenu");
  flow.peer.server().ReleaseHangs();
  EXPECT_TRUE(flow.MenuShown("HomeMenu"));
}

}  // namespace
}  // namespace nk
