/*
 * Draws usage histories as lines over a fixed grid and slides from one history to the next.
 * setSeries() keeps the picture now on screen as the starting state, stores the new history as the
 * target and starts the animation; its ticks go through setProgress(), which asks for a repaint,
 * and paint() mixes the two states anew. Stored lines must ascend in x, since overlaps() and
 * blend() walk two of them side by side. toPixel() serves both painting and valuesAt(), which
 * reads the target and not the mixture.
 */
#include "cpu_history_chart.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <limits>

namespace corvane::ui {

namespace {

double lerp(double a, double b, double t) {
    return a + (b - a) * t;
}

// Whether two histories of one line share a sample; only then is the new one
// a continuation of what is drawn (a history that started over is not).
bool overlaps(const CpuHistoryChart::Line& a, const CpuHistoryChart::Line& b) {
    // Both lines must ascend in x: the side with the smaller x steps forward until two are equal
    // or one line ends. For x of 1, 2, 3 against 3, 4 the first line steps twice and they meet at
    // 3.
    auto i = a.begin();
    auto j = b.begin();
    while (i != a.end() && j != b.end()) {
        if (i->x() == j->x()) return true;
        if (i->x() < j->x())
            ++i;
        else
            ++j;
    }
    return false;
}

} // namespace

CpuHistoryChart::CpuHistoryChart(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setAntialiasing(true);
    connect(this, &CpuHistoryChart::styleChanged, this, [this] { update(); });
    animation_.setStartValue(0.0);
    animation_.setEndValue(1.0);
    animation_.setDuration(animationMs);
    animation_.setEasingCurve(QEasingCurve::Linear);
    connect(&animation_, &QVariantAnimation::valueChanged, this,
            [this](const QVariant& value) { setProgress(value.toDouble()); });
    connect(&animation_, &QVariantAnimation::finished, this, [this] { setProgress(1); });
}

void CpuHistoryChart::setProgress(double t) {
    t = std::clamp(t, 0.0, 1.0);
    if (t == progress_) return;
    progress_ = t;
    Q_EMIT progressChanged();
    update();
}

CpuHistoryChart::Span CpuHistoryChart::spanOf(const std::vector<Line>& lines) {
    // The reversed start lets the first sample replace both ends; if it is still reversed after
    // the loops there were no samples, and the default 0..1 is returned. A lone sample at 7 gives
    // 7..8.
    Span span{std::numeric_limits<double>::max(), std::numeric_limits<double>::lowest()};
    for (const Line& line : lines) {
        for (const QPointF& p : line) {
            span.min = std::min(span.min, p.x());
            span.max = std::max(span.max, p.x());
        }
    }
    if (span.min > span.max) return {};
    if (span.max == span.min) span.max = span.min + 1;
    return span;
}

CpuHistoryChart::Span CpuHistoryChart::blend(Span from, Span to, double t) {
    return {lerp(from.min, to.min, t), lerp(from.max, to.max, t)};
}

std::vector<CpuHistoryChart::Line> CpuHistoryChart::blend(const std::vector<Line>& from,
                                                          const std::vector<Line>& to, double t) {
    // At the end the target itself is returned, which is what finally drops the samples that left;
    // before that they are still in the result.
    if (t >= 1) return to;
    std::vector<Line> out;
    out.reserve(to.size());
    for (std::size_t n = 0; n < to.size(); ++n) {
        const Line& next = to[n];
        const Line* prev = n < from.size() ? &from[n] : nullptr;
        if (!prev || prev->empty() || !overlaps(*prev, next)) {
            out.push_back(next);
            continue;
        }
        const double lastY = prev->back().y();
        Line line;
        line.reserve(prev->size() + next.size());
        auto i = prev->begin();
        auto j = next.begin();
        // Merges both lines by x, so the result ascends too and can be blended again. With 1:10,
        // 2:20 going to 2:30, 3:40 at t 0.5, sample 1 stays at 10, sample 2 becomes 25 and sample
        // 3, rising from the last old value 20, is at 30.
        while (i != prev->end() || j != next.end()) {
            if (j == next.end() || (i != prev->end() && i->x() < j->x())) {
                line.push_back(*i++);
            } else if (i == prev->end() || j->x() < i->x()) {
                line.emplace_back(j->x(), lerp(lastY, j->y(), t));
                ++j;
            } else {
                line.emplace_back(j->x(), lerp(i->y(), j->y(), t));
                ++i;
                ++j;
            }
        }
        out.push_back(std::move(line));
    }
    return out;
}

void CpuHistoryChart::setSeries(const QVariantList& series) {
    // The model hands the same history again on every change of the page.
    if (series == seriesList_) return;
    std::vector<Line> next;
    for (const QVariant& value : series) {
        Line points;
        for (const QVariant& p : value.toList()) {
            const QPointF point = p.toPointF();
            // A NaN would break the ordering the sort relies on, and an infinite x would spoil the
            // span.
            if (!std::isfinite(point.x()) || !std::isfinite(point.y())) continue;
            points.push_back(point);
        }
        std::stable_sort(points.begin(), points.end(),
                         [](const QPointF& a, const QPointF& b) { return a.x() < b.x(); });
        // A series left without points is still stored, so later ones keep their index, by which
        // blend() pairs lines and valuesAt() numbers them.
        next.push_back(std::move(points));
    }
    // A history arriving mid-move starts from what is on the screen.
    fromLines_ = blend(fromLines_, lines_, progress_);
    // Both blends must come before progress_, lines_ and span_ are overwritten below.
    fromSpan_ = blend(fromSpan_, span_, progress_);
    // One line that continues is enough to run the animation; with none, as for the first history,
    // the new one is shown at once.
    bool continues = false;
    for (std::size_t n = 0; n < std::min(fromLines_.size(), next.size()); ++n)
        continues = continues || overlaps(fromLines_[n], next[n]);
    seriesList_ = series;
    lines_ = std::move(next);
    span_ = spanOf(lines_);
    animation_.stop();
    if (continues) {
        progress_ = 0;
        Q_EMIT progressChanged();
        animation_.start();
    } else {
        setProgress(1);
    }
    Q_EMIT seriesChanged();
    // Needed besides setProgress(), which returns early without a repaint when progress was
    // already 1.
    update();
}

QString CpuHistoryChart::gridLabel(int v) {
    return v == 0 ? QStringLiteral("0 %") : QString::number(v);
}

QPointF CpuHistoryChart::toPixel(QPointF p, Span span) const {
    // The lower bounds of 1 keep the plot from turning inside out on an item smaller than its
    // margins. At height 117 and label size 11 the margin is 7.5 and the plot 102 high, one pixel
    // per percent, so 100 lies at y 8.5 and 0 at 108.5.
    const double plotW = std::max(1.0, width() - labelWidth - 4);
    // Room above 100 and below 0 for half a label line.
    const double margin = labelPixelSize_ / 2.0 + 2;
    const double plotH = std::max(1.0, height() - 2 * margin);
    const double spanX = span.max > span.min ? span.max - span.min : 1;
    const double x = labelWidth + (p.x() - span.min) / spanX * plotW;
    const double y = margin + (maxY - std::clamp(p.y(), minY, maxY)) / (maxY - minY) * plotH;
    return {x, y};
}

void CpuHistoryChart::paint(QPainter* painter) {
    painter->setRenderHint(QPainter::Antialiasing);
    QFont font = painter->font();
    font.setPixelSize(labelPixelSize_);
    painter->setFont(font);
    for (int v = 0; v <= 100; v += 20) {
        const QPointF left = toPixel({span_.min, double(v)}, span_);
        painter->setPen(QPen(gridColor_, 1));
        painter->drawLine(QPointF(labelWidth, left.y()), QPointF(width() - 4, left.y()));
        painter->setPen(labelColor_);
        const QRectF box(0, left.y() - labelPixelSize_, labelWidth - 6, 2.0 * labelPixelSize_);
        painter->drawText(box, Qt::AlignRight | Qt::AlignVCenter, gridLabel(v));
    }
    const Span span = blend(fromSpan_, span_, progress_);
    const std::vector<Line> lines = blend(fromLines_, lines_, progress_);
    // Samples sliding in or out of the span are cut at the plot's edges;
    // the round caps of the lines' ends stay whole.
    painter->setClipRect(QRectF(labelWidth - 2, 0, std::max(0.0, width() - labelWidth - 2), height()));
    QPen pen(lineColor_, 2);
    pen.setJoinStyle(Qt::RoundJoin);
    pen.setCapStyle(Qt::RoundCap);
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);
    for (const Line& line : lines) {
        // A history of one refresh is a dot until the next one comes.
        if (line.size() == 1) {
            painter->setBrush(lineColor_);
            painter->drawEllipse(toPixel(line.front(), span), 2.5, 2.5);
            painter->setBrush(Qt::NoBrush);
            continue;
        }
        if (line.empty()) continue;
        QPainterPath path(toPixel(line.front(), span));
        for (std::size_t i = 1; i < line.size(); ++i)
            path.lineTo(toPixel(line[i], span));
        painter->drawPath(path);
    }
}

QString CpuHistoryChart::valuesAt(double x) const {
    QStringList out;
    // An empty line is skipped but still counted, so the next keeps its number. The comparison is
    // strict: of two samples equally near, the earlier one wins.
    for (std::size_t n = 0; n < lines_.size(); ++n) {
        const Line& line = lines_[n];
        if (line.empty()) continue;
        const QPointF* best = &line.front();
        for (const QPointF& p : line)
            if (std::abs(toPixel(p, span_).x() - x) < std::abs(toPixel(*best, span_).x() - x)) best = &p;
        out << QStringLiteral("CPU%1: %2").arg(n).arg(best->y(), 0, 'f', 2);
    }
    return out.join(QLatin1Char('\n'));
}

} // namespace corvane::ui
