/*
 * Draws one terminal line into a paint device that holds that row alone, since the whole device is
 * filled first. TerminalFonts::make() measures the font once and fixes the cell grid;
 * paintTerminalRow() then places everything by column times cell width. Backgrounds go down before
 * text, and the input method's preedit text comes last, over the cells. Neighbouring cells that
 * look alike are gathered into runs to keep the number of draw calls low.
 */
#include "terminal_row_painter.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <utility>

namespace corvane::ui {

namespace {

// Rounds to a whole device pixel: 10.3 at a ratio of 1.5 is 15.45 device pixels, which becomes 15
// and so 10.0.
qreal snap(qreal v, qreal dpr) {
    return std::round(v * dpr) / dpr;
}

// Integer mix per channel, with the alpha taken from a. At 55 percent, 200 over 0 gives 110.
QRgb blend(QRgb a, QRgb b, int percentOfA) {
    const auto mix = [&](int x, int y) { return (x * percentOfA + y * (100 - percentOfA)) / 100; };
    return qRgba(mix(qRed(a), qRed(b)), mix(qGreen(a), qGreen(b)), mix(qBlue(a), qBlue(b)), qAlpha(a));
}

// A cell's colours and flags after defaults, reverse and faint have been applied, so the drawing
// code need not look at them again.
struct CellLook {
    QRgb fg;
    QRgb bg;
    bool paintBg;
    bool bold;
    bool italic;
    std::uint16_t decoration; // underline, double, curly and strike flags
    bool invisible;           // concealed
};

constexpr std::uint16_t decorationFlags = term::CellFlag::underline | term::CellFlag::doubleUnderline |
                                          term::CellFlag::curlyUnderline | term::CellFlag::strike;

} // namespace

TerminalFonts TerminalFonts::make(const QString& family, qreal pixelSize, qreal dpr) {
    QFont base = family.isEmpty() ? QFontDatabase::systemFont(QFontDatabase::FixedFont) : QFont(family);
    // Qt wants a pixel size above zero, hence the lower limit of 1.
    base.setPixelSize(std::max(1, qRound(pixelSize)));
    // A family that is not installed falls back to a fixed-pitch one.
    base.setStyleHint(QFont::TypeWriter);
    base.setFixedPitch(true);
    // Kerning would move letters within a run off their columns.
    base.setKerning(false);
    TerminalFonts out;
    for (int i = 0; i < 4; ++i) {
        QFont f = base;
        // Bit 0 of the index is bold and bit 1 italic, so face 3 is both. asciiOnGrid uses the
        // same index.
        f.setBold(i & 1);
        f.setItalic(i & 2);
        out.faces[static_cast<std::size_t>(i)] = f;
    }
    const QFontMetricsF fm(base);
    out.cellWidth = std::max<qreal>(1, fm.horizontalAdvance(QLatin1Char('M')));
    // Rounded up to whole device pixels so that stacked rows meet without a seam. A line spacing
    // of 17.2 at ratio 1.5 is 25.8, giving 26 device pixels. The 0.01 keeps a rounding error such
    // as 24.000001 from adding a pixel.
    out.cellHeight = std::max<qreal>(1, std::ceil(fm.lineSpacing() * dpr - 0.01) / dpr);
    // Height gained by the rounding is split evenly above and below the text.
    out.baseline = snap(fm.ascent() + std::max<qreal>(0, out.cellHeight - fm.height()) / 2, dpr);
    out.underlinePos = std::max<qreal>(1, fm.underlinePos());
    out.strikePos = fm.strikeOutPos();
    out.lineWidth = std::max<qreal>(1 / dpr, snap(fm.lineWidth(), dpr));
    for (std::size_t i = 0; i < 4; ++i) {
        const QFontMetricsF m(out.faces[i]);
        bool grid = true;
        // A run is drawn as one string, so small differences in advance add up. With this
        // tolerance 200 characters drift by less than 0.2 pixels; a face that misses it has its
        // characters drawn cell by cell.
        for (char16_t ch = 0x21; ch <= 0x7e && grid; ++ch)
            grid = std::abs(m.horizontalAdvance(QChar(ch)) - out.cellWidth) < 0.001;
        out.asciiOnGrid[i] = grid;
    }
    return out;
}

QRgb terminalDefaultBackground(const TerminalRowStyle& style) {
    return style.reverseVideo ? style.theme->foreground : style.theme->background;
}

void paintTerminalRow(QPainter& p, const term::Line& line, const TerminalFonts& fonts,
                      const TerminalRowStyle& style) {
    const TerminalTheme& theme = *style.theme;
    const QRgb defFg = style.reverseVideo ? theme.background : theme.foreground;
    const QRgb defBg = terminalDefaultBackground(style);
    // Reverse video turns transparency off, since the swapped background colour has to be visible.
    const bool clearDefault = style.transparentBackground && !style.reverseVideo;
    const qreal cw = fonts.cellWidth;
    const qreal ch = fonts.cellHeight;
    const int cols = static_cast<int>(line.cells.size());

    // Source mode replaces what the device held, alpha included. Under SourceOver a transparent
    // fill would leave the old pixels in place.
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.fillRect(QRectF(0, 0, p.device()->width(), p.device()->height()),
               clearDefault ? QColor(Qt::transparent) : QColor::fromRgba(defBg));
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);

