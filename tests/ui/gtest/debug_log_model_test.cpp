#include "ui/debug/debug_log_model.h"
#include "ui/theme/tonal_palette.h"

#include <QAbstractItemModelTester>
#include <QCoreApplication>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace corvane::ui {
namespace {

// The rows as (first, last) of each rowsInserted / rowsRemoved signal.
std::vector<std::pair<int, int>> ranges(const QSignalSpy& spy) {
    std::vector<std::pair<int, int>> out;
    for (const QList<QVariant>& args : spy)
        out.emplace_back(args.at(1).toInt(), args.at(2).toInt());
    return out;
}

void expectSameRows(const DebugLogModel& model, const DebugProvider& provider) {
    const QList<DebugEntry> entries = provider.entries();
    ASSERT_EQ(model.count(), entries.size());
    for (int row = 0; row < model.count(); ++row)
        EXPECT_EQ(model.data(model.index(row), DebugLogModel::TextRole).toString(), entries.at(row).text)
            << row;
}

// A view keeps its place only when the model says which rows came and went;
// a reset sends it back to the top.
TEST(DebugLogModelTest, NewEntriesAreInsertedAndTrimmedOnesRemovedWithoutAReset) {
    DebugProvider provider;
    for (int i = 0; i < 10; ++i)
        provider.addString(QStringLiteral("early %1").arg(i)); // two entries each
    DebugLogModel model(provider);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
    QSignalSpy counts(&model, &DebugLogModel::countChanged);
    EXPECT_EQ(model.count(), 20);

    provider.addString(QStringLiteral("one"));
    QCoreApplication::processEvents();
    EXPECT_EQ(ranges(inserted), (std::vector<std::pair<int, int>>{{20, 21}}));
    EXPECT_TRUE(removed.isEmpty());

    // A burst between two turns of the event loop comes as one insert; past
    // the cap the oldest rows leave from the front.
    for (int i = 0; i < 45; ++i)
        provider.addString(QStringLiteral("burst %1").arg(i));
    QCoreApplication::processEvents();
    EXPECT_EQ(ranges(removed), (std::vector<std::pair<int, int>>{{0, 11}}));
    EXPECT_EQ(ranges(inserted), (std::vector<std::pair<int, int>>{{20, 21}, {10, 99}}));
    expectSameRows(model, provider);

    // Far behind (more new entries than the cap): every old row goes.
    for (int i = 0; i < 70; ++i)
        provider.addString(QStringLiteral("flood %1").arg(i));
    QCoreApplication::processEvents();
    EXPECT_EQ(ranges(removed).back(), (std::pair<int, int>{0, 99}));
    EXPECT_EQ(ranges(inserted).back(), (std::pair<int, int>{0, 99}));
    expectSameRows(model, provider);

    model.clear();
    QCoreApplication::processEvents();
    EXPECT_EQ(model.count(), 0);
    EXPECT_EQ(ranges(removed).back(), (std::pair<int, int>{0, 99}));
    provider.addString(QStringLiteral("after"));
    QCoreApplication::processEvents();
    EXPECT_EQ(ranges(inserted).back(), (std::pair<int, int>{0, 1}));
    expectSameRows(model, provider);

    EXPECT_TRUE(resets.isEmpty());
    EXPECT_EQ(counts.size(), 4);
}

// The log is drawn on black: every header, whatever its level, reads there.
TEST(DebugLogModelTest, HeadersOfEveryLevelMeetTextContrastOnBlack) {
    DebugProvider provider;
    provider.addString(QStringLiteral("plain"));
    for (log::Level level : {log::Level::Info, log::Level::Warning, log::Level::Error, log::Level::Debug}) {
        log::Record r;
        r.level = level;
        r.loggerName = "Test";
        r.message = "m";
        provider.addLog(r);
    }
    DebugLogModel model(provider);
    int headers = 0;
    for (int row = 0; row < model.count(); ++row) {
        if (model.data(model.index(row), DebugLogModel::KindRole).toString() != QLatin1String("header"))
            continue;
        ++headers;
        const QColor c = model.data(model.index(row), DebugLogModel::ColorRole).value<QColor>();
        EXPECT_GE(contrastRatio(c.rgba(), 0xFF000000), 4.5)
            << model.data(model.index(row), DebugLogModel::HeaderRole).toString().toStdString() << " "
            << c.name().toStdString();
    }
    EXPECT_EQ(headers, 5);
}

} // namespace
} // namespace corvane::ui
