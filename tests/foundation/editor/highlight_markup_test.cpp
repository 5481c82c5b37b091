/*
 * Checks the parser that turns highlighter markup, spans with classes and a few entities, into
 * plain-text length and a list of runs, each with start, length and scope. Positions count UTF-16
 * units of the text left once tags are removed and entities decoded. Markup of another shape is
 * refused as a whole, with no partial result.
 */
#include "foundation/editor/highlight_markup.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

using Spans = std::vector<HighlightSpan>;

struct Case {
    const char* name;
    const char* markup;
    int textLength;
    Spans spans;
};

class HighlightMarkupRead : public testing::TestWithParam<Case> {};

TEST_P(HighlightMarkupRead, GivesRunsOverThePlainText) {
    const auto runs = parseHighlightMarkup(QString::fromUtf8(GetParam().markup));
    ASSERT_TRUE(runs);
    EXPECT_EQ(runs->textLength, GetParam().textLength);
    EXPECT_EQ(runs->spans, GetParam().spans);
}

// In the entities case "a <&> " takes 6 units, so the quoted b starts at 6 and is 3 long. In the
// utf16 case the emoji takes two units, which puts the digit at 3.
INSTANTIATE_TEST_SUITE_P(
    Shapes, HighlightMarkupRead,
    testing::Values(Case{"plain", "echo hi", 7, {}},
                    Case{"keyword", "<span class=\"hljs-keyword\">if</span> x", 4, {{0, 2, "keyword"}}},
                    Case{"entities",
                         "a &lt;&amp;&gt; <span class=\"hljs-string\">&quot;b&quot;</span>",
                         9,
                         {{6, 3, "string"}}},
                    // The innermost class wins; the outer one resumes after it.
                    Case{"nested",
                         "<span class=\"hljs-string\">\"a<span class=\"hljs-subst\">$b</span>c\"</span>",
                         6,
                         {{0, 2, "string"}, {2, 2, "subst"}, {4, 2, "string"}}},
                    // An embedded language's span has no prefix and passes its parent's
                    // scope on.
                    Case{"language",
                         "<span class=\"xml\"><span class=\"hljs-tag\">&lt;a&gt;</span>t</span>",
                         4,
                         {{0, 3, "tag"}}},
                    Case{"utf16", "ä😀<span class=\"hljs-number\">1</span>", 4, {{3, 1, "number"}}},
                    Case{"empty span", "<span class=\"hljs-comment\"></span>x", 1, {}}),
    [](const auto& info) {
        // googletest allows only letters, digits and underscores in these names, so "empty span"
        // becomes empty_span.
        std::string name = info.param.name;
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        return name;
    });

TEST(HighlightMarkup, RefusesOtherShapes) {
    for (const char* markup : {"<b>x</b>", "<span class=\"hljs-keyword\">x", "x</span>", "a &nbsp; b",
                               "a > b", "<span class=\"x<y\">z</span>", "<span class=\"hljs-k\"", "&amp"}) {
        EXPECT_FALSE(parseHighlightMarkup(QString::fromUtf8(markup))) << markup;
    }
}

TEST(HighlightMarkup, BoundsTheNesting) {
    // Opens and closes the same number of spans around one letter, so depth is the only ground for
    // refusal. The limit itself is still accepted; one more is not.
    auto nested = [](int depth) {
        QString out;
        for (int i = 0; i < depth; ++i)
            out += QStringLiteral("<span class=\"hljs-a\">");
        out += QLatin1Char('x');
        for (int i = 0; i < depth; ++i)
            out += QStringLiteral("</span>");
        return out;
    };
    EXPECT_TRUE(parseHighlightMarkup(nested(maxHighlightNesting)));
    EXPECT_FALSE(parseHighlightMarkup(nested(maxHighlightNesting + 1)));
}

} // namespace
} // namespace corvane