    const auto look = [&](const term::Cell& c) {
        CellLook l{};
        l.fg = c.fg.kind == term::Color::Kind::defaultColor ? defFg : theme.resolve(c.fg, true);
        l.bg = c.bg.kind == term::Color::Kind::defaultColor ? defBg : theme.resolve(c.bg, false);
        l.paintBg = c.bg.kind != term::Color::Kind::defaultColor || !clearDefault;
        // Swapped after the defaults are resolved, so a reversed default cell shows the default
        // background as its text colour. Its background now has to be painted even on a
        // transparent row.
        if (c.flags & term::CellFlag::reverse) {
            std::swap(l.fg, l.bg);
            l.paintBg = true;
        }
        // Comes after the swap, so that faint text fades towards the background it really stands
        // on.
        if (c.flags & term::CellFlag::faint) l.fg = blend(l.fg, l.bg, 55);
        l.bold = c.flags & term::CellFlag::bold;
        l.italic = c.flags & term::CellFlag::italic;
        l.decoration = c.flags & decorationFlags;
        l.invisible = c.flags & term::CellFlag::conceal;
        return l;
    };

    // Backgrounds first, so a glyph that reaches into the next cell is not
    // cut by that cell's background.
    {
        // Adjacent cells of one colour become a single rectangle, and start is -1 while none is
        // open. Two red cells followed by two blue ones give flush(2) and flush(4); end is
        // exclusive.
        int start = -1;
        QRgb colour = 0;
        const auto flush = [&](int end) {
            if (start >= 0)
                p.fillRect(QRectF(QPointF(start * cw, 0), QPointF(end * cw, ch)), QColor::fromRgba(colour));
            start = -1;
        };
        for (int c = 0; c < cols; ++c) {
            const CellLook l = look(line.cells[static_cast<std::size_t>(c)]);
            // The default colour is already there from the fill above, unless that fill was
            // transparent.
            const bool paint = l.paintBg && (l.bg != defBg || clearDefault);
            if (!paint) {
                flush(c);
                continue;
            }
            if (start >= 0 && l.bg != colour) flush(c);
            if (start < 0) {
                start = c;
                colour = l.bg;
            }
        }
        flush(cols);
    }

    // Text: runs of printable ASCII on the grid as one string each; other
    // characters (wide, combining, beyond ASCII) one by one at their cell.
    QString run;
    int runStart = -1;
    CellLook runLook{};
    const auto flushRun = [&]() {
        // Blank cells join an open run as spaces; those at its end would draw nothing.
        while (!run.isEmpty() && run.back() == QLatin1Char(' '))
            run.chop(1);
        if (!run.isEmpty()) {
            p.setFont(fonts.face(runLook.bold, runLook.italic));
            p.setPen(QColor::fromRgba(runLook.fg));
            p.drawText(QPointF(runStart * cw, fonts.baseline), run);
        }
        run.clear();
        runStart = -1;
    };
    // Decorations: one line per run of equal decoration and colour.
    int decoStart = -1;
    CellLook decoLook{};
    const auto flushDeco = [&](int end) {
        if (decoStart < 0) return;
        const QColor colour = QColor::fromRgba(decoLook.fg);
        const qreal x0 = decoStart * cw;
        const qreal x1 = end * cw;
        const qreal lw = fonts.lineWidth;
        if (decoLook.decoration & term::CellFlag::underline) {
            // Kept inside the row: with height 17, line width 1, baseline 14 and offset 4, the
            // line moves up from 18 to 16.
            const qreal y = std::min(ch - lw, fonts.baseline + fonts.underlinePos);
            p.fillRect(QRectF(x0, y, x1 - x0, lw), colour);
            if (decoLook.decoration & term::CellFlag::doubleUnderline)
                p.fillRect(QRectF(x0, std::max<qreal>(0, y - 2 * lw), x1 - x0, lw), colour);
        }
        if (decoLook.decoration & term::CellFlag::strike)
            p.fillRect(QRectF(x0, fonts.baseline - fonts.strikePos, x1 - x0, lw), colour);
        decoStart = -1;
    };

