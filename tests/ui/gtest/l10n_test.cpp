/*
 * Checks how locale codes are resolved to translation tables and whether those tables are
 * complete. One group of tests sends codes through parsing, replacement of outdated codes, lookup
 * and the choice between setting and device. Another collects text ids from the source tree and
 * from the run-time key lists, reads the .ts files and demands a finished text for each id in each
 * supported language. The last tests switch a Translations object from table to table and read
 * texts back through Qt, so what they see depends on the latest switch.
 */
#include "core/app/app_init.h"
#include "core/backup/backup_error.h"
#include "core/terminal/terminal_session.h"
#include "foundation/utils/cryptor.h"
#include "ssh/ssh_err.h"
#include "ui/l10n/l10n.h"
#include "ui/l10n/translations.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace corvane::ui::l10n {
namespace {

// One input code and the table it must lead to. A null table turns the case round: isSupported
// must be false and lookup must throw.
struct LookupCase {
    const char* locale;
    const char* table; // nullptr: unsupported
};

TEST(L10nTest, LookupNormalisesAndPicksTheTable) {
    // Several codes share a table: zh_CN and zh both give zh, while zh_TW and the script form
    // zh-Hant-TW give zh_TW. in_ID ends at id because the outdated language code is replaced on
    // the way; iw is replaced by he, which has no table, and so counts as unsupported.
    const LookupCase cases[] = {
        {"zh_TW", "zh_TW"}, {"zh_CN", "zh"}, {"zh", "zh"},    {"in", "id"},
        {"in_ID", "id"},    {"de_DE", "de"}, {"pt_BR", "pt"}, {"zh-Hant-TW", "zh_TW"},
        {"iw", nullptr},    {"xx", nullptr},
    };
    for (const LookupCase& c : cases) {
        const Locale locale = Locale::parse(QString::fromLatin1(c.locale));
        EXPECT_EQ(isSupported(locale), c.table != nullptr) << c.locale;
        if (c.table) {
            EXPECT_EQ(lookup(locale), QString::fromLatin1(c.table)) << c.locale;
        } else {
            try {
                lookup(locale);
                ADD_FAILURE() << c.locale;
            } catch (const UnsupportedLocale& e) {
                // The message is compared with the parsed locale's code(), not with the raw input,
                // so the check holds even where parsing rewrites the code.
                EXPECT_NE(std::string(e.what()).find(locale.code().toStdString()), std::string::npos);
            }
        }
    }
}

TEST(L10nTest, DeprecatedCodesAreReplaced) {
    // Language and region are replaced independently: both change here, while in the last case de
    // stays and FX alone becomes FR. The parentheses around Locale{...} keep the macro from
    // splitting its argument at the comma.
    EXPECT_EQ(normalize({"iw", "DD"}), (Locale{"he", "DE"}));
    EXPECT_EQ(normalize({"mo", "ZR"}), (Locale{"ro", "CD"}));
    EXPECT_EQ(normalize({"ji", "BU"}), (Locale{"yi", "MM"}));
    EXPECT_EQ(normalize({"jw", "TP"}), (Locale{"jv", "TL"}));
    EXPECT_EQ(normalize({"drw", "YD"}), (Locale{"prs", "YE"}));
    EXPECT_EQ(normalize({"de", "FX"}), (Locale{"de", "FR"}));
}

TEST(L10nTest, NativeNames) {
    EXPECT_EQ(localeNativeName(Locale::parse("de")), QStringLiteral("Deutsch (de)"));
    EXPECT_EQ(localeNativeName(Locale::parse("zh_TW")), QStringLiteral("繁體中文 (zh_TW)"));
    // The code in brackets is the resolved one, so in is displayed as id.
    EXPECT_EQ(localeNativeName(Locale::parse("in")), QStringLiteral("Bahasa Indonesia (id)"));
    for (const QString& code : supportedLocales())
        EXPECT_FALSE(localeNativeName(Locale::parse(code)).isEmpty());
}

// A stored setting, the device's languages and the table that must win. An empty setting leaves
// the decision to the device.
struct ChooseCase {
    const char* setting;
    QStringList device;
    const char* want;
};

TEST(L10nTest, OnlyExactDeviceMatchesCountElseEnglish) {
    // Device codes get no fallback to the bare language: de_DE and zh-CN end in English although
    // lookup would accept both. The separator doesn't matter, as zh-TW matches zh_TW. A setting
    // goes first and has outdated codes replaced, and an unsupported one such as xx gives English
    // without trying the device's de.
    const ChooseCase cases[] = {
        {"", {"de_DE"}, "en"},    {"", {"de-DE", "de"}, "de"}, {"", {}, "en"},
        {"", {"zh-TW"}, "zh_TW"}, {"", {"zh-CN"}, "en"},       {"fr", {"de"}, "fr"},
        {"zh_TW", {}, "zh_TW"},   {"xx", {"de"}, "en"},        {"in", {}, "id"},
    };
    for (const ChooseCase& c : cases) {
        EXPECT_EQ(chooseLocale(QString::fromLatin1(c.setting), c.device), QString::fromLatin1(c.want))
            << c.setting << " " << c.device.join(',').toStdString();
    }
}

// Every id given to qsTrId/qtTrId/QT_TRID_NOOP in the sources, and every
// "#id" route name.
std::set<QString> idsUsedInCode() {
    std::set<QString> ids;
    // Matches calls whose id is a literal right after the bracket, across a line break too; an id
    // passed in a variable has to come from idsLookedUpAtRunTime. The backslash before the last
    // quote stops the bracket and quote from ending the raw string early, which the next pattern
    // avoids with its own delimiter.
    const QRegularExpression call(QStringLiteral(R"((?:qsTrId|qtTrId|QT_TRID_NOOP)\(\s*"([A-Za-z0-9_]+)\")"));
    const QRegularExpression routeName(QStringLiteral(R"re(RouteArg::\w+,\s*"#([A-Za-z0-9_]+)")re"));
    QDirIterator it(QStringLiteral(CORVANE_UI_SOURCE_DIR),
                    {QStringLiteral("*.qml"), QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        // An unreadable file adds nothing. The minimum number of ids asserted by the caller
        // catches a scan that found almost nothing.
        if (!file.open(QIODevice::ReadOnly)) continue;
        const QString text = QString::fromUtf8(file.readAll());
        for (const auto& re : {call, routeName}) {
            auto matches = re.globalMatch(text);
            while (matches.hasNext())
                ids.insert(matches.next().captured(1));
        }
    }
    return ids;
}

// Ids that reach qtTrId only at run time, from the lists kept where they are
// produced.
std::set<QString> idsLookedUpAtRunTime() {
    std::set<QString> ids;
    // A string_view need not end in a null byte, so the length is passed along.
    for (std::string_view key : sshErrSolutionKeys)
        ids.insert(QString::fromUtf8(key.data(), static_cast<qsizetype>(key.size())));
    for (std::string_view key : startupErrorTextIds)
        ids.insert(QString::fromUtf8(key.data(), static_cast<qsizetype>(key.size())));
    for (std::string_view key : terminalStatusTextIds)
        ids.insert(QString::fromUtf8(key.data(), static_cast<qsizetype>(key.size())));
    for (std::string_view key : backupErrorTextIds)
        ids.insert(QString::fromUtf8(key.data(), static_cast<qsizetype>(key.size())));
    for (std::string_view key : cryptorErrorTextIds)
        ids.insert(QString::fromUtf8(key.data(), static_cast<qsizetype>(key.size())));
    return ids;
}

TEST(TranslationTest, EveryAdviceKeyIsListed) {
    const std::set<QString> listed = idsLookedUpAtRunTime();
    // The error types are written out by hand, so a new SSHErrType is covered once it is added
    // here. Types without a solution key are passed over.
    for (SSHErrType type :
         {SSHErrType::connect, SSHErrType::auth, SSHErrType::noPrivateKey, SSHErrType::chdir,
          SSHErrType::segements, SSHErrType::writeScript, SSHErrType::getStatus}) {
        const auto key = SSHErr(type).solutionKey();
        if (key) {
            EXPECT_TRUE(listed.contains(QString::fromUtf8(key->data(), static_cast<qsizetype>(key->size()))))
                << *key;
        }
    }
}

struct Message {
    QString source;
    QString translation;
    bool unfinished = false;
};

// id -> message of one .ts file.
std::map<QString, Message> readTs(const QString& path) {
    // The reader moves forward only, so id remembers the latest message tag and the source and
    // translation that follow are filed under it. A repeated id within one file overwrites the
    // earlier texts.
    std::map<QString, Message> out;
    QFile file(path);
    // EXPECT is used because a fatal ASSERT can't return from a function with a result.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    QXmlStreamReader xml(&file);
    QString id;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) continue;
        if (xml.name() == QLatin1String("message")) {
            id = xml.attributes().value(QLatin1String("id")).toString();
        } else if (xml.name() == QLatin1String("source")) {
            out[id].source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            // Attributes belong to the start tag, so the type is read before readElementText moves
            // on to the end tag.
            out[id].unfinished = xml.attributes().value(QLatin1String("type")) == QLatin1String("unfinished");
            out[id].translation = xml.readElementText();
        }
    }
    // Malformed XML also ends the loop, and this tells it apart from a file read to its end.
    EXPECT_FALSE(xml.hasError()) << path.toStdString() << ": " << xml.errorString().toStdString();
    return out;
}

// Gives the highest place number, not how many there are: "%2 of %1" gives 2, "%1 and %1" gives 1
// and a text without any gives 0.
int placeholders(const QString& text) {
    static const QRegularExpression re(QStringLiteral("%(\\d)"));
    int highest = 0;
    auto it = re.globalMatch(text);
    while (it.hasNext())
        highest = std::max(highest, it.next().captured(1).toInt());
    return highest;
}

TEST(TranslationTest, EveryKeyUsedInCodeHasATextInAllThirteenLanguages) {
    std::set<QString> used = idsUsedInCode();
    // Counted before the run-time ids join, since those could hide a source scan that came back
    // empty.
    ASSERT_GT(used.size(), 20u);
    used.merge(idsLookedUpAtRunTime());
    const QString dir = QStringLiteral(CORVANE_UI_SOURCE_DIR) + QStringLiteral("/ui/l10n/ts/");
    for (const QString& code : supportedLocales()) {
        std::map<QString, Message> table = readTs(dir + "app_" + code + ".ts");
        // merge keeps entries that exist already, so for an id in both files the app_ text is the
        // one checked.
        table.merge(readTs(dir + "lib_" + code + ".ts"));
        for (const QString& id : used) {
            auto it = table.find(id);
            if (it == table.end()) {
                ADD_FAILURE() << code.toStdString() << " lacks " << id.toStdString();
                continue;
            }
            const Message& m = it->second;
            EXPECT_FALSE(m.translation.trimmed().isEmpty() || m.unfinished)
                << code.toStdString() << " " << id.toStdString();
            // Equal highest numbers let a translation reorder its arguments but not lose the last
            // one.
            EXPECT_EQ(placeholders(m.translation), placeholders(m.source))
                << code.toStdString() << " " << id.toStdString();
        }
    }
}

TEST(TranslationTest, TablesSwitchAndMissingLanguagesFallBackToEnglish) {
    Translations translations;
    // English texts are available as soon as the object exists, before any use().
    EXPECT_EQ(qtTrId("server"), QStringLiteral("Server"));
    EXPECT_EQ(texts::askContinue(QStringLiteral("Delete")), QStringLiteral("Delete. Continue?"));
    EXPECT_EQ(texts::actionAndAction("Stop", "start"), QStringLiteral("Stop and then start?"));
    ASSERT_TRUE(translations.use(QStringLiteral("fr")));
    EXPECT_EQ(qtTrId("server"), QStringLiteral("Serveur"));
    EXPECT_EQ(qtTrId("cancel"), QStringLiteral("Annuler"));
    ASSERT_TRUE(translations.use(QStringLiteral("zh_TW")));
    EXPECT_EQ(qtTrId("server"), QStringLiteral("伺服器"));
    ASSERT_TRUE(translations.use(QStringLiteral("zh")));
    EXPECT_EQ(qtTrId("server"), QStringLiteral("服务器"));
    // A language without a table is English.
    translations.use(QStringLiteral("xx"));
    EXPECT_EQ(translations.current(), QStringLiteral("en"));
    EXPECT_EQ(qtTrId("file"), QStringLiteral("File"));
}

struct QtTextCase {
    const char* table;
    const char* cancel;
};

// Standard dialog buttons and other texts of Qt itself come from Qt's
// catalogue, installed with the app's tables.
TEST(TranslationTest, QtOwnTextsFollowTheLanguage) {
    Translations translations;
    const QtTextCase cases[] = {
        {"de", "Abbrechen"}, {"fr", "Annuler"},  {"ja", "キャンセル"}, {"zh", "取消"},
        {"ru", "Отмена"},    {"pt", "Cancelar"}, {"en", "Cancel"},
    };
    // As en comes last, the loop also shows Qt's own texts returning to English after six other
    // languages.
    for (const QtTextCase& c : cases) {
        translations.use(QString::fromLatin1(c.table));
        EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QString::fromUtf8(c.cancel))
            << c.table;
    }
}

} // namespace
} // namespace corvane::ui::l10n
