/*
 * Checks how CodeHighlighter colours a QTextDocument and how EditorFile loads and saves real
 * files. Both report through signals, so a QSignalSpy is connected before the call that starts the
 * work. Colours are read from the formats in each block's layout, where the highlighter puts them,
 * and not from the document's own character formats. The script directory is shared by the whole
 * process, so the fixture resets it after each test. Tests that need real colours skip themselves
 * when highlight.js is not installed.
 */
#include "ui/editor/code_highlighter.h"
#include "ui/editor/editor_file.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <gtest/gtest.h>

namespace corvane::ui {
namespace {

constexpr int waitMs = 20000;

// A result may come before the wait starts (a continuation of a finished
// future runs at once).
bool arrives(QSignalSpy& spy) {
    // QSignalSpy::wait notices just the emissions that come after it is called. Without the
    // isEmpty check an early signal would cost the full 20 seconds and then count as missing.
    return !spy.isEmpty() || spy.wait(waitMs);
}

// Returns the full path, or an empty string when the file cannot be opened or is written short.
// The bytes are flushed when the QFile is destroyed on return.
QString writeTemp(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes) {
    const QString path = dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) return {};
    return path;
}

QString readBack(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The text of a file read the way the editor page reads it.
QString loadThroughEditor(const QString& path) {
    // The spy is connected before load because loaded may be emitted inside that call. A timeout
    // returns an empty string, which looks the same as an empty file.
    EditorFile file;
    QSignalSpy loaded(&file, &EditorFile::loaded);
    file.load(path);
    if (!arrives(loaded)) return {};
    return loaded.front().front().toString();
}

// The foreground at a character of a line; invalid when it is plain.
QColor colourAt(const QTextDocument& doc, int line, int column) {
    const QTextBlock block = doc.findBlockByNumber(line);
    for (const QTextLayout::FormatRange& range : block.layout()->formats()) {
        // The end of a range is exclusive. A string that starts at column 7 with length 13 covers
        // columns 7 to 19, and column 20 is outside it.
        if (column >= range.start && column < range.start + range.length)
            return range.format.foreground().color();
    }
    return {};
}

bool anyFormat(const QTextDocument& doc) {
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        if (!block.layout()->formats().isEmpty()) return true;
    }
    return false;
}

class CodeHighlighterTest : public testing::Test {
protected:
    // setScriptDir is static, so a directory set by one test would otherwise stay in force for the
    // next.
    void TearDown() override { CodeHighlighter::setScriptDir({}); }

    // Attaches a highlighter and waits until its first run is on the text.
    std::unique_ptr<CodeHighlighter> highlight(QTextDocument& doc, const QString& language, bool dark,
                                               bool enabled = true) {
        auto hl = std::make_unique<CodeHighlighter>();
        hl->setDark(dark);
        hl->setEnabled(enabled);
        hl->setLanguage(language);
        // The document is attached last, when theme, switch and language are set, so the first run
        // already uses them.
        QSignalSpy applied(hl.get(), &CodeHighlighter::applied);
        hl->setTextDocument(&doc);
        // There is no isEmpty check here, so applied has to come from the event loop and not from
        // within setTextDocument. It is expected for text that stays plain too.
        EXPECT_TRUE(applied.wait(waitMs));
        return hl;
    }

