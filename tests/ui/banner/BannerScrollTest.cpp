/*
 * Tests the banner carousel by running it in an engine that is stepped frame by frame. Build loads
 * a table of rows, wires the carousel to the fixture's strip, dots and arrows, and runs one frame;
 * the tests then move time, press, drag or click and read where the strip and pages lie. The
 * strip's x plus a page's x is the page's place in the view, so a page is centred when the sum is
 * 0. Two tests call the static row filter and position functions without an engine. The others
 * cover the ring, the long press, the links and the pictures.
 */
#include "ui/banner/BannerScroll.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/kit/SceneKit.h"
#include "foundation/master/BannerTableComponent.h"
#include "platform/canvas/PngCodec.h"
#include "platform/core/Log.h"
#include "platform/device/UrlOpener.h"
#include "platform/input/InputSystem.h"
#include "tests/support/CanvasFixture.h"
#include "tests/support/MasterTables.h"
#include "tests/support/Stepping.h"
#include "ui/banner/LongPressBanner.h"
#include "ui/banner/LongPressScroll.h"
#include "ui/banner/OpenWebPage.h"
#include "ui/dialog/UIDialog.h"

namespace nk {
namespace {

constexpr double kFrame = 1.0 / 60;
constexpr const char* kHeader = "image_id,active_start,active_end,scene,display,title,url\n";

// A row whose period spans the test clock, so scene alone decides whether it shows. The number
// ends up in the image id, as in Banner/b4, which lets a test tell which rows were kept.
std::string Row(int i, const std::string& scene = "Home", const std::string& display = "WebView",
                const std::string& link = "news/welcome.html") {
  return "Banner/b" + std::to_string(i) + ",2025-01-01 00:00:00,2030-12-31 23:59:59," + scene + "," + display +
         ",notice," + link + "\n";
}

// A carousel of the scene "Home" over a table of rows, at 2026-01-01 09:00 (the test clock):
// pages of 554 units and a margin of 46, so pages lie 600 apart.
struct BannerFixture : ::testing::Test {
  // The order of these members matters: each initializer uses the ones above it, from the engine
  // to the canvas, the view, and then the strip, dots and scroll.
  Engine engine;
  test::TempContent content;
  RectTransform& canvas = test::MakeCanvas(engine);
  RectTransform& view = test::MakeRect(canvas.gameObject(), "Banners", {0, 0}, {1080, 400});
  RectTransform& strip = test::MakeRect(view.gameObject(), "Strip", {0, 0}, {0, 300});
  RectTransform& dots = test::MakeRect(view.gameObject(), "Dots", {0, 0}, {0, 0});
  GameObject& templates = canvas.gameObject().AddChild("Templates");
  LongPressScroll& scroll = view.gameObject().AddComponent<LongPressScroll>();
  // These three are null until Build sets them.
  BannerScroll* carousel = nullptr;
  Button* right = nullptr;
  Button* left = nullptr;
  InputSystem& input = InputSystem::Of(engine);