    for (int c = 0; c < cols; ++c) {
        const term::Cell& cell = line.cells[static_cast<std::size_t>(c)];
        // The wide character's first cell draws for both columns. An open decoration is not closed
        // here, so it continues under the second half.
        if (cell.ch == term::Cell::wideTail) continue;
        const CellLook l = look(cell);
        const int width = std::clamp<int>(cell.width, 1, 2);

        // An undecorated cell has different flags too, so it also ends the open line. The test
        // runs before a new one may start in the same cell.
        if (decoStart >= 0 && (l.decoration != decoLook.decoration || l.fg != decoLook.fg)) flushDeco(c);
        if (decoStart < 0 && l.decoration && !l.invisible) {
            decoStart = c;
            decoLook = l;
        }
        if (l.invisible) {
            if (decoStart >= 0) flushDeco(c);
            continue;
        }

        const bool blank = (cell.ch == 0 || cell.ch == U' ') && cell.combining == 0;
        // A blank does not start a run, but inside one it holds its column. Its colour is ignored
        // because a space shows none.
        if (blank) {
            if (runStart >= 0) run += QLatin1Char(' ');
            continue;
        }
        const bool simple = cell.ch > 0x20 && cell.ch < 0x7f && width == 1 && cell.combining == 0 &&
                            fonts.onGrid(l.bold, l.italic);
        if (simple) {
            // Background and decoration do not split a run, as they are drawn separately.
            if (runStart >= 0 && (l.fg != runLook.fg || l.bold != runLook.bold || l.italic != runLook.italic))
                flushRun();
            if (runStart < 0) {
                runStart = c;
                runLook = l;
            }
            run += QChar(static_cast<char16_t>(cell.ch));
            continue;
        }
        flushRun();
        QString glyph = QString::fromUcs4(&cell.ch, 1);
        // The index counts from 1, with 0 meaning no marks: 3 selects combining[2]. An index
        // beyond the list leaves the base character on its own.
        if (cell.combining > 0 && cell.combining <= line.combining.size()) {
            const std::u32string& marks = line.combining[cell.combining - 1u];
            glyph += QString::fromUcs4(marks.data(), static_cast<qsizetype>(marks.size()));
        }
        const QFont& face = fonts.face(l.bold, l.italic);
        p.setFont(face);
        p.setPen(QColor::fromRgba(l.fg));
        qreal x = c * cw;
        if (width == 2) {
            // A wide glyph from a font whose cells differ from ours sits in
            // the middle of its two cells.
            const qreal advance = QFontMetricsF(face).horizontalAdvance(glyph);
            // With cells of 8 and an advance of 14, the glyph moves right by 1. One wider than two
            // cells starts at the left edge.
            if (advance < 2 * cw) x += (2 * cw - advance) / 2;
        }
        p.drawText(QPointF(x, fonts.baseline), glyph);
    }
    flushRun();
    flushDeco(cols);

    // Drawn over the finished row on an opaque background, so the cells beneath do not show
    // through. Its width is the measured advance of the whole string, which need not match the
    // grid.
    if (!style.preedit.isEmpty() && style.preeditCol >= 0) {
        const QFont& face = fonts.face(false, false);
        const qreal x = style.preeditCol * cw;
        const qreal w = QFontMetricsF(face).horizontalAdvance(style.preedit);
        p.fillRect(QRectF(x, 0, w, ch), QColor::fromRgba(theme.background));
        p.setFont(face);
        p.setPen(QColor::fromRgba(theme.foreground));
        p.drawText(QPointF(x, fonts.baseline), style.preedit);
        p.fillRect(QRectF(x, std::min(ch - fonts.lineWidth, fonts.baseline + fonts.underlinePos), w,
                          fonts.lineWidth),
                   QColor::fromRgba(theme.foreground));
    }
}

} // namespace corvane::ui
