#pragma once

#include <QColor>
#include <QPointF>
#include <QQuickPaintedItem>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <vector>

// The CPU history: one line per series of usage points, on a fixed range of
// -1..101 with a grid line and a label every 20.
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

public:
    static constexpr double minY = -1;
    static constexpr double maxY = 101;
    static constexpr int labelWidth = 34;

    explicit CpuHistoryChart(QQuickItem* parent = nullptr);

    QVariantList series() const { return seriesList_; }
    void setSeries(const QVariantList& series);

    void paint(QPainter* painter) override;

    // "CPU<n>: <value>" per line, n counting from 0 like the cores (two decimals), at the sample nearest to
    // the horizontal position x; empty without points.
    Q_INVOKABLE QString valuesAt(double x) const;
    // The label of the grid line at value v: "0 %" at 0, the number otherwise.
    static QString gridLabel(int v);

Q_SIGNALS:
    void seriesChanged();
    void styleChanged();

private:
    QPointF toPixel(QPointF p) const;

    QVariantList seriesList_;
    std::vector<std::vector<QPointF>> lines_;
    double minX_ = 0;
    double maxX_ = 1;
    QColor lineColor_{Qt::blue};
    QColor gridColor_{Qt::gray};
    QColor labelColor_{Qt::gray};
    int labelPixelSize_ = 11;
};

} // namespace corvane::ui
