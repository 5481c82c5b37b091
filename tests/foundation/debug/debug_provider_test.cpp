/*
 * Checks the in-app debug log and the helpers that print to it and to the console. addString() and
 * addLog() each feed two views, plain text lines for copying and coloured entries for display, and
 * each view has its own cap of 100. tail() lets a reader fetch just the entries added since its
 * last visit, by a running number that clear() does not restart. Most tests build their own
 * provider, but lprint() and dprint() write to the shared instance.
 */
#include "foundation/debug/debug_provider.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

#include "foundation/logger/print.h"

using namespace corvane;

namespace {

struct FakeClipboard : Clipboard {
    void setText(const QString& t) override { text = t; }
    QString text;
};

// Logger name and message are fixed, so the expected strings below can rely on App and msg.
log::Record record(log::Level level, std::optional<std::string> error = {},
                   std::optional<std::string> trace = {}) {
    log::Record r;
    r.level = level;
    r.loggerName = "App";
    r.message = "msg";
    r.error = std::move(error);
    r.stackTrace = std::move(trace);
    return r;
}

} // namespace

TEST(DebugProvider, PlainEntriesAreCappedAtTheLastHundred) {
    DebugProvider provider;
    int changes = 0;
    QObject::connect(&provider, &DebugProvider::changed, [&] { ++changes; });
    for (int i = 0; i < 150; ++i)
        provider.addString(QString::number(i));

    // Of 150 lines the last 100 stay, 50 to 149. The time in front varies from run to run, hence
    // the match on the ending or on a pattern.
    const QStringList lines = provider.lines();
    ASSERT_EQ(lines.size(), 100);
    EXPECT_TRUE(lines.front().endsWith(QStringLiteral("][Debug]: 50")));
    EXPECT_TRUE(QRegularExpression(QStringLiteral(R"(^\[\d\d:\d\d\]\[Debug\]: 149$)"))
                    .match(lines.back())
                    .hasMatch());

    // Each plain entry shows as its text and a spacer: the last 50 remain.
    const auto entries = provider.entries();
    ASSERT_EQ(entries.size(), 100);
    EXPECT_EQ(entries.front().text, QStringLiteral("\n100"));
    EXPECT_EQ(entries.front().colour, DebugProvider::debugColour);
    EXPECT_EQ(entries.back().kind, DebugEntry::Kind::Spacer);
    // One signal for each string added, with none extra when old ones are dropped.
    EXPECT_EQ(changes, 150);
}

TEST(DebugProvider, RecordWithErrorAndTraceAddsThreeEntries) {
    DebugProvider provider;
    // The error joins the message in the header entry, and the trace gets an entry of its own. The
    // text line holds the message and error but leaves the trace out.
    provider.addLog(record(log::Level::Error, "boom", "#0 main"));
    const auto entries = provider.entries();
    ASSERT_EQ(entries.size(), 3);
    EXPECT_EQ(entries[0].kind, DebugEntry::Kind::Header);
    EXPECT_TRUE(entries[0].header.endsWith(QStringLiteral("][App][ERROR]")));
    EXPECT_EQ(entries[0].text, QStringLiteral("\nmsg: boom"));
    EXPECT_EQ(entries[1].kind, DebugEntry::Kind::Trace);
    EXPECT_EQ(entries[1].text, QStringLiteral("#0 main"));
    EXPECT_EQ(entries[2].kind, DebugEntry::Kind::Spacer);
    ASSERT_EQ(provider.lines().size(), 1);
    EXPECT_TRUE(QRegularExpression(QStringLiteral(R"(^\[\d\d:\d\d\]\[App\]\[ERROR\]\nmsg: boom$)"))
                    .match(provider.lines().front())
                    .hasMatch());
}

TEST(DebugProvider, LevelColours) {
    struct Case {
        log::Level level;
        std::uint32_t colour;
    };
    const Case cases[] = {{log::Level::Info, 0xFF00BCD4},
                          {log::Level::Warning, 0xFFFFEB3B},
                          {log::Level::Error, 0xFFBB2D6F},
                          {log::Level::Debug, 0xFF2196F3}};
    for (const auto& c : cases) {
        // A new provider for each level, so the first entry belongs to this case. With no trace, a
        // record gives just a header and a spacer.
        DebugProvider provider;
        provider.addLog(record(c.level));
        const auto entries = provider.entries();
        ASSERT_EQ(entries.size(), 2);
        EXPECT_EQ(entries[0].colour, c.colour) << log::levelName(c.level);
    }
}

TEST(DebugProvider, CopyJoinsLinesAndClearEmptiesBoth) {
    DebugProvider provider;
    // With no clipboard set, copying reports failure.
    EXPECT_FALSE(provider.copy());
    auto clipboard = std::make_shared<FakeClipboard>();
    provider.setClipboard(clipboard);
    provider.addString(QStringLiteral("a"));
    provider.addString(QStringLiteral("b"));
    EXPECT_TRUE(provider.copy());
    EXPECT_EQ(clipboard->text, provider.lines().join(QLatin1Char('\n')));
    provider.clear();
    EXPECT_TRUE(provider.lines().isEmpty());
    EXPECT_TRUE(provider.entries().isEmpty());
}

