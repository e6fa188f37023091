/*
 * Drives a WebView as a user would, with pages from a local server or inline HTML, and checks its
 * state, history, scrolling, log and drawn pixels. A load is not finished when the call returns: a
 * test steps frames, mostly through Settle, until the view stops loading, and only then reads the
 * result. What reached the network is judged by the server's list of requests, and what was drawn
 * by the page graphic's paint commands or a captured bitmap. Tests of limits call Configure with
 * changed settings before they load the page concerned.
 */
#include "platform/webview/WebView.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/canvas/PngCodec.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/device/UrlOpener.h"
#include "platform/net/HttpResult.h"
#include "platform/webview/WebDocument.h"
#include "tests/platform/webview/WebViewFixture.h"

namespace nk {
namespace {

class WebViewTest : public test::WebViewFixture {
 protected:
  GameObject& gameObject() { return view->gameObject(); }
};

// A 48 x 32 picture: a warm gradient with a darker frame.
std::string PicturePng() {
  Bitmap b(48, 32);
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 48; ++x) {
      // The border is two pixels wide. Inside it y is at most 29 and x at most 45, so green stays
      // at 142 or more and blue at 195 or less, and the casts to a byte lose nothing.
      const bool frame = x < 2 || y < 2 || x >= 46 || y >= 30;
      b.Set(x, y, frame ? Rgba8{170, 90, 60, 255}
                        : Rgba8{255, static_cast<std::uint8_t>(200 - y * 2), static_cast<std::uint8_t>(150 + x), 255});
    }
  const std::vector<std::uint8_t> png = PngCodec::Encode(b);
  return std::string(png.begin(), png.end());
}

TEST_F(WebViewTest, DrawsAPageWithHeadingsListsLinksPicturesAndWrappedJapanese) {
  // Served beside the page, because the page names the picture by a relative address.
  Serve("bath.png", PicturePng());
  const std::string page = Serve("page.html", R"(<!DOCTYPE html>
<html><head><meta charset="utf-8"><title>お風呂のきほん</title></head><body>
<h1>お風呂のきほん</h1>
<p>ぬるめのお湯にゆっくりつかると、からだの芯まであたたまります。寝る一時間前に上がるのがおすすめです。</p>
<h2>入るまえに</h2>
<ul><li>コップ一杯の水を飲む</li><li>脱衣所をあたためておく</li></ul>
<p><img src="bath.png" alt=""> 詳しくは<a href="more.html">こちら</a>。</p>
</body></html>)");
  view->Load(page);
  ASSERT_TRUE(Settle());
  ASSERT_EQ(view->state(), WebViewState::Shown);
  EXPECT_EQ(view->title(), "お風呂のきほん");
  EXPECT_EQ(view->LinkTexts(), std::vector<std::string>{"こちら"});
  // Compares the whole screen, so a change in fonts, spacing or the default style shows up here as
  // well.
  EXPECT_TRUE(test::MatchesGolden(Capture(), test::kWebGoldenFolder, "page"));
}

// A page of numbered paragraphs, long enough to scroll through several screens.
std::string LongPage(int paragraphs) {
  // Each paragraph carries an id made of p and its number, counted from 1. The page has no title.
  std::string html = "<html><body><h1>利用規約</h1>";
  for (int i = 1; i <= paragraphs; ++i)
    html += "<p id=\"p" + std::to_string(i) + "\">第" + std::to_string(i) +
            "条　本サービスの利用者は、この規約に同意したうえでサービスを利用するものとします。</p>";
  return html + "</body></html>";
}

TEST_F(WebViewTest, ALinkToAnotherHostIsHandedToTheBrowser) {
  const std::string page = Serve("links.html", R"(<body><p><a href="https://store.example.com/app?id=1">ストア</a></p>
<p><a href="mailto:support@example.com">メール</a></p></body>)");
  view->Load(page);
  ASSERT_TRUE(Settle());
  // RevealLink scrolls the link into view and gives the screen point to tap, or nothing if there
  // is no such link.
  auto store = view->RevealLink("ストア");
  ASSERT_TRUE(store);
  TapAt(*store);
  // Opened addresses are recorded here, so the test can read back what was handed over.
  RecordingUrlOpener* opened = UrlOpener::Of(engine).recorder();
  ASSERT_TRUE(opened);
  EXPECT_EQ(opened->opened(), std::vector<std::string>{"https://store.example.com/app?id=1"});
  EXPECT_EQ(view->url(), page) << "the view stays on its page";
  // Handing a link to the browser adds no entry to the view's own history.
  EXPECT_FALSE(view->CanGoBack());

  // A link that is no web address goes nowhere.
  LogCapture log;
  TapAt(*view->RevealLink("メール"));
  // Still the one address from before: the mail link was not passed on.
  EXPECT_EQ(opened->opened().size(), 1u);
  EXPECT_TRUE(log.Contains("not a web address"));
}

TEST_F(WebViewTest, AnAddressItMayNotShowIsRefusedShowsNothingAndIsLogged) {
  // A page first, so that a refusal can be seen to clear it.
  view->LoadHtml("<p>前のページ</p>");
  ASSERT_TRUE(Settle());
  // Each address fails for its own reason: plain http to a host that is not loopback, https to a
  // host not on the list, an allowed host with the wrong scheme, and three that are no web address
  // at all.
  for (const char* address : {"http://example.com/rule.html", "https://example.com/rule.html", "ftp://127.0.0.1/x",
                              "file:///etc/passwd", "javascript:alert(1)", "not an address"}) {
    // A fresh capture for each address, so a message from the one before cannot satisfy the check.
    LogCapture log;
    view->Load(address);
    engine.Step(testing::kFrame);
    EXPECT_EQ(view->state(), WebViewState::Empty) << address;
    EXPECT_TRUE(log.Contains("not shown (pages load only over https, or http on the loopback host, from the allowed hosts)"))
        << address;
    EXPECT_FALSE(log.Contains("?")) << "no query in the log";
  }
  // Refused before any request went out, even for the address that names the server's own host.
  EXPECT_TRUE(server.server().Requests().empty());
  const Bitmap frame = Capture();
  // Only the white background: no text is left of the page before.
  int ink = 0;
  // Counts the pixels that are not pure white over the whole frame, which the view fills.
  for (int y = 0; y < frame.height(); ++y)
    for (int x = 0; x < frame.width(); ++x) ink += frame.At(x, y) != Rgba8{255, 255, 255, 255};
  EXPECT_EQ(ink, 0);
}

TEST_F(WebViewTest, ALinkToAnAllowedHostNavigatesAndTheBackButtonReturns) {
  const std::string second = Serve("second.html", "<body><h1>二ページ目</h1><p>戻るボタンで前へ。</p></body>");
  // Thirty paragraphs push the link well below the first screen, so following it starts from a
  // scrolled page.
  const std::string first = Serve("first.html", LongPage(30) + R"(<p><a href="second.html">次のページ</a></p>)");
  view->Load(first);
  ASSERT_TRUE(Settle());
  EXPECT_FALSE(view->CanGoBack());
  // The button is there from the start and is only switched on and off, so this pointer serves for
  // the whole test.
  GameObject* back = gameObject().Find("BackButton");
  ASSERT_TRUE(back);
  EXPECT_FALSE(back->activeSelf()) << "nothing to go back to";

  auto next = view->RevealLink("次のページ");
  ASSERT_TRUE(next);
  // Read after RevealLink has scrolled and before the tap: this is the place that going back has
  // to restore.
  const float scrolled = view->scrollTop();
  EXPECT_GT(scrolled, 0) << "the link lies below the first screen";
  TapAt(*next);
  ASSERT_TRUE(Settle());
  EXPECT_EQ(view->url(), second);
  // The second page has no title element, and its heading does not stand in for one.
  EXPECT_EQ(view->title(), "");
  EXPECT_FLOAT_EQ(view->scrollTop(), 0);
  EXPECT_TRUE(view->CanGoBack());
  EXPECT_TRUE(back->activeSelf());

  // The view's own button goes back, to where the first page was scrolled.
  const TapTarget tap = InputSystem::Of(engine).Tap("BackButton");
  ASSERT_TRUE(tap.object);
  engine.StepSeconds(3 * testing::kFrame);
  ASSERT_TRUE(Settle());
  EXPECT_EQ(view->url(), first);
  EXPECT_FLOAT_EQ(view->scrollTop(), scrolled);
  EXPECT_FALSE(view->CanGoBack());
  EXPECT_FALSE(back->activeSelf());
  // Going back showed the page kept, without fetching it again.
  int fetches = 0;
  // Adds 1 for each request for the first page. The relative link and the history could both cause
  // one, but only the first load may.
  for (const auto& request : server.server().Requests()) fetches += request.path == "/content/first.html";
  EXPECT_EQ(fetches, 1);

  // Switched off, the button stays hidden even with somewhere to go back to.
  view->SetBackButton(WebBackButton::Hidden);
  TapAt(*view->RevealLink("次のページ"));
  ASSERT_TRUE(Settle());
  EXPECT_TRUE(view->CanGoBack());
  EXPECT_FALSE(back->activeSelf());
}

TEST_F(WebViewTest, DragsAndTheWheelScrollThePageAndItStopsAtItsEnds) {
  view->Load(Serve("long.html", LongPage(40)));
  ASSERT_TRUE(Settle());
  // The furthest the page can scroll: at this offset its last line meets the bottom of the view.
  const float most = view->pageHeight() - view->viewportHeight();
  ASSERT_GT(most, 1000) << "a page several screens long";
  // In screen points y grows upwards, so adding to y below moves the finger up.
  const Vec2 middle(kWidth / 2.0f, kHeight / 2.0f);

  // A finger moving up drags the page up by as much, and a fling coasts on.
  Drag(middle, middle + Vec2(0, 200));
  const float dragged = view->scrollTop();
  // Less the few pixels the finger moves before a drag begins.
  EXPECT_GE(dragged, 180);
  engine.StepSeconds(1);
  EXPECT_GT(view->scrollTop(), dragged + 50) << "the page coasts on after the finger lifts";
  engine.StepSeconds(4);
  const float coasted = view->scrollTop();
  engine.StepSeconds(1);
  // Five seconds after the finger lifted, another second may move the page by no more than 2
  // pixels.
  EXPECT_NEAR(view->scrollTop(), coasted, 2) << "and comes to rest";

  // A finger moving down at the top leaves it at the top.
  view->ScrollTo(0);
  Drag(middle, middle - Vec2(0, 300));
  engine.StepSeconds(1);
  EXPECT_FLOAT_EQ(view->scrollTop(), 0);

  // The wheel: down past the end stops at the end, up past the top at the top.
  InputSystem& input = InputSystem::Of(engine);
  // Many more turns than the page needs, so that most of them push against the end.
  for (int i = 0; i < 200; ++i) {
    input.Scroll(middle, Vec2(0, -60));
    engine.Step(testing::kFrame);
  }
  EXPECT_FLOAT_EQ(view->scrollTop(), most);
  // Kept to be compared with the top of the page: the offset alone would not show that the drawing
  // follows it.
  const Bitmap atEnd = Capture();
  for (int i = 0; i < 200; ++i) {
    input.Scroll(middle, Vec2(0, 60));
    engine.Step(testing::kFrame);
  }
  EXPECT_FLOAT_EQ(view->scrollTop(), 0);
  EXPECT_FALSE(Capture() == atEnd) << "the content moved on the screen";
  // A fling at the end goes no further.
  view->ScrollTo(most);
  // Three moves instead of six cover 100 pixels a frame, which makes for a faster fling than the
  // first.
  Drag(middle, middle + Vec2(0, 300), 3);
  engine.StepSeconds(2);
  EXPECT_FLOAT_EQ(view->scrollTop(), most);
}

TEST_F(WebViewTest, APageThatCannotBeFetchedShowsOurPageSayingSo) {
  WebViewSettings settings = Settings();
  // Short enough to keep the test quick, and well below the 10 s that Settle waits.
  settings.fetchTimeoutSeconds = 0.5;
  settings.maxPageBytes = 64 * 1024;
  Configure(settings);
  // 100 KiB against the limit of 64 KiB set above.
  const std::string large = Serve("large.html", std::string(100 * 1024, 'x'));
  const std::string slow = Serve("slow.html", "<p>遅いページ</p>");
  // The server holds back its answer to each request for this page, so it is the view's own
  // timeout that has to end the load.
  server.server().InjectContentFault("slow.html", localserver::Fault::Hang(), localserver::FaultRepeat::Always);
  const struct {
    std::string url;
    const char* logged;
  } cases[] = {
      {server.ContentUrl("missing.html"), "HTTP 404"},
      {large, "too large"},
      {slow, "timeout"},
  };
  // The view goes straight from one failure to the next, so each load also has to replace the
  // failure page before it.
  for (const auto& c : cases) {
    LogCapture log;
    view->Load(c.url);
    ASSERT_TRUE(Settle()) << c.url;
    EXPECT_EQ(view->state(), WebViewState::Failed) << c.url;
    EXPECT_TRUE(log.Contains(c.logged)) << log.Text();
    // Keeping the address lets a failed page be told apart by its URL, though what is shown is the
    // built-in page.
    EXPECT_EQ(view->url(), c.url) << "the failed address is in the history";
    EXPECT_GT(view->pageHeight(), 0) << "our page is shown";
  }
  // Lets go of the held request, which is no longer needed. The picture compared next is that of
  // the last case, the timeout.
  server.server().ReleaseHangs();
  EXPECT_TRUE(test::MatchesGolden(Capture(), test::kWebGoldenFolder, "failure"));
}

TEST(WebFailurePage, ItsAdviceFitsWhatWentWrong) {
  // An answer that did arrive, with the given HTTP status, as opposed to the helper below, where
  // the transport failed and the status is 0.
  auto reply = [](long status) { return HttpResult{TransportError::None, status, {}, {}}; };
  auto failure = [](TransportError error) { return HttpResult{error, 0, {}, "x"}; };
  // The advice depends on the kind of failure. 404 and 410 both mean that the page is gone, 503
  // blames the server, and 403 gets the general advice to try later. A lost connection and a
  // timeout point to the connection, but a refused request does not, since a better connection
  // would not help.
  const struct {
    HttpResult result;
    std::string says;
  } cases[] = {
      {reply(404), "このページは見つかりませんでした"},
      {reply(410), "このページは見つかりませんでした"},
      {reply(503), "サーバーで問題が起きています"},
      {reply(403), std::string(kTryLaterAdvice)},
      {failure(TransportError::ConnectionFailed), std::string(kConnectionAdvice)},
      {failure(TransportError::Timeout), std::string(kConnectionAdvice)},
      {failure(TransportError::Refused), std::string(kTryLaterAdvice)},
  };
  for (const auto& c : cases) {
    // The page is built as a string without a view, so only its wording is under test.
    const std::string page = FailurePage("reason", FailureAdvice(c.result));
    EXPECT_NE(page.find(c.says), std::string::npos) << c.result.status << " " << page;
    // A page that is not there is no matter of the connection.
    if (c.result.status == 404) EXPECT_EQ(page.find("通信環境"), std::string::npos);
  }
}

TEST_F(WebViewTest, InlineHtmlTakesTheFrameBackgroundAndAlpha) {
  view->SetBackgroundColor(Color(0.1f, 0.2f, 0.3f));
  view->LoadHtml("<body style=\"margin:0\"><div style=\"height:40px;background-color:#ff0000\"></div></body>");
  ASSERT_TRUE(Settle());
  // Centred on the screen of 360 x 480, the frame covers x 80 to 280 and y 190 to 290 of the
  // bitmap, whose y runs downwards. The red block takes its first 40 rows, 190 to 230.
  view->SetFrame(Rect(-100, -50, 200, 100));
  Bitmap frame = Capture();
  // The frame's top left: the page's red block; below it the background; outside, the screen.
  EXPECT_EQ(frame.At(kWidth / 2 - 95, kHeight / 2 - 45), (Rgba8{255, 0, 0, 255}));
  // At y 260, below the block. The background 0.1, 0.2, 0.3 times 255 is 25.5, 51 and 76.5, which
  // round to 26, 51 and 77.
  EXPECT_EQ(frame.At(kWidth / 2, kHeight / 2 + 20), (Rgba8{26, 51, 77, 255}));
  EXPECT_EQ(frame.At(5, 5), (Rgba8{0, 0, 0, 255}));
  EXPECT_NEAR(view->viewportHeight(), 100, 0.01);

  // Alpha covers the page as well as the background, so the red block vanishes too.
  view->SetAlpha(0);
  frame = Capture();
  EXPECT_EQ(frame.At(kWidth / 2 - 95, kHeight / 2 - 45), (Rgba8{0, 0, 0, 255}));
  view->SetAlpha(1);
  // Here only the background's own alpha is 0. The page on top keeps its full colour, as the last
  // check shows.
  view->SetBackgroundColor(Color(1, 1, 1, 0));
  frame = Capture();
  EXPECT_EQ(frame.At(kWidth / 2, kHeight / 2 + 20), (Rgba8{0, 0, 0, 255})) << "a clear background shows what is beneath";
  EXPECT_EQ(frame.At(kWidth / 2 - 95, kHeight / 2 - 45), (Rgba8{255, 0, 0, 255}));
}

TEST_F(WebViewTest, ACopyOfATemplateKeepsItsLooksAndShowsItsOwnPages) {
  view->SetBackgroundColor(Color(1, 1, 1, 0));
  view->SetBackButton(WebBackButton::Hidden);
  view->LoadHtml(LongPage(20));
  ASSERT_TRUE(Settle());
  view->ScrollTo(300);
  // Copied only once the template has a page and a scroll offset, so that there is something the
  // copy could wrongly take over.
  GameObject& copy = GameObject::Instantiate(view->gameObject(), view->gameObject().parent());
  engine.Step(testing::kFrame);
  WebView* second = copy.GetComponent<WebView>();
  ASSERT_TRUE(second);
  EXPECT_EQ(second->state(), WebViewState::Empty);
  // The looks are settings of the view and come along, unlike its page.
  EXPECT_EQ(second->backgroundColor(), Color(1, 1, 1, 0));
  EXPECT_EQ(second->backButton(), WebBackButton::Hidden);
  ASSERT_TRUE(copy.Find("Viewport/Page"));
  EXPECT_TRUE(copy.Find("Viewport/Page")->GetComponent<WebPageGraphic>()->commands().empty()) << "no page of the template";

  const std::string page = Serve("copy.html", LongPage(20) + R"(<p><a href="https://example.com/">外のリンク</a></p>)");
  second->Load(page);
  // Settle watches the fixture's view, so the copy needs a wait of its own.
  ASSERT_TRUE(testing::StepUntilReal(engine, [&] { return !second->loading(); }));
  engine.Step(testing::kFrame);
  EXPECT_EQ(second->state(), WebViewState::Shown);
  EXPECT_FLOAT_EQ(second->scrollTop(), 0);
  // The copy scrolls and takes taps on its own; the template keeps its page and place.
  const auto link = second->RevealLink("外のリンク");
  ASSERT_TRUE(link);
  // The copy has the same parent as the template, and the tap has to reach the copy's link.
  TapAt(*link);
  EXPECT_EQ(UrlOpener::Of(engine).recorder()->opened(), std::vector<std::string>{"https://example.com/"});
  // Inline HTML has no address. A load that went to the template by mistake would have left one
  // here.
  EXPECT_EQ(view->url(), "");
  EXPECT_FLOAT_EQ(view->scrollTop(), 300);
}

TEST_F(WebViewTest, AViewLoadedBeforeItIsSwitchedOnShowsThePageOnceItIs) {
  RectTransform& rt = RectTransform::CreateChild(*view->gameObject().parent(), "Later");
  // Switched off before the view is added, so the view is asked to load without ever having been
  // active.
  rt.gameObject().SetActive(false);
  WebView& later = rt.gameObject().AddComponent<WebView>();
  later.SetFrame(Rect(-100, -100, 200, 200));
  later.LoadHtml("<p>あとで</p>");
  engine.Step(testing::kFrame);
  EXPECT_TRUE(later.loading()) << "read once it is switched on";
  rt.gameObject().SetActive(true);
  ASSERT_TRUE(testing::StepUntilReal(engine, [&] { return !later.loading(); }));
  EXPECT_EQ(later.state(), WebViewState::Shown);
  EXPECT_GT(later.pageHeight(), 0);
  // A height alone could come from layout. The commands show that the page was painted as well.
  EXPECT_FALSE(rt.gameObject().Find("Viewport/Page")->GetComponent<WebPageGraphic>()->commands().empty());
}

TEST_F(WebViewTest, ALinkedStyleSheetTakesEffectWhenItArrives) {
  // Green is not the colour text has without the sheet, so it can only come from this rule.
  Serve("green.css", "p { color: #00ff00; }");
  view->Load(Serve("styled.html", R"(<head><link rel="stylesheet" href="green.css"></head><body><p>みどり</p></body>)"));
  ASSERT_TRUE(Settle());
  engine.Step(testing::kFrame);
  // A reference into the graphic's own list, so it is taken after the last step rather than
  // before.
  const auto& commands = view->gameObject().Find("Viewport/Page")->GetComponent<WebPageGraphic>()->commands();
  int green = 0;
  for (const PaintCommand& c : commands)
    if (const auto* text = std::get_if<PaintText>(&c)) green += text->color == Color(0, 1, 0, 1);
  // The word is painted as a single text command, not one for each character.
  EXPECT_EQ(green, 1);
}

TEST_F(WebViewTest, EachPageMayAskForSoManyPictures) {
  WebViewSettings settings = Settings();
  // Two for each page, against the three pictures the first page asks for.
  settings.maxResources = 2;
  Configure(settings);
  for (const char* name : {"a.png", "b.png", "c.png", "d.png"}) Serve(name, PicturePng());
  // The names of the pictures requested so far, without their folder. The server's list keeps
  // growing, so the second check below still includes those of the first page.
  auto fetched = [&] {
    std::vector<std::string> paths;
    for (const auto& request : server.server().Requests())
      if (request.path.ends_with(".png")) paths.push_back(request.path.substr(request.path.rfind('/') + 1));
    // Fetched side by side: in any order.
    std::sort(paths.begin(), paths.end());
    return paths;
  };
  LogCapture log;
  view->Load(Serve("three.html", R"(<img src="a.png"><img src="b.png"><img src="c.png">)"));
  ASSERT_TRUE(Settle());
  // The first two in the page are fetched, and the third is refused without a request.
  EXPECT_EQ(fetched(), (std::vector<std::string>{"a.png", "b.png"}));
  EXPECT_TRUE(log.Contains("more than 2 pictures"));
  // The next page counts anew and finds what it shares with the last one kept.
  view->Load(Serve("next.html", R"(<img src="b.png"><img src="d.png">)"));
  ASSERT_TRUE(Settle());
  // b.png appears once although both pages use it, since it was kept. d.png is fetched because the
  // count began again: carried over from the last page, it would already be used up.
  EXPECT_EQ(fetched(), (std::vector<std::string>{"a.png", "b.png", "d.png"}));
}

TEST_F(WebViewTest, PicturesAndStyleSheetsComeOnlyFromTheAllowedHosts) {
  Serve("a.png", PicturePng());
  Serve("red.css", "p { color: #ff0000; }");
  // The same server, by a loopback name the view does not allow.
  std::string other = server.ContentUrl("a.png");
  other.replace(other.find("127.0.0.1"), 9, "localhost");
  std::string style = server.ContentUrl("red.css");
  style.replace(style.find("127.0.0.1"), 9, "localhost");
  LogCapture log;
  view->Load(Serve("elsewhere.html", "<head><link rel=\"stylesheet\" href=\"" + style + "\"></head><body><img src=\"" +
                                         other + "\"><p>本文</p></body>"));
  ASSERT_TRUE(Settle());
  EXPECT_EQ(view->state(), WebViewState::Shown);
  // Only the page itself was requested. Because both files exist on the server, the missing
  // requests show that the host check stopped them and not a failed fetch.
  for (const auto& request : server.server().Requests()) EXPECT_EQ(request.path, "/content/elsewhere.html");
  EXPECT_TRUE(log.Contains("not fetched (only https, or http on the loopback host, from the allowed hosts)"));
}

// A PNG of one flat colour: large in pixels, small in bytes.
std::string FlatPng(int width, int height) {
  // A single colour compresses very well, which gives a small download with a large decoded size.
  Bitmap b(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) b.Set(x, y, Rgba8{120, 180, 220, 255});
  const std::vector<std::uint8_t> png = PngCodec::Encode(b);
  return std::string(png.begin(), png.end());
}

// Counts the pictures that made it into the painted page. One that was refused or not decoded has
// no such command.
int PicturesPainted(const WebView& view) {
  int pictures = 0;
  for (const PaintCommand& c : view.gameObject().Find("Viewport/Page")->GetComponent<WebPageGraphic>()->commands())
    pictures += std::holds_alternative<PaintPicture>(c);
  return pictures;
}

TEST_F(WebViewTest, APageSPicturesStayWithinASideLimitAndAPixelBudget) {
  // Each 2048 x 2048 picture decodes to 16 MiB: the default budget holds three.
  const std::string large = FlatPng(2048, 2048);
  // Makes sure that it is the decoded size and not the download that goes over a limit.
  ASSERT_LT(large.size(), 100'000u) << "small to fetch";
  std::string page = "<body style=\"margin:0\">";
  for (const char* name : {"l1.png", "l2.png", "l3.png", "l4.png", "l5.png"}) {
    Serve(name, large);
    // Shown at 40 x 40, yet the budget counts the pixels of the decoded picture, 2048 x 2048 x 4
    // bytes.
    page += std::string("<img src=\"") + name + "\" width=\"40\" height=\"40\">";
  }
  // One pixel wider than allowed but only one high, so it weighs next to nothing in the budget and
  // only the limit on the side can refuse it.
  Serve("wide.png", FlatPng(WebViewSettings{}.maxPictureSide + 1, 1));
  page += "<img src=\"wide.png\"></body>";
  LogCapture log;
  view->Load(Serve("pictures.html", page));
  ASSERT_TRUE(Settle(30));
  EXPECT_EQ(view->state(), WebViewState::Shown);
  // Five large pictures were asked for and three fit. The page is shown all the same, without the
  // others.
  EXPECT_EQ(PicturesPainted(*view), 3);
  EXPECT_TRUE(log.Contains("4097 x 1 pixels, more than 4096 on a side")) << log.Text();
  EXPECT_TRUE(log.Contains("would take the page's pictures past")) << log.Text();
}

TEST_F(WebViewTest, APageIsReadOnAWorkerWhileFramesGoOnAndOverItsBudgetShowsOurFailurePage) {
  // A page that takes litehtml a while: the view is loading, and frames go on meanwhile.
  view->LoadHtml(LongPage(3000));
  int frames = 0;
  // The comma expression counts a frame each time the condition is asked, then gives the answer
  // itself.
  ASSERT_TRUE(testing::StepUntilReal(engine, [&] { return ++frames, !view->loading(); }, 60));
  EXPECT_EQ(view->state(), WebViewState::Shown);
  EXPECT_GT(frames, 2) << "the page was not read inside one frame";
  const float height = view->pageHeight();
  EXPECT_GT(height, 10000);

  // The same page with too little time: given up, and our page says so.
  WebViewSettings settings = Settings();
  // A fiftieth of a second, far less than a page of 3000 paragraphs takes.
  settings.pageBudgetSeconds = 0.02;
  Configure(settings);
  LogCapture log;
  view->LoadHtml(LongPage(3000));
  // LoadHtml returns before the page is read, so the failure cannot be known yet.
  EXPECT_EQ(view->state(), WebViewState::Loading);
  ASSERT_TRUE(Settle(30));
  EXPECT_EQ(view->state(), WebViewState::Failed);
  EXPECT_TRUE(log.Contains("page not shown")) << log.Text();
  // The failure page is short, so a smaller height shows that it took the place of the long one.
  EXPECT_LT(view->pageHeight(), height);
}

std::string Repeat(std::string_view unit, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += unit;
  return out;
}

TEST_F(WebViewTest, AHostilePageIsRefusedWithoutHarm) {
  WebViewSettings settings = Settings();
  // Gives each page a second, which leaves Settle plenty of its 10 s to see the load end in
  // failure rather than hang.
  settings.pageBudgetSeconds = 1;
  Configure(settings);
  // Each of these once crashed the app, or took it gigabytes or minutes.
  const struct {
    const char* what;
    std::string html;
  } hostile[] = {
      {"a comment trick", "<!-->" + Repeat("<div>", 40000) + "深い"},
      {"a quote inside an unquoted value", Repeat("<div class=a\"b>", 40000) + "深い"},
      {"divs that do not close themselves", Repeat("<div/>", 100000) + "深い"},
      {"a costly selector over deep divs", "<style>.none div div div div { color: red }</style>" + Repeat("<div>", 200)},
  };
  // One view takes the pages in turn, so it also has to recover from each refusal.
  for (const auto& page : hostile) {
    LogCapture log;
    view->LoadHtml(page.html);
    ASSERT_TRUE(Settle()) << page.what;
    EXPECT_EQ(view->state(), WebViewState::Failed) << page.what;
    EXPECT_TRUE(log.Contains("page not shown")) << page.what;
  }
  // As deep as is allowed, with the costly selector, still lays out in time.
  view->LoadHtml("<style>.none div div div div { color: red }</style>" + Repeat("<div>", WebDocument::kMaxDepth - 2) + "深い");
  ASSERT_TRUE(Settle());
  EXPECT_EQ(view->state(), WebViewState::Shown);
  // Scripts do not run and draw nothing; a picture that is no picture is left out.
  view->LoadHtml(R"(<body><script>document.write("x")</script><img src="http://127.0.0.1:1/x.png"><p>本文</p></body>)");
  ASSERT_TRUE(Settle());
  EXPECT_EQ(view->state(), WebViewState::Shown);
  // Boxes and letters far larger than any screen are drawn as far as they show.
  view->LoadHtml(R"(<body><div style="width:9000000px;height:9000000px;background-color:#ff0000">)"
                 R"(<p style="font-size:9000000px">大</p></div></body>)");
  ASSERT_TRUE(Settle());
  // Near the middle of a box 9,000,000 pixels high, far from its edges, where the centre of the
  // screen still has to come out red.
  view->ScrollTo(4'000'000);
  EXPECT_EQ(Capture().At(kWidth / 2, kHeight / 2), (Rgba8{255, 0, 0, 255}));
}

}  // namespace
}  // namespace nk
