/*
 * Checks the two steps that make text and drawings fit for an HTML page: escaping plain text, and
 * turning a whole SVG document into an element that can stand inside the page. The drawing tests
 * pair one accepted document, whose ids gain a prefix, with a list of inputs that must give no
 * result at all.
 */
#include "cli/inline_svg.h"

#include <gtest/gtest.h>

#include "cli/html_text.h"

namespace tw::cli {
namespace {

TEST(HtmlTextTest, EscapesMarkupQuotesAndControlCharacters) {
  EXPECT_EQ(html_escaped("T-1 <script>\"a\" & 'b'</script>"),
            "T-1 &lt;script&gt;&quot;a&quot; &amp; &#39;b&#39;&lt;/script&gt;");
  // Tab and newline stay, while 0x01 and 0x7F each become U+FFFD (bytes EF BF BD). The literals
  // are split because a hex escape would otherwise take the following "d" as one more digit.
  EXPECT_EQ(html_escaped("a\tb\nc\x01" "d\x7f"), "a\tb\nc\xEF\xBF\xBD" "d\xEF\xBF\xBD");
  EXPECT_EQ(html_escaped("Ü 25 °C"), "Ü 25 °C");
}

// The shape of what dot -Tsvg writes.
constexpr const char* kDotSvg =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>\n"
    "<!DOCTYPE svg PUBLIC \"-//W3C//DTD SVG 1.1//EN\"\n \"http://www.w3.org/Graphics/SVG/1.1/DTD/svg11.dtd\">\n"
    "<!-- Title: T&#45;1 Pages: 1 -->\n"
    "<svg width=\"62pt\" height=\"44pt\" viewBox=\"0.00 0.00 62.00 44.00\" xmlns=\"http://www.w3.org/2000/svg\">\n"
    "<g id=\"graph0\" class=\"graph\">\n<title>T&#45;1</title>\n"
    "<!-- T&#45;1/stage 1 -->\n<g id=\"node1\" class=\"node\"><polygon fill=\"none\" points=\"1,2 3,4\"/>\n"
    "<text x=\"1\" y=\"2\">&lt;script&gt; &amp; &quot;</text></g>\n</g>\n</svg>\n";

TEST(InlineSvgTest, KeepsTheDrawingWithoutPrologOrCommentsAndPrefixesIds) {
  const std::optional<std::string> svg = inline_svg(kDotSvg, "block-2-");
  ASSERT_TRUE(svg.has_value());
  // Searching backwards from position 0 can match only at the very start, so this proves that
  // nothing precedes the svg tag.
  EXPECT_EQ(svg->rfind("<svg width=\"62pt\"", 0), 0u) << *svg;
  EXPECT_EQ(svg->find("<!"), std::string::npos);
  EXPECT_EQ(svg->find("<?"), std::string::npos);
  EXPECT_NE(svg->find("<g id=\"block-2-graph0\" class=\"graph\">"), std::string::npos);
  EXPECT_NE(svg->find("<g id=\"block-2-node1\""), std::string::npos);
  // Entities already in the drawing must pass through as they are; a second escaping would turn
  // "&lt;" into "&amp;lt;".
  EXPECT_NE(svg->find("<text x=\"1\" y=\"2\">&lt;script&gt; &amp; &quot;</text>"), std::string::npos);
}

TEST(InlineSvgTest, RefusesWhatNoDrawingHolds) {
  // The first seven hold script, an event handler, links, an image, foreign markup or a style url;
  // the last three are an unclosed quote, an unclosed comment and text without an svg element.
  const char* cases[] = {
      "<svg><script>alert(1)</script></svg>",
      "<svg><g onload=\"alert(1)\"></g></svg>",
      "<svg><a xlink:href=\"https://example.com\"><text>x</text></a></svg>",
      "<svg><image href=\"x.png\"/></svg>",
      "<svg><g href=\"https://example.com\"></g></svg>",
      "<svg><foreignObject><div>x</div></foreignObject></svg>",
      "<svg><g style=\"fill: url(https://example.com/x)\"></g></svg>",
      "<svg><g id=\"a\" class=\"b></g></svg>",
      "<svg><!-- open",
      "no svg here",
  };
  for (const char* svg : cases) {
    SCOPED_TRACE(svg);
    EXPECT_FALSE(inline_svg(svg, "p-").has_value());
  }
}

}  // namespace
}  // namespace tw::cli