  BannerFixture() {
    view.gameObject().AddComponent<Image>().SetColor(Color::Clear());
    scroll.content = &strip;
    scroll.vertical = false;
    // The strip keeps travelling in one direction as pages go round the ring, so its position must
    // not be held within the bounds of its content.
    scroll.movementType = MovementType::Unrestricted;
    // The page and the dot below are patterns to be copied; their inactive parent keeps the
    // originals out of the scene.
    templates.SetActive(false);
    Image& page = test::MakeImage(templates, "Banner", {0, 0}, {554, 300});
    page.gameObject().AddComponent<Button>();
    page.gameObject().AddComponent<OpenWebPage>();
    page.gameObject().AddComponent<LongPressBanner>();
    test::MakeImage(templates, "Dot", {0, 0}, {24, 24});
  }
  // Sets every field before the single frame at the end, in which the carousel makes its pages, so
  // a test can read them at once. A second call puts another carousel on the same strip and makes
  // new arrows, so the earlier carousel has to be destroyed first.
  BannerScroll& Build(const std::string& rows) {
    auto& table = test::LoadedTable<BannerTableComponent>(engine, content, "BannerTable", kHeader + rows);
    carousel = &strip.gameObject().AddComponent<BannerScroll>();
    carousel->bannerTable = &table;
    carousel->displayScene = "Home";
    carousel->bannerTemplate = templates.Find("Banner");
    carousel->selectImageTemplate = templates.Find("Dot");
    carousel->selectImageParent = &dots.gameObject();
    carousel->bannerParent = &view.gameObject();
    carousel->longPressScroll = &scroll;
    right = &test::MakeImage(canvas.gameObject(), "Right", {480, 0}, {100, 100}).gameObject().AddComponent<Button>();
    left = &test::MakeImage(canvas.gameObject(), "Left", {-480, 0}, {100, 100}).gameObject().AddComponent<Button>();
    // The listener looks up the carousel when it is clicked, so it acts on the one built last.
    right->onClick.AddListener([this] { carousel->OnClickRightButton(); });
    left->onClick.AddListener([this] { carousel->OnClickLeftButton(); });
    carousel->rightButton = right;
    carousel->leftButton = left;
    engine.Step(kFrame);
    return *carousel;
  }
  // Page positions in list order, relative to the strip. When a page goes round the ring the list
  // turns with it, so the values still run from left to right.
  std::vector<float> PageXs() const {
    std::vector<float> xs;
    for (const auto& page : carousel->itemList) xs.push_back(page->anchoredPosition.x);
    return xs;
  }
  // Drags the strip by dx in steps, holds still, and lets go.
  void DragStrip(float dx) {
    input.Press(0, {540, 960});
    engine.Step(kFrame);
    for (int i = 1; i <= 10; ++i) {
      // Ten equal moves, one per frame: for dx = -400 the pointer goes 500, 460 and so on down to
      // 140.
      input.Move(0, {540 + dx * static_cast<float>(i) / 10, 960});
      engine.Step(kFrame);
    }
    // The pointer rests before the release, so the strip is let go at a standstill.
    engine.StepSeconds(0.7);
    input.Release(0);
    engine.Step(kFrame);
  }
};

TEST(BannerScroll, RowsShowByDateAndSceneInTableOrder) {
  // Each row tries one rule at the moment 2021-01-01 00:00:00. The row "broken" names that same
  // moment as its start, but without the padding zeros, and is left out; "elsewhere" is in its
  // period but belongs to another scene. Both ends of a period count as inside it.
  std::vector<BannerTableData> rows = {
      {"ended", "2020-01-01 00:00:00", "2020-12-31 23:59:59", "Home", "WebView", "notice", "a"},
      {"starts", "2021-01-01 00:00:00", "2021-12-31 23:59:59", "Home", "WebView", "notice", "b"},
      {"elsewhere", "2020-01-01 00:00:00", "2030-12-31 23:59:59", "Shop", "WebView", "notice", "c"},
      {"broken", "2021-1-1 0:00:00", "2030-12-31 23:59:59", "Home", "WebView", "notice", "d"},
      {"unread", "soon", "later", "Home", "WebView", "notice", "e"},
      {"running", "2020-06-01 12:00:00", "2021-01-01 00:00:00", "Home", "Browser", "notice", "f"},
  };
  // Has to exist before the call to catch what it logs. A row that is merely out of its period is
  // normal and must not be reported, unlike one whose period cannot be read.
  LogCapture log;
  const auto shown = BannerScroll::ShownRows(rows, "2021-01-01 00:00:00", "Home");
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0].image_id, "starts") << "a start equal to now shows";
  EXPECT_EQ(shown[1].image_id, "running") << "an end equal to now shows";
  EXPECT_TRUE(log.Contains("Banner broken: its period"));
  EXPECT_TRUE(log.Contains("Banner unread: its period"));
  EXPECT_FALSE(log.Contains("Banner ended"));
}

TEST(BannerScroll, PagesAndTheStripLieSoThatTheFirstPageIsCentred) {
  struct Case {
    int n;
    std::vector<float> pages;
    float strip;
  };
  // Page i lies at (i - n / 2) * 600 with n / 2 rounded down, and the strip at n / 2 * 600, so the
  // first page comes to 0. For n = 4 that is -1200 for page 0 and 1200 for the strip. Whole
  // multiples of 600 are exact in float, so plain equality will do.
  const Case cases[] = {{1, {0}, 0}, {2, {-600, 0}, 600}, {3, {-600, 0, 600}, 600}, {4, {-1200, -600, 0, 600}, 1200}};
  for (const Case& c : cases) {
    std::vector<float> pages;
    for (int i = 0; i < c.n; ++i) pages.push_back(BannerScroll::PageX(i, c.n, 600));
    EXPECT_EQ(pages, c.pages) << c.n;
    EXPECT_EQ(BannerScroll::HomeX(c.n, 600), c.strip) << c.n;
  }
}