TEST(Print, SourcePosition) {
    struct Case {
        const char* file;
        const char* cwd;
        const char* expected;
    };
    const Case cases[] = {
        {"/src/corvane/src/app/main.cpp", "/src/corvane", "[./src/app/main.cpp:7] "},
        {"/src/corvane/src/app/main.cpp", "/src/corvane/", "[./src/app/main.cpp:7] "},
        {"file:///src/corvane/a.cpp", "/src/corvane", "[./a.cpp:7] "},
        {"/elsewhere/a.cpp", "/src/corvane", "[/elsewhere/a.cpp:7] "},
        {"/src/corvane2/a.cpp", "/src/corvane", "[/src/corvane2/a.cpp:7] "},
    };
    for (const auto& c : cases)
        EXPECT_EQ(sourcePosition(c.file, 7, c.cwd), c.expected) << c.file;
}

TEST(Print, LprintAddsADebugEntryAndDprintOnlyInDebugBuilds) {
    // The instance is shared by the whole process, so it is cleared before the count and again at
    // the end.
    auto& provider = DebugProvider::instance();
    provider.clear();
    lprint("hello", "tag");
    dprint("debug only");
    const QStringList lines = provider.lines();
#ifdef NDEBUG
    ASSERT_EQ(lines.size(), 1);
#else
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines[1].endsWith(QStringLiteral("][Debug]: debug only")));
#endif
    // Several arguments are joined by a tab.
    EXPECT_TRUE(lines[0].endsWith(QStringLiteral("][Debug]: hello\ttag")));
    provider.clear();
}

TEST(Print, ConsoleLineOfARecord) {
    EXPECT_EQ(consoleLine(record(log::Level::Warning)), "[App][WARNING] msg");
    EXPECT_EQ(consoleLine(record(log::Level::Error, "boom", "#0 main")), "[App][ERROR] msg\nboom\n#0 main");
}

TEST(DebugProvider, TailGivesTheEntriesAfterAPointThatAreStillKept) {
    DebugProvider provider;
    EXPECT_EQ(provider.tail(0).end, 0u);
    for (int i = 0; i < 30; ++i)
        provider.addString(QString::number(i)); // two entries each
    struct Case {
        std::uint64_t from;
        std::uint64_t first;
        qsizetype count;
        const char* firstText;
    };
    // Thirty strings make entries 0 to 59, so the end is 60. From 58 there are two left, the text
    // of "29" and its spacer. The first number is that of the oldest entry kept, not of the first
    // one returned, so it stays 0 even when nothing is returned.
    const Case cases[] = {{0, 0, 60, "\n0"}, {58, 0, 2, "\n29"}, {60, 0, 0, nullptr}, {70, 0, 0, nullptr}};
    for (const auto& c : cases) {
        const auto tail = provider.tail(c.from);
        EXPECT_EQ(tail.first, c.first) << c.from;
        EXPECT_EQ(tail.end, 60u) << c.from;
        ASSERT_EQ(tail.entries.size(), c.count) << c.from;
        if (c.firstText) {
            EXPECT_EQ(tail.entries.front().text, QString::fromLatin1(c.firstText)) << c.from;
        }
    }

    // Past the cap the oldest are gone: a reader far behind gets what is kept.
    for (int i = 30; i < 80; ++i)
        provider.addString(QString::number(i));
    // Eighty strings make 160 entries, of which 60 to 159 are kept. Entry 60 is the text of string
    // 30.
    auto tail = provider.tail(10);
    EXPECT_EQ(tail.first, 60u);
    EXPECT_EQ(tail.end, 160u);
    ASSERT_EQ(tail.entries.size(), 100);
    EXPECT_EQ(tail.entries.front().text, QStringLiteral("\n30"));

    // Clearing keeps the count running: nothing is kept before the clear.
    provider.clear();
    provider.addString(QStringLiteral("after"));
    // The reader stopped at 150, before the clear, and gets just entries 160 and 161, the new text
    // and its spacer.
    tail = provider.tail(150);
    EXPECT_EQ(tail.first, 160u);
    EXPECT_EQ(tail.end, 162u);
    ASSERT_EQ(tail.entries.size(), 2);
    EXPECT_EQ(tail.entries.front().text, QStringLiteral("\nafter"));
}

TEST(DebugProvider, CopyPutsAHeadingBeforeTheLines) {
    DebugProvider provider;
    auto clipboard = std::make_shared<FakeClipboard>();
    provider.setClipboard(clipboard);
    EXPECT_TRUE(provider.copy(QStringLiteral("Could not open")));
    // The blank line after the heading appears only if lines follow; with none, the heading is
    // copied alone.
    EXPECT_EQ(clipboard->text, QStringLiteral("Could not open"));
    provider.addString(QStringLiteral("a"));
    EXPECT_TRUE(provider.copy(QStringLiteral("Could not open")));
    EXPECT_EQ(clipboard->text, QStringLiteral("Could not open\n\n") + provider.lines().front());
}
