/*
 * Walks a QML item tree and reports texts whose contrast with what lies behind them falls below a
 * minimum. check recurses through the visual children; for a text it gets one flattened background
 * colour from backgroundOf, blends the text's colour onto it with over and compares the two. No
 * pixels are read: the colours come from item properties, so something painted without a
 * rectangle, such as an image, does not count as background.
 */
#include "contrast_probe.h"

#include "ui/theme/tonal_palette.h"

#include <QGuiApplication>
#include <QPalette>
#include <QPointF>
#include <QQuickItem>
#include <QRectF>

#include <vector>

namespace {

// Item trees of the pages are a few dozen levels deep.
constexpr int maxDepth = 80;

// Blends top onto below, which is taken as opaque; the result is opaque too, since fromRgbF gets
// no alpha. Black at alpha 0.25 over white gives 0 * 0.25 + 1 * 0.75 = 0.75 in each channel.
QColor over(const QColor& top, const QColor& below) {
    const double a = top.alphaF();
    return QColor::fromRgbF(static_cast<float>(top.redF() * a + below.redF() * (1 - a)),
                            static_cast<float>(top.greenF() * a + below.greenF() * (1 - a)),
                            static_cast<float>(top.blueF() * a + below.blueF() * (1 - a)));
}

QColor withOpacity(QColor c, double opacity) {
    c.setAlphaF(static_cast<float>(c.alphaF() * opacity));
    return c;
}

// inherits compares class names up the whole inheritance chain, so a Controls Label or TextField
// matches as well, and Qt's private headers are not needed.
bool isText(const QQuickItem* item) {
    return item->inherits("QQuickText") || item->inherits("QQuickTextInput") ||
           item->inherits("QQuickTextEdit");
}

// The colour a rectangle paints, or an invalid colour for anything else.
QColor paintOf(const QQuickItem* item) {
    if (!item || !item->isVisible() || !item->inherits("QQuickRectangle")) return {};
    return withOpacity(item->property("color").value<QColor>(), item->opacity());
}

// Whether item paints behind the middle of text. A text field's background,
// for one, is only the line under it.
bool isBehind(const QQuickItem* item, const QQuickItem* text) {
    // Both shapes are taken to scene coordinates because the two items may sit under different
    // parents.
    const QPointF middle = text->mapToScene(QPointF(text->width() / 2, text->height() / 2));
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height())).contains(middle);
}

// Climbs from the text towards the root, collecting paints until an opaque one hides all that lies
// further out, then blends them over the window colour.
QColor backgroundOf(const QQuickItem* text, const QColor& window) {
    std::vector<QColor> layers; // nearest first
    const QQuickItem* child = text;
    for (const QQuickItem* item = text->parentItem(); item; child = item, item = item->parentItem()) {
        // A control paints its background under its content, its own
        // rectangle (when it is one) under both.
        const auto* background = item->property("background").value<QQuickItem*>();
        // When the text sits inside the background itself, the climb came through it and its paint
        // was taken as own one step earlier; the child test keeps it from being counted twice.
        if (background && background != child && isBehind(background, text)) {
            const QColor paint = paintOf(background);
            if (paint.isValid() && paint.alpha() > 0) layers.push_back(paint);
            if (paint.isValid() && paint.alpha() == 255) break;
        }
        const QColor own = isBehind(item, text) ? paintOf(item) : QColor();
        if (own.isValid() && own.alpha() > 0) layers.push_back(own);
        if (own.isValid() && own.alpha() == 255) break;
    }
    // Blending runs from the farthest layer to the nearest. On a white window, a black layer at
    // 0.5 gives 0.5 grey, and a nearer white one at 0.5 lifts that to 0.75.
    QColor out = window;
    for (auto it = layers.rbegin(); it != layers.rend(); ++it)
        out = over(*it, out);
    return out;
}

// opacity() is the item's own value, while Qt Quick multiplies it down the tree: 0.5 inside a
// parent at 0.5 shows as 0.25.
double effectiveOpacity(const QQuickItem* item) {
    double opacity = 1;
    for (; item; item = item->parentItem())
        opacity *= item->opacity();
    return opacity;
}

QString hex(const QColor& c) {
    return c.name(QColor::HexRgb);
}

// An invisible item ends the descent, as its children are not shown either. A disabled text is
// skipped, but its children are still visited.
void check(const QQuickItem* item, const QColor& window, double minimum, int depth, QStringList& out) {
    if (depth > maxDepth || !item->isVisible()) return;
    if (isText(item) && item->isEnabled()) {
        const QString text = item->property("text").toString();
        const double opacity = effectiveOpacity(item);
        if (!text.trimmed().isEmpty() && opacity > 0.01) {
            const QColor background = backgroundOf(item, window);
            std::vector<std::pair<QString, QColor>> colours{
                {QStringLiteral("text"), item->property("color").value<QColor>()}};
            // Markdown links take the application palette's link colour,
            // rich-text ones the item's linkColor.
            const int format = item->property("textFormat").toInt();
            if (format == Qt::MarkdownText && text.contains(QLatin1String("](")))
                colours.emplace_back(QStringLiteral("link"),
                                     QGuiApplication::palette().color(QPalette::Link));
            else if (text.contains(QLatin1String("<a ")))
                colours.emplace_back(QStringLiteral("link"), item->property("linkColor").value<QColor>());
            // Opacity is blended in before the ratio is taken, so black text at 0.5 on white is
            // judged as mid grey. A ratio equal to minimum passes.
            for (const auto& [what, colour] : colours) {
                const QColor shown = over(withOpacity(colour, opacity), background);
                const double r = corvane::ui::contrastRatio(shown.rgba(), background.rgba());
                if (r < minimum) {
                    out << QStringLiteral("%1 \"%2\": %3 on %4 is %5:1")
                               .arg(what, text.left(40), hex(shown), hex(background))
                               .arg(r, 0, 'f', 2);
                }
            }
        }
    }
    for (const QQuickItem* child : item->childItems())
        check(child, window, minimum, depth + 1, out);
}

} // namespace

QStringList ContrastProbe::lowContrastTexts(QQuickItem* root, const QColor& window, double minimum) const {
    QStringList out;
    if (root) check(root, window, minimum, 0, out);
    return out;
}