TEST_F(BannerFixture, ThreeBannersBuildPagesDotsAndTheRing) {
  // Row 3 belongs to the shop, so the pages are b1, b2 and b4, and the third page carries the link
  // of row 4.
  BannerScroll& banners = Build(Row(1) + Row(2) + Row(3, "Shop") + Row(4));
  ASSERT_TRUE(banners.built());
  EXPECT_EQ(banners.bannerCount, 3);
  EXPECT_FLOAT_EQ(banners.pageWidth, 600);
  EXPECT_EQ(PageXs(), (std::vector<float>{-600, 0, 600}));
  EXPECT_FLOAT_EQ(strip.anchoredPosition.x, 600);
  // def_pos is the strip's resting place, which moves on with the current page.
  EXPECT_EQ(banners.def_pos, strip.anchoredPosition);
  ASSERT_EQ(banners.imageList.size(), 3u);
  std::vector<Vec2> dotAt;
  for (const auto& dot : banners.imageList) dotAt.push_back(dot->rectTransform().anchoredPosition);
  // The dots are centred below the strip, 46 apart: with three of them, at -46, 0 and 46.
  EXPECT_EQ(dotAt, (std::vector<Vec2>{{-46, -120}, {0, -120}, {46, -120}}));
  EXPECT_EQ(banners.imageList[0]->color(), BannerScroll::kCurrentDot);
  EXPECT_EQ(banners.imageList[1]->color(), BannerScroll::kOtherDot);
  EXPECT_EQ(banners.imageId, (std::vector<std::string>{"Banner/b1", "Banner/b2", "Banner/b4"}));
  EXPECT_EQ(strip.gameObject().GetChild(2).GetComponent<OpenWebPage>()->url, "news/welcome.html");
  EXPECT_TRUE(scroll.enabled());
}

TEST_F(BannerFixture, OneBannerStaysCentredAndStillAndNoneDoesNothing) {
  BannerScroll& one = Build(Row(1) + Row(2, "Shop"));
  EXPECT_EQ(one.bannerCount, 1);
  EXPECT_EQ(PageXs(), std::vector<float>{0});
  EXPECT_FALSE(scroll.enabled()) << "dragging disabled";
  one.OnClickRightButton();
  EXPECT_FALSE(one.onButton) << "arrows ignored";
  // Longer than the five seconds after which a ring of several pages would move on.
  engine.StepSeconds(6);
  EXPECT_FLOAT_EQ(strip.anchoredPosition.x, 0) << "no auto-advance";
  EXPECT_EQ(one.nowBanner, 0);
  // The first carousel goes, and a frame passes, before Build puts the next one on the same strip;
  // otherwise two would be driving it.
  one.Destroy();
  engine.Step(kFrame);

  BannerScroll& none = Build(Row(1, "Shop"));
  EXPECT_EQ(none.bannerCount, 0);
  engine.StepSeconds(6);
  EXPECT_TRUE(none.itemList.empty());
}

TEST_F(BannerFixture, TheStripAdvancesByItselfAfterFiveStillSecondsRoundTheRing) {
  BannerScroll& banners = Build(Row(1) + Row(2) + Row(3));
  // Just short of five seconds, so nothing has moved. The next 0.3 s cover both the start of the
  // advance and the move itself.
  engine.StepSeconds(4.9);
  EXPECT_EQ(banners.nowBanner, 0);
  engine.StepSeconds(0.3);
  EXPECT_EQ(banners.nowBanner, 1);
  EXPECT_FLOAT_EQ(strip.anchoredPosition.x, 0);
  EXPECT_FLOAT_EQ(banners.def_pos.x, 0);
  // The strip went from 600 to 0, so the page at 0 is now centred. The page at -600 was moved by
  // three widths to 1200, which leaves one waiting to the right of each page a user can reach
  // next.
  EXPECT_EQ(PageXs(), (std::vector<float>{0, 600, 1200})) << "the leftmost page went round to the right end";
  EXPECT_EQ(banners.imageList[1]->color(), BannerScroll::kCurrentDot);
  // Time for two more advances, from 1 to 2 and from 2 back to 0.
  engine.StepSeconds(10.2);
  EXPECT_EQ(banners.nowBanner, 0) << "round the ring";
  EXPECT_FLOAT_EQ(strip.anchoredPosition.x, banners.def_pos.x);
}