    QTemporaryDir dir;
};

const QByteArray script = "#!/bin/sh\n"
                          "if [ -n \"$HOME\" ]; then\n"
                          "  echo \"hello world\"\n"
                          "fi\n";

struct ThemeCase {
    bool dark;
    const char* name;
    QColor foreground;
    QColor background;
    QColor keyword;
    QColor string;
};

TEST_F(CodeHighlighterTest, ColoursAFileInBothThemes) {
    if (!QFile::exists(HighlightEngine::defaultScriptDir() + "/highlight.js"))
        GTEST_SKIP() << "libjs-highlight.js is not installed";
    const QString path = writeTemp(dir, "check.sh", script);
    const QString text = loadThroughEditor(path);
    // The text must survive loading unchanged, or the columns probed below would no longer fit.
    ASSERT_EQ(text.toUtf8(), script);

    for (const ThemeCase& c : {
             ThemeCase{true, "monokai", QColor(0xDD, 0xDD, 0xDD), QColor(0x27, 0x28, 0x22), QColor("#f92672"),
                       QColor("#a6e22e")},
             ThemeCase{false, "a11y-light", QColor(0x54, 0x54, 0x54), QColor(0xFE, 0xFE, 0xFE),
                       QColor("#7928a1"), QColor("#008000")},
         }) {
        SCOPED_TRACE(c.name);
        // A new document for each theme keeps the colours of the first from standing in for those
        // of the second.
        QTextDocument doc;
        doc.setPlainText(text);
        const auto hl = highlight(doc, QStringLiteral("bash"), c.dark);
        EXPECT_TRUE(hl->highlighted());
        EXPECT_EQ(hl->themeName(), c.name);
        EXPECT_EQ(hl->foreground(), c.foreground);
        EXPECT_EQ(hl->background(), c.background);
        EXPECT_EQ(colourAt(doc, 1, 0), c.keyword);   // if
        EXPECT_EQ(colourAt(doc, 1, 20), c.keyword);  // then
        EXPECT_EQ(colourAt(doc, 2, 8), c.string);    // "hello world"
        EXPECT_EQ(colourAt(doc, 3, 0), c.keyword);   // fi
        EXPECT_FALSE(colourAt(doc, 2, 6).isValid()); // the space before the string
    }
}

TEST_F(CodeHighlighterTest, LinesContinueTheStateTheLineBeforeEndedIn) {
    if (!QFile::exists(HighlightEngine::defaultScriptDir() + "/highlight.js"))
        GTEST_SKIP() << "libjs-highlight.js is not installed";
    QTextDocument doc;
    doc.setPlainText("x = \"\"\"first\nsecond\"\"\"\nif y: pass\n");
    const auto hl = highlight(doc, QStringLiteral("python"), true);
    const QColor string("#a6e22e");
    const QColor keyword("#f92672");
    EXPECT_EQ(colourAt(doc, 1, 0), string) << "inside the string begun on the line before";
    EXPECT_EQ(colourAt(doc, 2, 0), keyword);

    // Without the opening quotes the second line opens a string that the
    // third, unchanged line now lies in.
    QSignalSpy applied(hl.get(), &CodeHighlighter::applied);
    QTextCursor cursor(&doc);
    // Positions 4 up to 7 hold the three opening quotes; x, a space, the equals sign and another
    // space take 0 to 3.
    cursor.setPosition(4);
    cursor.setPosition(7, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
    ASSERT_TRUE(applied.wait(waitMs));
    EXPECT_NE(colourAt(doc, 1, 0), string);
    EXPECT_EQ(colourAt(doc, 2, 0), string);
    // A line put in front moves the colours with their lines.
    cursor.movePosition(QTextCursor::Start);
    cursor.insertText("import os\n");
    ASSERT_TRUE(applied.wait(waitMs));
    EXPECT_EQ(colourAt(doc, 0, 0), keyword);
    EXPECT_EQ(colourAt(doc, 3, 0), string);
}

TEST_F(CodeHighlighterTest, StaysPlainWhenOffUnknownOrWithoutTheScript) {
    struct Case {
        const char* name;
        const char* language;
        bool enabled;
        bool scriptThere;
    };
    // Each case breaks one condition for colouring and keeps the others.
    for (const Case& c : {Case{"switched off", "bash", false, true}, Case{"no language", "", true, true},
                          Case{"grammar the script lacks", "wren", true, true},
                          Case{"script missing", "bash", true, false}}) {
        SCOPED_TRACE(c.name);
        // This comes before highlight builds the highlighter, so it holds from the first run. The
        // folder nowhere is not created and so contains no script.
        CodeHighlighter::setScriptDir(c.scriptThere ? QString() : dir.filePath("nowhere"));
        QTextDocument doc;
        doc.setPlainText(QString::fromUtf8(script));
        const auto hl = highlight(doc, QString::fromUtf8(c.language), true, c.enabled);
        EXPECT_FALSE(hl->highlighted());
        EXPECT_FALSE(anyFormat(doc));
    }
}

TEST(EditorFileTest, SavesAllOrNothing) {
    QTemporaryDir dir;
    // The file starts with other content, so reading it back proves that it was replaced. The ä in
    // the new text shows that it is stored as UTF-8, which readBack decodes.
    const QString path = writeTemp(dir, "a.txt", "old");
    EditorFile file;
    QSignalSpy saved(&file, &EditorFile::saved);
    QSignalSpy failed(&file, &EditorFile::saveFailed);
    file.save(path, QStringLiteral("new ä\n"));
    ASSERT_TRUE(arrives(saved));
    EXPECT_EQ(saved.front().front().toString(), path);
    EXPECT_EQ(readBack(path), QStringLiteral("new ä\n"));

    // A parent that is a file fails even for root.
    file.save(dir.filePath("a.txt/b.txt"), QStringLiteral("x"));
    ASSERT_TRUE(arrives(failed));
    EXPECT_FALSE(failed.front().front().toString().isEmpty());
    EXPECT_EQ(readBack(path), QStringLiteral("new ä\n"));
    // Hidden files are listed too, so a temporary file left behind by either save would show up
    // here.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"a.txt"});
}

// languageOf goes by the file name or its extension: Dockerfile matches as a whole name, yml maps
// to yaml, and README gives an empty string. isLanguage takes language names and not extensions,
// so it rejects yml although languageOf understands it.
TEST(EditorFileTest, NamesAndLanguages) {
    EXPECT_EQ(EditorFile::languageOf("/srv/Dockerfile"), "dockerfile");
    EXPECT_EQ(EditorFile::languageOf("x.yml"), "yaml");
    EXPECT_EQ(EditorFile::languageOf("README"), "");
    EXPECT_EQ(EditorFile::fileName("/a/b/c.txt"), "c.txt");
    EXPECT_TRUE(EditorFile::isLanguage("json"));
    EXPECT_FALSE(EditorFile::isLanguage("yml"));
}

} // namespace
} // namespace corvane::ui
