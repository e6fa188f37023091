/*
 * Tests reading HTML without a view on the screen. HtmlShape is checked first: it measures how
 * deep and how large the parsed tree is, and gives up at a deadline or when cancelled. The fixture
 * then parses pages into a WebDocument, which is laid out at a given width before its paint
 * commands, links and anchors are read. Line breaking of Japanese text is tested twice, in the
 * pieces the container splits text into and in the lines that come out painted.
 */
#include "platform/webview/WebDocument.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <map>
#include <string>
#include <vector>

#include "platform/canvas/Typesetter.h"
#include "platform/core/Engine.h"
#include "platform/webview/HtmlShape.h"
#include "platform/webview/WebPageResources.h"
#include "platform/webview/WebViewService.h"

namespace nk {
namespace {

std::string Repeat(std::string_view unit, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += unit;
  return out;
}

TEST(HtmlShape, MeasuresTheTreeTheParserBuildsWhateverTheTextPretends) {
  // Depth counts html as 1, and elements include html, head and body, but not text or comments. In
  // the table the parser adds a tbody: html, body, table, tbody, tr, td make a depth of 6, and 3 +
  // table + tbody + 2 rows + 3 cells make 10 elements. In the list, 3 + ul + 4 items make 8.
  const struct {
    std::string html;
    int depth;
    int elements;
  } cases[] = {
      // html, head and body are always there.
      {"", 2, 3},
      {"<p>text</p>", 3, 4},
      {"<!DOCTYPE html><br><img src=x><hr/><meta charset=utf-8><!-- <div><div> -->", 3, 7},
      {"<script>if (a<b) { '<div><div>' }</script><p>", 3, 5},
      // Paragraphs and list items left open close at the next one.
      {"<ul><li>a<li>b<li>c<li>d</ul>", 4, 8},
      {"<p>one<p>two<p>three", 3, 6},
      {"<table><tr><td>a<td>b<tr><td>c</table>", 6, 10},
      {"<a><b></a></b><i>", 4, 6},
      // What a reading of the text alone gets wrong: "<!-->" is a whole comment, a quote
      // inside an unquoted value is part of the value, and a div does not close itself.
      {"<!-->" + Repeat("<div>", 100), 102, 103},
      {Repeat("<div title=a\"b>", 100), 102, 103},
      {Repeat("<div/>", 100), 102, 103},
  };
  // Far enough off that no case here can end for lack of time.
  const auto later = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  for (const auto& c : cases) {
    const std::optional<HtmlShape> shape = HtmlShape::Measure(c.html, later);
    ASSERT_TRUE(shape) << c.html;
    EXPECT_EQ(shape->depth, c.depth) << c.html;
    EXPECT_EQ(shape->elements, c.elements) << c.html;
  }
}

TEST(HtmlShape, AParseThatOutlastsItsDeadlineOrIsCancelledEndsEarly) {
  // The parser scans its open elements for every new one: this text takes it half a minute.
  const std::string deep = Repeat("<div>", 40000);
  const auto started = std::chrono::steady_clock::now();
  EXPECT_FALSE(HtmlShape::Measure(deep, started + std::chrono::milliseconds(100)));
  // Set before the parse begins, with a deadline a minute away, so only the flag can end this one
  // early.
  const std::atomic<bool> cancelled{true};
  EXPECT_FALSE(HtmlShape::Measure(deep, started + std::chrono::seconds(60), &cancelled));
  // Covers both calls together, so neither may run on to the end of the parse.
  EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(5));
}

class WebDocumentTest : public ::testing::Test {
 protected:
  // A failed parse is reported here with its error, but null is still returned, so a test has to
  // assert the page before using it. The page is given the fixture's engine services and
  // resources, and as a local of the test it is gone before they are.
  std::unique_ptr<WebDocument> Parse(const std::string& html) {
    std::string error;
    WebViewService& service = WebViewService::Of(engine);
    auto page = WebDocument::Parse(html, "https://help.example.com/help/page.html", Typesetter::Of(engine),
                                   service.breaker(), service.context(), resources, &error);
    EXPECT_TRUE(page) << error;
    return page;
  }
  // The text of each line of a painted page, by baseline from the top.
  static std::vector<std::u32string> Lines(const std::vector<PaintCommand>& commands) {
    // Sorted from the highest y down, since y grows upwards and the top line comes first. Glyphs
    // of separate text commands on one baseline join into one line in the order they are painted.
    std::map<float, std::u32string, std::greater<>> byBaseline;
    for (const PaintCommand& c : commands)
      if (const auto* text = std::get_if<PaintText>(&c))
        for (const PaintGlyph& g : text->glyphs) byBaseline[text->origin.y] += g.codePoint;
    std::vector<std::u32string> lines;
    for (auto& [y, line] : byBaseline) lines.push_back(line);
    return lines;
  }

