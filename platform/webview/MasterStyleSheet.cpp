/*
 * Holds the base rules as one raw string literal and hands out a view of it. Sizes are mostly in
 * em, so headings, lists and small print follow the 16px that body sets. WebPageWork loads the
 * text into its litehtml context when it is built, before it parses a page, so a page's own rules
 * are applied on top of these.
 */
#include "platform/webview/MasterStyleSheet.h"

namespace nk {

// The view points at a literal, which lives as long as the program, so it may be kept freely. A
// caller that needs a NUL-terminated text copies it first, as WebPageWork does.
std::string_view MasterStyleSheet() {
  // An em in font-size counts from the parent's size, an em in a margin from the element's own: h1
  // directly in body is 1.6 * 16 = 25.6px, with a bottom margin of 0.7 * 25.6, about 17.9px. The
  // literal runs to the closing parenthesis followed by css and a quote, so that sequence must not
  // appear in the rules.
  return R"css(
html { display: block; background-color: transparent; }
head, title, meta, link, style, script, noscript, template, base, iframe, object, embed, audio, video, canvas {
  display: none;
}
body {
  display: block; margin: 16px; font-family: sans-serif; font-size: 16px; line-height: 1.7; color: #3a3330;
}
div, section, article, header, footer, nav, main, aside, figure, figcaption, address, details, summary,
form, fieldset, center { display: block; }
center { text-align: center; }
p { display: block; margin: 0 0 0.9em 0; }
h1, h2, h3, h4, h5, h6 { display: block; font-weight: bold; line-height: 1.4; color: #2b2420; }
h1 { font-size: 1.6em; margin: 0.2em 0 0.7em 0; }
h2 { font-size: 1.3em; margin: 1.2em 0 0.6em 0; }
h3 { font-size: 1.12em; margin: 1.1em 0 0.5em 0; }
h4, h5, h6 { font-size: 1em; margin: 1em 0 0.4em 0; }
ul, ol, menu, dir { display: block; margin: 0 0 0.9em 0; padding-left: 1.6em; }
ul { list-style-type: disc; }
ul ul { list-style-type: circle; }
ul ul ul { list-style-type: square; }
ol { list-style-type: decimal; }
li { display: list-item; margin: 0.2em 0; }
dl { display: block; margin: 0 0 0.9em 0; }
dt { display: block; font-weight: bold; }
dd { display: block; margin: 0 0 0.5em 1.6em; }
a { color: #d4583c; text-decoration: underline; }
strong, b, th { font-weight: bold; }
em, i, cite, var, dfn { font-style: italic; }
small { font-size: 0.85em; }
big { font-size: 1.15em; }
sub { vertical-align: sub; font-size: 0.8em; }
sup { vertical-align: super; font-size: 0.8em; }
u, ins { text-decoration: underline; }
s, strike, del { text-decoration: line-through; }
mark { background-color: #fff1a8; }
blockquote {
  display: block; margin: 0 0 0.9em 0; padding: 0.3em 0 0.3em 0.9em; border-left: 4px solid #efc7b8; color: #5a514c;
}
pre, code, kbd, samp, tt { font-family: monospace; }
pre {
  display: block; white-space: pre; margin: 0 0 0.9em 0; padding: 0.6em 0.8em; background-color: #f6f1ec; line-height: 1.5;
}
hr { display: block; height: 0; margin: 1em 0; border: none; border-top: 1px solid #e2d8d0; }
br { display: block; }
img { display: inline-block; max-width: 100%; }
table { display: table; border-collapse: collapse; margin: 0 0 0.9em 0; }
caption { display: table-caption; text-align: center; }
thead { display: table-header-group; }
tbody { display: table-row-group; }
tfoot { display: table-footer-group; }
tr { display: table-row; }
td, th { display: table-cell; padding: 4px 8px; border: 1px solid #e2d8d0; vertical-align: top; text-align: left; }
th { background-color: #faf3ee; }
input, button, select, textarea { display: inline-block; }
)css";
}

}  // namespace nk
