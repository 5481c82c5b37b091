#pragma once

#include <QColor>
#include <QPointF>
#include <QQuickPaintedItem>
#include <QVariantAnimation>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <vector>

// The CPU history: one line per series of usage points, on a fixed range of
// -1..101 with a grid line and a label every 20. A new history glides in:
// the view slides from the old span of samples to the new one and every
// point moves from where it was drawn to its new place.
namespace corvane::ui {

class CpuHistoryChart : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    // A list of series, each a list of points (x: sample number, y: percent).
    Q_PROPERTY(QVariantList series READ series WRITE setSeries NOTIFY seriesChanged)
    Q_PROPERTY(QColor lineColor MEMBER lineColor_ NOTIFY styleChanged)
    Q_PROPERTY(QColor gridColor MEMBER gridColor_ NOTIFY styleChanged)
    Q_PROPERTY(QColor labelColor MEMBER labelColor_ NOTIFY styleChanged)
    Q_PROPERTY(int labelPixelSize MEMBER labelPixelSize_ NOTIFY styleChanged)
    // 0 when a new history has just come, 1 when its lines are in place.
    Q_PROPERTY(double progress READ progress NOTIFY progressChanged)

public:
    using Line = std::vector<QPointF>;
    // The samples the view spans, first and last.
    struct Span {
        double min = 0;
        double max = 1;
        bool operator==(const Span&) const = default;
    };

    static constexpr double minY = -1;
    static constexpr double maxY = 101;
    static constexpr int labelWidth = 34;
    static constexpr int animationMs = 150;

    explicit CpuHistoryChart(QQuickItem* parent = nullptr);

    QVariantList series() const { return seriesList_; }
    void setSeries(const QVariantList& series);
    double progress() const { return progress_; }

    void paint(QPainter* painter) override;

    // "CPU<n>: <value>" per line, n counting from 0 like the cores (two decimals), at the sample nearest to
    // the horizontal position x; empty without points.
    Q_INVOKABLE QString valuesAt(double x) const;
    // The label of the grid line at value v: "0 %" at 0, the number otherwise.
    static QString gridLabel(int v);

    // The lines as drawn at progress t (0..1) of the move from one history to
    // the next. A sample in both moves from its old value to its new one; a
    // sample that left stays as it was so it can slide out of view; a new one
    // starts at the value its line last had.
    static std::vector<Line> blend(const std::vector<Line>& from, const std::vector<Line>& to, double t);
    static Span blend(Span from, Span to, double t);
    // The samples a history spans; a single sample spans one step.
    static Span spanOf(const std::vector<Line>& lines);

Q_SIGNALS:
    void seriesChanged();
    void styleChanged();
    void progressChanged();

private:
    QPointF toPixel(QPointF p, Span span) const;
    void setProgress(double t);

    QVariantList seriesList_;
    std::vector<Line> lines_;
    std::vector<Line> fromLines_;
    Span span_;
    Span fromSpan_;
    double progress_ = 1;
    QVariantAnimation animation_;
    QColor lineColor_{Qt::blue};
    QColor gridColor_{Qt::gray};
    QColor labelColor_{Qt::gray};
    int labelPixelSize_ = 11;
};

} // namespace corvane::ui