  Engine engine;
  WebPageResources resources;
};

TEST_F(WebDocumentTest, SplitsJapaneseWhereALineMayBreakAndSpacesApart) {
  auto page = Parse("<p></p>");
  ASSERT_TRUE(page);
  // The page hands out its container as const, while the splitting is called on it as litehtml
  // would do.
  auto& container = const_cast<HtmlContainer&>(page->container());
  std::vector<std::string> pieces;
  container.split_text(
      "お風呂「ゆっくり」です。 Hello  world", [&](const char* word) { pieces.push_back(word); },
      [&](const char* space) { pieces.push_back("[" + std::string(space) + "]"); });
  // Square brackets mark what came through the space callback. An opening bracket stays with the
  // character after it, and a closing mark or a small っ with the one before, so no break can fall
  // between them. Two spaces arrive as two pieces.
  EXPECT_EQ(pieces, (std::vector<std::string>{"お", "風", "呂", "「ゆっ", "く", "り」", "で", "す。", "[ ]", "Hello", "[ ]",
                                              "[ ]", "world"}));
}

TEST_F(WebDocumentTest, JapaneseWrapsInsideTheWidthWithoutALineStartingOnAClosingMark) {
  auto page = Parse(
      "<body style=\"margin:0\"><p>きょうもおつかれさまでした。ぬるめのお湯にゆっくりつかって、からだの芯まで"
      "あたたまりましょう。「おやすみなさい」と言ってから、ふとんに入るのがおすすめです。</p></body>");
  ASSERT_TRUE(page);
  page->Layout(200, 400);
  const std::vector<PaintCommand> commands = page->Paint(1);
  const std::vector<std::u32string> lines = Lines(commands);
  ASSERT_GE(lines.size(), 4u) << "a long paragraph in a narrow view takes several lines";
  for (const std::u32string& line : lines) {
    EXPECT_EQ(std::u32string(U"。、」）").find(line.front()), std::u32string::npos) << "a line starts on a closing mark";
    EXPECT_NE(line.back(), U'「') << "a line ends on an opening bracket";
  }
  // No text may run past the width of 200, with half a pixel allowed for rounding.
  for (const PaintCommand& c : commands)
    if (const auto* text = std::get_if<PaintText>(&c)) EXPECT_LE(text->origin.x + text->width, 200.5f);
}

TEST_F(WebDocumentTest, FindsLinksAndAnchorsAndResolvesAgainstThePage) {
  auto page = Parse(R"(<body><p>まずは<a href="bath.html">お風呂の入り方</a>から。</p>
<div style="height:900px"></div><h2 id="alarm">アラーム</h2><a name="end"></a><base href="/top/"></body>)");
  ASSERT_TRUE(page);
  page->Layout(320, 480);
  const std::vector<WebDocument::Link> links = page->Links();
  // The anchor with only a name has no href, so it is no link.
  ASSERT_EQ(links.size(), 1u);
  EXPECT_EQ(links[0].text, "お風呂の入り方");
  EXPECT_EQ(links[0].href, "bath.html");
  // The link's box lies on the text, and a tap there reports it.
  EXPECT_GT(links[0].box.width, 50);
  const litehtml::position& box = links[0].box;
  EXPECT_EQ(page->LinkAt(box.x + box.width / 2, box.y + box.height / 2), "bath.html");
  // 300 pixels further down lies the empty block, which is 900 high.
  EXPECT_EQ(page->LinkAt(box.x + box.width / 2, box.y + 300), std::nullopt);
  EXPECT_GT(page->AnchorTop("alarm").value_or(0), 900);
  EXPECT_TRUE(page->AnchorTop("end"));
  EXPECT_FALSE(page->AnchorTop("nowhere"));
  // Pasted into an attribute selector, this name would close it and add a second one that matches
  // any element with an id. It has to be taken as a plain name, which no element here bears.
  EXPECT_FALSE(page->AnchorTop("alarm\"],[id"));
  // A <base> moves what addresses resolve against.
  EXPECT_EQ(page->container().Resolve("bath.html"), "https://help.example.com/top/bath.html");
}

}  // namespace
}  // namespace nk