TEST_F(BannerFixture, ArrowsStepOnePageAndHoldTheOtherArrowMeanwhile) {
  BannerScroll& banners = Build(Row(1) + Row(2) + Row(3));
  banners.OnClickRightButton();
  EXPECT_TRUE(banners.onButton);
  EXPECT_FALSE(left->interactable());
  banners.OnClickRightButton();  // ignored while the move runs
  engine.StepSeconds(0.2);
  // One and not two: the second click was dropped.
  EXPECT_EQ(banners.nowBanner, 1);
  EXPECT_FALSE(banners.onButton);
  EXPECT_TRUE(left->interactable());
  EXPECT_FLOAT_EQ(strip.anchoredPosition.x, 0);

  banners.OnClickLeftButton();
  EXPECT_FALSE(right->interactable());
  engine.StepSeconds(0.2);
  // The first left click went from 1 to 0, and this one goes from 0 round to 2.
  banners.OnClickLeftButton();
  engine.StepSeconds(0.2);
  EXPECT_EQ(banners.nowBanner, 2) << "back past the first to the last";
  EXPECT_FLOAT_EQ(strip.anchoredPosition.x, banners.def_pos.x);
  EXPECT_TRUE(right->interactable());
}

TEST_F(BannerFixture, ADragSettlesOnTheNearestPage) {
  BannerScroll& banners = Build(Row(1) + Row(2) + Row(3));
  // The strip rests at 600 and is dragged to about 200, which is nearer to 0 than to 600, so it
  // settles one page on.
  DragStrip(-400);  // more than half a page to the left
  engine.StepSeconds(0.5);
  EXPECT_EQ(banners.nowBanner, 1);
  EXPECT_FLOAT_EQ(strip.anchoredPosition.x, banners.def_pos.x);
  EXPECT_FALSE(banners.isScroll);

  // From 0 to about 200 is still nearer to 0, so the page stays.
  DragStrip(200);  // less than half a page to the right
  engine.StepSeconds(0.5);
  EXPECT_EQ(banners.nowBanner, 1);
  EXPECT_FLOAT_EQ(strip.anchoredPosition.x, banners.def_pos.x);

  // About 350 is past the halfway mark of 300, so the strip goes on to 600 and back to the first
  // page.
  DragStrip(350);
  engine.StepSeconds(0.5);
  EXPECT_EQ(banners.nowBanner, 0);
  EXPECT_FLOAT_EQ(strip.anchoredPosition.x, banners.def_pos.x);
}

TEST_F(BannerFixture, AHeldPageStopsTheAdvanceAndFiresItsLongPress) {
  BannerScroll& banners = Build(Row(1) + Row(2) + Row(3));
  // The first page is the centred one after Build, so it lies under the press at the middle of the
  // screen.
  auto* held = strip.gameObject().GetChild(0).GetComponent<LongPressBanner>();
  std::vector<double> fired;
  held->onLongPress.AddListener([&] { fired.push_back(engine.time().realtimeSinceStartup); });
  const double pressedAt = engine.time().realtimeSinceStartup;
  input.Press(0, {540, 960});
  engine.Step(kFrame);
  EXPECT_TRUE(banners.isPushBanner);
  engine.StepSeconds(8);
  EXPECT_EQ(banners.nowBanner, 0) << "no advance while held";
  // The first firing comes at about 0.6 s, which leaves 7.4 s for one every 0.1 s, some 75 in all;
  // 70 allows for times rounded to frames.
  ASSERT_GE(fired.size(), 70u);
  EXPECT_NEAR(fired[0] - pressedAt, 0.6, 2 * kFrame) << "held 0.5 s, then every 0.1 s";
  EXPECT_NEAR(fired[1] - fired[0], 0.1, 1.5 * kFrame);
  input.Release(0);
  engine.Step(kFrame);
  EXPECT_FALSE(banners.isPushBanner);
  EXPECT_FALSE(held->isPressed());
  const std::size_t count = fired.size();
  // The five seconds start anew at the release: the long hold is not made up for, and just one
  // page is passed.
  engine.StepSeconds(5.2);
  EXPECT_EQ(fired.size(), count);
  EXPECT_EQ(banners.nowBanner, 1) << "advancing again";
}

TEST_F(BannerFixture, APageHeldIntoADragStaysHeldUntilTheDragEnds) {
  BannerScroll& banners = Build(Row(1) + Row(2) + Row(3));
  auto* held = strip.gameObject().GetChild(0).GetComponent<LongPressBanner>();
  input.Press(0, {540, 960});
  // Long enough for the page to be in its held state before the pointer moves.
  engine.StepSeconds(0.7);
  ASSERT_TRUE(held->isPressed());
  // A move of 100 turns the press into a drag. The scroll remembers the held page in
  // pressedButton, and lets go of it when the drag ends.
  input.Move(0, {440, 960});
  engine.Step(kFrame);
  EXPECT_TRUE(scroll.isDrag());
  EXPECT_TRUE(held->isPressed()) << "the drag's press cancel leaves it held";
  EXPECT_EQ(scroll.pressedButton, held);
  input.Release(0);
  engine.Step(kFrame);
  EXPECT_FALSE(held->isPressed());
  EXPECT_FALSE(banners.isPushBanner);
  EXPECT_EQ(scroll.pressedButton, nullptr);
}

