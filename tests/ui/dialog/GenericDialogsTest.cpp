/*
 * Runs the ready-made dialogs inside a real Engine and checks what a player would see: label
 * texts, the top of the dialog stack and the callbacks that taps set off. The fixture builds one
 * manager with the generic dialogs, and each fixture test opens a dialog, steps the engine until
 * its animations end, taps buttons by object name and reads the result. The order matters, because
 * a tap needs frames to land and an animating dialog may ignore it. Compile-time checks beside the
 * tests pin which argument structs a dialog accepts.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/kit/SceneKit.h"
#include "foundation/settings/SettingsService.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/device/UrlOpener.h"
#include "platform/input/InputSystem.h"
#include "tests/support/Stepping.h"
#include "ui/dialog/AppVersionCheckDialog.h"
#include "ui/dialog/ConfirmDialog.h"
#include "ui/dialog/MaintenanceDialog.h"
#include "ui/dialog/NetworkErrorDialog.h"
#include "ui/dialog/OKDialog.h"
#include "ui/dialog/UIDialogManager.h"
#include "ui/weblink/WebLink.h"

namespace nk {
namespace {

// The members initialise in order and lean on each other: the scene comes from the engine and the
// manager is created in that scene. Reordering them would bind a reference before its source
// exists.
struct GenericFixture : ::testing::Test {
  Engine engine;
  Scene& scene = engine.scenes().active();
  UIDialogManager& manager = kit::CreateDialogManager(scene);
  std::vector<std::string> calls;

  GenericFixture() { kit::AddGenericDialogs(manager); }
  template <class T>
  T& Dialog(const char* name) {
    // The cast is unchecked and the lookup result is dereferenced directly, so the name must be
    // registered and must belong to a T.
    return *static_cast<T*>(manager.FindDialog(name));
  }
  std::string Label(const char* dialog, const char* child) {
    GameObject* o = manager.FindDialog(dialog)->gameObject().Find(child);
    return o ? o->GetComponent<Text>()->text() : "<none>";
  }
  bool Idle() {
    return testing::StepUntil(engine, [&] {
      // Looks at every registered dialog, not only the open ones, because a closing dialog has
      // already left the stack while it still animates.
      for (const auto& d : manager.dialogList)
        if (d->IsAnimation()) return false;
      return true;
    });
  }
  // A tap lands two frames later.
  void Tap(const char* name) {
    // A failed ASSERT here returns from Tap alone; the calling test carries on.
    ASSERT_NE(InputSystem::Of(engine).Tap(name).object, nullptr) << name;
    engine.Step(1.0 / 60);
    engine.Step(1.0 / 60);
  }
  std::string Top() {
    auto open = manager.ActiveDialogs();
    // ActiveDialogs runs from the bottom of the stack to the top, so the last entry is the dialog
    // in front.
    return open.empty() ? "" : open.back()->gameObject().name();
  }
};

TEST_F(GenericFixture, OKDialogShowsItsTextsAndLeavesClosingToTheCallback) {
  manager.Open<OKDialog>(
      {.title = "お知らせ", .message = "保存しました", .onButtonClick = [&] { calls.push_back("ok"); }});
  EXPECT_EQ(Label("OKDialog", "Title"), "お知らせ");
  EXPECT_EQ(Label("OKDialog", "Message"), "保存しました");
  ASSERT_TRUE(Idle());
  Tap("OKDialogOK");
  EXPECT_EQ(calls, (std::vector<std::string>{"ok"}));
  // The first callback only records its call, so the dialog is still on the stack when it is
  // opened again below.
  EXPECT_EQ(Top(), "OKDialog") << "the dialog does not close itself";

  // Opened again without a title: the old title does not linger.
  manager.Open<OKDialog>({.message = "二回目", .onButtonClick = [&] {
                            calls.push_back("ok2");
                            manager.Close();
                          }});
  EXPECT_EQ(Label("OKDialog", "Title"), "");
  ASSERT_TRUE(Idle());
  Tap("OKDialogOK");
  Tap("OKDialogOK");  // while it closes: no second run, no close of anything else
  EXPECT_EQ(calls, (std::vector<std::string>{"ok", "ok2"}));
  EXPECT_EQ(manager.ActiveDialogCount(), 0);
}

// Typed arguments: a misspelt key, a callback of another type or the arguments of another
// dialog do not compile.
template <class A>
concept TakesTitel = requires { A{.titel = std::string()}; };
// The correctly spelt twin of TakesTitel: it shows that the misspelt key is refused for its name
// and not for its value.
template <class A>
concept TakesTitle = requires { A{.title = std::string()}; };
template <class A, class F>
concept TakesOnButtonClick = requires(F f) { A{.onButtonClick = f}; };
template <class D, class A>
concept Opens = requires(UIDialogManager& m, const A& a) { m.template Open<D>(a); };
template <class D>
concept OpensBare = requires(UIDialogManager& m) { m.template Open<D>(); };

static_assert(TakesTitle<OKDialog::Args> && !TakesTitel<OKDialog::Args>);
static_assert(TakesOnButtonClick<OKDialog::Args, void (*)()>);
// A function that needs a bool cannot be called with no arguments, and one that takes none cannot
// be called with a bool, so the two dialogs' callbacks do not mix in either direction.
static_assert(!TakesOnButtonClick<OKDialog::Args, void (*)(bool)>);
static_assert(TakesOnButtonClick<ConfirmDialog::Args, void (*)(bool)>);
static_assert(!TakesOnButtonClick<ConfirmDialog::Args, void (*)()>);
static_assert(Opens<OKDialog, OKDialog::Args> && !Opens<OKDialog, ConfirmDialog::Args>);
static_assert(!OpensBare<OKDialog> && OpensBare<MaintenanceDialog>, "a dialog with arguments opens only with them");

TEST_F(GenericFixture, TypedArgumentsFillTheParameterMapUnderTheDialogsKeys) {
  int clicks = 0;
  manager.Open<NetworkErrorDialog>({.title = "通信エラー", .message = "もう一度", .onOk = [&] { ++clicks; }});
  const Params& params = Dialog<NetworkErrorDialog>("NetworkErrorDialog").initializeParameter;
  ASSERT_TRUE(params);
  // std::any_cast needs the exact stored type and throws otherwise, so these lines check the types
  // in the map as well as the values.
  EXPECT_EQ(std::any_cast<std::string>(params->at("title")), "通信エラー");
  EXPECT_EQ(std::any_cast<std::string>(params->at("message")), "もう一度");
  // Calls the stored callback directly, without a tap, to show that it is the one the opener
  // passed.
  std::any_cast<DialogCallback>(params->at("on_ok"))();
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(params->size(), 3u);

  // A dialog without arguments opens with no map at all.
  manager.Open<MaintenanceDialog>();
  EXPECT_EQ(Top(), "MaintenanceDialog");
  EXPECT_EQ(Dialog<MaintenanceDialog>("MaintenanceDialog").initializeParameter, nullptr);
}

TEST_F(GenericFixture, ADialogOfAnotherClassUnderTheNameOpensNothing) {
  LogCapture log;
  // The name picks the registered dialog and the template argument states the expected class; when
  // they disagree, the opening is refused with a log line.
  manager.Open<OKDialog>("ConfirmDialog", {.message = "x"});
  EXPECT_TRUE(log.Contains("Dialog ConfirmDialog is a nk::ConfirmDialog, not a nk::OKDialog: not opened"));
  manager.Open<MaintenanceDialog>("Nowhere");
  EXPECT_TRUE(log.Contains("Not found dialog name of Nowhere"));
  EXPECT_EQ(manager.ActiveDialogCount(), 0);
  EXPECT_FALSE(manager.background->IsActive());
}

TEST_F(GenericFixture, AWrongCallbackTypeInTheMapOpensNothing) {
  LogCapture log;
  // Goes through the untyped map, where the compiler cannot catch the mistake. The message entry
  // is valid, yet it must not reach the label either, because the opening fails as a whole.
  manager.Open("OKDialog", MakeParams({{"message", std::string("x")}, {"on_button_click", DialogBoolCallback([](bool) {})}}));
  EXPECT_TRUE(log.Contains("Dialog OKDialog not opened"));
  EXPECT_EQ(manager.ActiveDialogCount(), 0);
  EXPECT_EQ(Label("OKDialog", "Message"), "") << "nothing of the failed opening shows";
}

TEST_F(GenericFixture, ConfirmDialogsAnswerYesOrNoAndStayUntilTheCallbackCloses) {
  for (const char* name : {"ConfirmDialog", "ConfirmImportantDialog"}) {
    calls.clear();
    int answers = 0;
    // Both names are registered with the same class, so one typed opening serves the plain and the
    // important variant.
    manager.Open<ConfirmDialog>(name, {.message = "消しますか？", .onButtonClick = [&](bool yes) {
                                         calls.push_back(yes ? "yes" : "no");
                                         // The No tap makes answers 1 and leaves the dialog open;
                                         // the Yes tap makes it 2 and closes it.
                                         if (++answers == 2) manager.Close();
                                       }});
    EXPECT_EQ(Label(name, "Message"), "消しますか？");
    ASSERT_TRUE(Idle());
    // Button objects are named after their dialog, for example ConfirmImportantDialogNo.
    Tap((std::string(name) + "No").c_str());
    EXPECT_EQ(Top(), name);
    Tap((std::string(name) + "Yes").c_str());
    EXPECT_EQ(calls, (std::vector<std::string>{"no", "yes"})) << name;
    ASSERT_TRUE(Idle());
    EXPECT_EQ(manager.ActiveDialogCount(), 0);
  }
  EXPECT_EQ(Label("ConfirmImportantDialog", "Title"), "確認") << "the important one does not read a title";
}

TEST_F(GenericFixture, TheImportantQuestionShowsTheOpenersTitleOrItsOwnWord) {
  manager.Open<ConfirmDialog>(ConfirmDialog::kImportantDialogName, {.title = "データ引き継ぎ", .message = "よろしいですか？"});
  ASSERT_TRUE(Idle());
  EXPECT_EQ(Label("ConfirmImportantDialog", "Title"), "データ引き継ぎ");
  EXPECT_EQ(Label("ConfirmImportantDialog", "Message"), "よろしいですか？");
  // Closing and waiting here makes the next opening a fresh one rather than a request that waits
  // for a close.
  manager.CloseAll();
  ASSERT_TRUE(Idle());
  manager.Open<ConfirmDialog>(ConfirmDialog::kImportantDialogName, {.message = "もう一度"});
  ASSERT_TRUE(Idle());
  // The label falls back to its own word, so the title of the previous opening does not stay
  // behind.
  EXPECT_EQ(Label("ConfirmImportantDialog", "Title"), "確認");
  manager.CloseAll();
  ASSERT_TRUE(Idle());
  manager.Open<ConfirmDialog>({.title = "無視される", .message = "タイトルなし"});
  ASSERT_TRUE(Idle());
  EXPECT_EQ(Label("ConfirmDialog", "Title"), "<none>") << "the plain question has no title label";
}

TEST_F(GenericFixture, NetworkErrorDialogActsOnlyAfterItsOpenAndRetriesBeforeClosing) {
  int failures = 0;
  // Declared before the lambda that captures it by reference and assigned before open() first
  // runs, since each opening reads its value at that moment.
  std::function<void()> retry;
  auto open = [&] {
    manager.Open<NetworkErrorDialog>(
        {.title = "通信エラー", .message = "コード " + std::to_string(failures), .onOk = retry});
  };
  // The retry fails again a frame later, as a request does.
  retry = [&] {
    calls.push_back("on_ok, open: " + std::to_string(manager.ActiveDialogCount()));
    // The first failure posts a new opening and the second does not, so the chain ends after two
    // retries.
    if (++failures < 2) engine.Post(open);
  };
  open();
  // With the two frames inside Tap, the first tap lands three frames after the opening, while the
  // dialog still animates.
  engine.Step(1.0 / 60);
  Tap("NetworkErrorDialogOK");
  EXPECT_TRUE(calls.empty()) << "a tap during the open animation does nothing";
  ASSERT_TRUE(Idle());
  Tap("NetworkErrorDialogOK");
  Tap("NetworkErrorDialogOK");  // a second tap while it closes does not retry twice
  EXPECT_EQ(calls, (std::vector<std::string>{"on_ok, open: 1"})) << "on_ok runs before the close";
  EXPECT_EQ(manager.ActiveDialogCount(), 0);
  ASSERT_TRUE(Idle());
  // The failed retry's dialog waited for the close, then opened with its new message.
  EXPECT_EQ(Top(), "NetworkErrorDialog");
  // The message is built when the posted opening runs, and failures is 1 by then.
  EXPECT_EQ(Label("NetworkErrorDialog", "Message"), "コード 1");
  Tap("NetworkErrorDialogOK");
  ASSERT_TRUE(Idle());
  EXPECT_EQ(calls.size(), 2u);
  EXPECT_EQ(manager.ActiveDialogCount(), 0);
}

TEST_F(GenericFixture, AppVersionDialogOpensTheStorePageAndStays) {
  manager.Open<AppVersionCheckDialog>();
  ASSERT_TRUE(Idle());
  Tap("AppVersionCheckDialogOK");
  // Comparing the whole list also proves that one tap opened a single page.
  EXPECT_EQ(UrlOpener::Of(engine).recorder()->opened(),
            (std::vector<std::string>{WebLink::StorePageUrl(SettingsService::Of(engine).settings)}));
  EXPECT_EQ(Top(), "AppVersionCheckDialog");
}

}  // namespace
}  // namespace nk
