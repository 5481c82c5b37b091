#pragma once

#include "term/terminal.h"
#include "terminal_theme.h"

#include <QFont>
#include <QString>

#include <array>

class QPainter;

// Draws one row of the terminal's buffer with QPainter: runs of cells with
// equal attributes together, every glyph on the cell grid.
namespace corvane::ui {

// The font in its four faces and the cell grid it gives.
struct TerminalFonts {
    std::array<QFont, 4> faces; // regular, bold, italic, bold italic
    // Whether every printable ASCII glyph of a face advances exactly one
    // cell, so a run of them can be drawn as one string.
    std::array<bool, 4> asciiOnGrid{};
    qreal cellWidth = 8;
    qreal cellHeight = 16; // whole device pixels, so rows meet without seams
    qreal baseline = 12;
    qreal underlinePos = 1;
    qreal strikePos = 4;
    qreal lineWidth = 1;

    // family empty: the system's fixed-pitch font.
    static TerminalFonts make(const QString& family, qreal pixelSize, qreal devicePixelRatio);
    const QFont& face(bool bold, bool italic) const { return faces[(bold ? 1 : 0) + (italic ? 2 : 0)]; }
    bool onGrid(bool bold, bool italic) const { return asciiOnGrid[(bold ? 1 : 0) + (italic ? 2 : 0)]; }
};

struct TerminalRowStyle {
    const TerminalTheme* theme = nullptr;
    // Default-coloured cells let what is behind the view show through.
    bool transparentBackground = false;
    bool reverseVideo = false; // the program swapped default fg and bg
    // Input-method text being composed, drawn underlined from this column.
    QString preedit;
    int preeditCol = -1;
};

// Paints line into painter's device (one row high, starting at 0,0), which
// is filled first with the default background (or cleared when transparent).
void paintTerminalRow(QPainter& painter, const term::Line& line, const TerminalFonts& fonts,
                      const TerminalRowStyle& style);

// The default foreground and background after reverse video.
QRgb terminalDefaultBackground(const TerminalRowStyle& style);

} // namespace corvane::ui