// Keeps the parameters of its openings.
class WebProbe final : public UIDialog {
 public:
  std::vector<Params> openings;

 protected:
  // Runs at each opening, so the size of the list is the number of times the dialog was opened.
  void OnInitialize(const Params& param) override { openings.push_back(param); }
};

TEST_F(BannerFixture, ALinkOpensInTheWebDialogOrTheBrowser) {
  // One row for each way a link can go: a relative page for the web dialog, a full address for the
  // browser, a browser row with an empty link, and a display kind the code does not know.
  Build(Row(1) + Row(2, "Home", "Browser", "https://nukurin.example/shop") + Row(3, "Home", "Browser", "") +
        Row(4, "Home", "Elsewhere", "https://nukurin.example/"));
  auto link = [&](int i) { return strip.gameObject().GetChild(static_cast<std::size_t>(i)).GetComponent<OpenWebPage>(); };
  // The recorder notes addresses instead of opening them, so the test can compare them.
  RecordingUrlOpener* opened = UrlOpener::Of(engine).recorder();
  ASSERT_NE(opened, nullptr);

  link(0)->OpenWeb();
  // No dialog manager exists yet, so the WebView row falls back to the browser, and its relative
  // link is completed with the server's address.
  ASSERT_EQ(opened->opened().size(), 1u) << "without the web dialog, the browser";
  EXPECT_EQ(opened->opened()[0], "http://127.0.0.1:8631/api/news/welcome.html");
  link(1)->OpenWeb();
  EXPECT_EQ(opened->opened().back(), "https://nukurin.example/shop");
  link(2)->OpenWeb();
  link(3)->OpenWeb();
  EXPECT_EQ(opened->opened().size(), 2u) << "an empty link and an unknown kind open nothing";

  // Added only now, after the fallback was tried: from here on the same link finds the web dialog.
  UIDialogManager& dialogs = kit::CreateDialogManager(engine.scenes().active());
  WebProbe& web = kit::AddDialog<WebProbe>(dialogs, "TermsDialog");
  engine.Step(kFrame);
  // Goes through input this time, so the page's button is covered as well. The first page is found
  // by its object name, the template's name and its index.
  InputSystem::Of(engine).Tap("Banner0");
  ASSERT_TRUE(testing::StepUntil(engine, [&] { return !web.openings.empty(); }, 10));
  const Params& params = web.openings[0];
  EXPECT_EQ(std::any_cast<std::string>(params->at("key")), "notice");
  EXPECT_EQ(std::any_cast<std::string>(params->at("url")), "http://127.0.0.1:8631/api/news/welcome.html");
  EXPECT_EQ(std::any_cast<bool>(params->at("ishtml")), false);
  // Still the two from before: the link went to the dialog and not to the browser too.
  EXPECT_EQ(opened->opened().size(), 2u);
}

TEST_F(BannerFixture, PagesShowTheirPictureFromTheCatalog) {
  // Put into the catalog before Build, since the pages ask for their pictures once they are made.
  // Only b1 gets one.
  content.AddBytes("Banner/b1", PngCodec::Encode(Bitmap(8, 4, Rgba8{200, 120, 80, 255})), {"default"});
  BannerScroll& banners = Build(Row(1) + Row(2));
  Image* picture = strip.gameObject().GetChild(0).GetComponent<Image>();
  // Loading is not bound to a number of frames, so the engine is stepped until the sprite is
  // there.
  ASSERT_TRUE(testing::StepUntilReal(engine, [&] { return picture->sprite() != nullptr; }, 5));
  // The sprite keeps the picture's own 8 by 4 pixels, whatever the size of the page.
  EXPECT_EQ(picture->sprite()->size, Vec2(8, 4));
  engine.StepSeconds(0.2);
  EXPECT_EQ(strip.gameObject().GetChild(1).GetComponent<Image>()->sprite(), nullptr) << "a missing picture leaves the page plain";
  // A page without its picture still counts and keeps its place in the ring.
  EXPECT_EQ(banners.bannerCount, 2);
}

}  // namespace
}  // namespace nk
