/*
 * Checks three UI parts through their public calls: the text built for a zone error, the debug log
 * model that follows a provider, and the theme computed from settings and the system's dark flag.
 * The log test turns the event loop after changing the data and before reading the model, while
 * the theme getters are read straight after each setter.
 */
#include "ui/debug/debug_log_model.h"
#include "ui/settings/ui_settings.h"
#include "ui/shell/zone.h"
#include "ui/theme/theme.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

namespace corvane::ui {
namespace {

TEST(ZoneTest, ErrorsArePrintedWithTheirMarker) {
    EXPECT_EQ(zoneErrorText("boom", "#0 main"), "[ZONE] boom\n#0 main");
}

TEST(DebugLogModelTest, FollowsTheProviderAndClears) {
    DebugProvider provider;
    DebugLogModel model(provider);
    for (int i = 0; i < 150; ++i)
        provider.addString(QString::number(i));
    QCoreApplication::processEvents();
    // 150 strings went in, yet the model shows 100 rows.
    EXPECT_EQ(model.count(), 100);
    EXPECT_EQ(model.data(model.index(0), DebugLogModel::KindRole).toString(), QStringLiteral("header"));
    EXPECT_EQ(model.data(model.index(1), DebugLogModel::KindRole).toString(), QStringLiteral("spacer"));
    model.clear();
    QCoreApplication::processEvents();
    EXPECT_EQ(model.count(), 0);
}

TEST(ThemeTest, PureBlackSurfacesAndTheSeed) {
    MemorySettingsBackend backend;
    UiSettings settings(backend);
    Theme theme(settings);
    theme.setSystemDark(false);
    EXPECT_FALSE(theme.dark());
    EXPECT_EQ(theme.seed(), QColor::fromRgba(0xFF880E4F));
    settings.setThemeMode(3);
    EXPECT_TRUE(theme.dark());
    EXPECT_TRUE(theme.pureBlack());
    EXPECT_EQ(theme.pageBackground(), QColor(Qt::black));
    EXPECT_EQ(theme.cardColor().rgba(), 0x400F0F0Fu);
    EXPECT_EQ(theme.sheetColor().rgba(), 0x400F0F0Fu);
    settings.setThemeMode(4);
    // Mode 4 takes its darkness from the system, still set to light here, so black surfaces wait
    // for setSystemDark(true).
    EXPECT_FALSE(theme.pureBlack());
    theme.setSystemDark(true);
    EXPECT_TRUE(theme.pureBlack());
    // A factor of 0 counts as unset and reads back as 1.0.
    settings.setTextFactor(0);
    EXPECT_DOUBLE_EQ(theme.textFactor(), 1.0);
}

} // namespace
} // namespace corvane::ui
