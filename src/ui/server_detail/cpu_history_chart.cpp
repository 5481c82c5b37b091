#include "cpu_history_chart.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <limits>

namespace corvane::ui {

CpuHistoryChart::CpuHistoryChart(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setAntialiasing(true);
    connect(this, &CpuHistoryChart::styleChanged, this, [this] { update(); });
}

void CpuHistoryChart::setSeries(const QVariantList& series) {
    seriesList_ = series;
    lines_.clear();
    minX_ = std::numeric_limits<double>::max();
    maxX_ = std::numeric_limits<double>::lowest();
    for (const QVariant& line : series) {
        std::vector<QPointF> points;
        for (const QVariant& p : line.toList()) {
            const QPointF point = p.toPointF();
            if (!std::isfinite(point.x()) || !std::isfinite(point.y())) continue;
            points.push_back(point);
            minX_ = std::min(minX_, point.x());
            maxX_ = std::max(maxX_, point.x());
        }
        lines_.push_back(std::move(points));
    }
    if (minX_ > maxX_) {
        minX_ = 0;
        maxX_ = 1;
    }
    Q_EMIT seriesChanged();
    update();
}

QString CpuHistoryChart::gridLabel(int v) {
    return v == 0 ? QStringLiteral("0 %") : QString::number(v);
}

QPointF CpuHistoryChart::toPixel(QPointF p) const {
    const double plotW = std::max(1.0, width() - labelWidth - 4);
    // Room above 100 and below 0 for half a label line.
    const double margin = labelPixelSize_ / 2.0 + 2;
    const double plotH = std::max(1.0, height() - 2 * margin);
    const double spanX = maxX_ > minX_ ? maxX_ - minX_ : 1;
    const double x = labelWidth + (p.x() - minX_) / spanX * plotW;
    const double y = margin + (maxY - std::clamp(p.y(), minY, maxY)) / (maxY - minY) * plotH;
    return {x, y};
}

void CpuHistoryChart::paint(QPainter* painter) {
    painter->setRenderHint(QPainter::Antialiasing);
    QFont font = painter->font();
    font.setPixelSize(labelPixelSize_);
    painter->setFont(font);
    for (int v = 0; v <= 100; v += 20) {
        const QPointF left = toPixel({minX_, double(v)});
        painter->setPen(QPen(gridColor_, 1));
        painter->drawLine(QPointF(labelWidth, left.y()), QPointF(width() - 4, left.y()));
        painter->setPen(labelColor_);
        const QRectF box(0, left.y() - labelPixelSize_, labelWidth - 6, 2.0 * labelPixelSize_);
        painter->drawText(box, Qt::AlignRight | Qt::AlignVCenter, gridLabel(v));
    }
    QPen pen(lineColor_, 2);
    pen.setJoinStyle(Qt::RoundJoin);
    pen.setCapStyle(Qt::RoundCap);
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);
    for (const auto& line : lines_) {
        // A history of one refresh is a dot until the next one comes.
        if (line.size() == 1) {
            painter->setBrush(lineColor_);
            painter->drawEllipse(toPixel(line.front()), 2.5, 2.5);
            painter->setBrush(Qt::NoBrush);
            continue;
        }
        if (line.empty()) continue;
        QPainterPath path(toPixel(line.front()));
        for (std::size_t i = 1; i < line.size(); ++i)
            path.lineTo(toPixel(line[i]));
        painter->drawPath(path);
    }
}

QString CpuHistoryChart::valuesAt(double x) const {
    QStringList out;
    for (std::size_t n = 0; n < lines_.size(); ++n) {
        const auto& line = lines_[n];
        if (line.empty()) continue;
        const QPointF* best = &line.front();
        for (const QPointF& p : line)
            if (std::abs(toPixel(p).x() - x) < std::abs(toPixel(*best).x() - x)) best = &p;
        out << QStringLiteral("CPU%1: %2").arg(n).arg(best->y(), 0, 'f', 2);
    }
    return out.join(QLatin1Char('\n'));
}

} // namespace corvane::ui
