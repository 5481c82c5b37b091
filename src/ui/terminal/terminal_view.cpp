/*
 * Shows a terminal as a Qt Quick item by painting the rows in view into images and placing these
 * as textures, with rectangles for background, selection and cursor. Changes mark rows dirty and
 * schedule a frame; updatePolish() then takes the emulator's damage, repaints dirty rows and works
 * out the rectangles, and updatePaintNode() uploads the result. Row slots and row nodes must stay
 * in the same order, so pendingRotation_ and rebuildNodes_ carry changes of order and count from
 * one step to the other. Keys and text go out through the source, mouse and focus reports straight
 * to the emulator.
 */
#include "terminal_view.h"

#include "core/terminal/terminal_session.h"
#include "terminal_keys.h"
#include "terminal_source.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QPainter>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGRectangleNode>
#include <QStyleHints>

#include <algorithm>
#include <cmath>

namespace corvane::ui {

namespace {

// Rows the wheel moves per notch, and arrow keys sent per notch to a
// full-screen program that reads no mouse.
constexpr int wheelRows = 3;

bool desktopShortcuts() {
#if defined(Q_OS_ANDROID) || defined(Q_OS_IOS)
    return false;
#else
    return true;
#endif
}

// Root of the view's scene graph nodes. Attached nodes belong to the tree and are deleted with it;
// the two vectors serve to reach them by index.
class RootNode : public QSGNode {
public:
    QSGRectangleNode* background = nullptr;
    QSGNode* rows = nullptr;
    QSGNode* selection = nullptr;
    QSGRectangleNode* cursor = nullptr;
    std::vector<QSGImageNode*> rowNodes; // in view order; not all in the tree yet
    std::vector<QSGRectangleNode*> selectionNodes;

    // Runs before the base destructor, so attached row nodes still have their parent here and are
    // left for it to delete.
    ~RootNode() override {
        // Row nodes not yet in the tree are ours to delete.
        for (QSGImageNode* n : rowNodes)
            if (!n->parent()) delete n;
    }
};

} // namespace

TerminalView::TerminalView(QQuickItem* parent) : QQuickItem(parent) {
    setFlag(ItemHasContents);
    setFlag(ItemAcceptsInputMethod);
    setFlag(ItemIsFocusScope, false);
    setActiveFocusOnTab(true);
    setAcceptedMouseButtons(Qt::LeftButton | Qt::MiddleButton | Qt::RightButton);
    setAcceptHoverEvents(true);
    setAcceptTouchEvents(true);
#if QT_CONFIG(cursor)
    setCursor(Qt::IBeamCursor);
#endif
    longPress_.setSingleShot(true);
    longPress_.setInterval(QGuiApplication::styleHints()->mousePressAndHoldInterval());
    connect(&longPress_, &QTimer::timeout, this, [this] {
        term::Terminal* t = term();
        // A drag has already set another mode and stopped the timer. After a long press the mode
        // is select, so later moves extend the selection by whole words.
        if (!t || touchMode_ != TouchMode::undecided) return;
        touchMode_ = TouchMode::select;
        selection_.begin(*t, cellAt(touchStart_), TerminalSelection::Unit::word);
        setSelectionChanged();
    });
    updateFonts();
}

TerminalView::~TerminalView() = default;

// ---- properties ------------------------------------------------------------

term::Terminal* TerminalView::term() const {
    // Can be null even with a source set, when a session source has lost its session, so callers
    // test the result.
    return source_ ? source_->terminal() : nullptr;
}

// Takes a TerminalSource as it is and wraps a TerminalSession in an adapter owned by this view.
// Another kind of object is remembered but gives no source, so no text is shown for it.
void TerminalView::setSource(QObject* object) {
    if (object == sourceObject_) return;
    if (source_) disconnect(source_, nullptr, this, nullptr);
    // Without this, an old object destroyed later would run the lambda below and clear the new
    // source.
    if (sourceObject_) disconnect(sourceObject_, nullptr, this, nullptr);
    delete ownedAdapter_;
    ownedAdapter_ = nullptr;
    sourceObject_ = object;
    source_ = nullptr;
    if (auto* s = qobject_cast<TerminalSource*>(object)) {
        source_ = s;
    } else if (auto* session = qobject_cast<TerminalSession*>(object)) {
        ownedAdapter_ = new SessionTerminalSource(session, this);
        source_ = ownedAdapter_;
    }
    if (object)
        connect(object, &QObject::destroyed, this, [this] {
            // The adapter of a destroyed session stays, unused, until another object is set or the
            // view itself goes.
            sourceObject_ = nullptr;
            source_ = nullptr;
            markAllDirty();
            Q_EMIT sourceChanged();
        });
    if (source_) connect(source_, &TerminalSource::screenChanged, this, &TerminalView::sourceChangedScreen);
    selection_.clear();
    scrollOffset_ = 0;
    // updateGrid() computes at least 1 by 1, so zeros here make it see a change and resize the new
    // source even though the view kept its size.
    cols_ = rows_ = 0; // the new terminal takes the view's size
    updateGrid();
    markAllDirty();
    Q_EMIT sourceChanged();
    Q_EMIT selectionChanged();
    Q_EMIT scrollChanged();
}

void TerminalView::setFontFamily(const QString& family) {
    if (family == fontFamily_) return;
    fontFamily_ = family;
    updateFonts();
    Q_EMIT fontChanged();
}

void TerminalView::setFontPixelSize(qreal size) {
    if (size <= 0 || qFuzzyCompare(size, fontPixelSize_)) return;
    fontPixelSize_ = size;
    updateFonts();
    Q_EMIT fontChanged();
}

void TerminalView::setDark(bool dark) {
    if (dark == dark_) return;
    dark_ = dark;
    updateTheme();
}

void TerminalView::setPrimaryColor(const QColor& colour) {
    if (colour == primary_) return;
    primary_ = colour;
    updateTheme();
}

void TerminalView::setTransparentBackground(bool transparent) {
    if (transparent == transparent_) return;
    transparent_ = transparent;
    updateTheme();
}

void TerminalView::setLetterCache(bool on) {
    if (on == letterCache_) return;
    letterCache_ = on;
    // The hints depend on letterCache_, so the input method has to ask for them again. Without
    // focus there is no need, as it is not serving this item.
    if (hasActiveFocus()) QGuiApplication::inputMethod()->update(Qt::ImHints);
    Q_EMIT letterCacheChanged();
}

QString TerminalView::selectedText() const {
    const term::Terminal* t = term();
    return t ? QString::fromStdString(selection_.text(*t)) : QString();
}

bool TerminalView::hasSelection() const {
    return term() && selection_.active();
}

int TerminalView::scrollbackRows() const {
    const term::Terminal* t = term();
    // Zero on the alternate screen, which makes scrollable() false there and has setScrollOffset()
    // clamp to 0.
    return t && !t->altScreen() ? t->scrollbackSize() : 0;
}

bool TerminalView::scrollable() const {
    return scrollbackRows() > 0;
}

// The offset counts rows up from the live screen, so view row i shows buffer row i -
// scrollOffset_. With an offset of 5, the top view row shows buffer row -5.
void TerminalView::setScrollOffset(int rows) {
    rows = std::clamp(rows, 0, scrollbackRows());
    if (rows == scrollOffset_) return;
    scrollOffset_ = rows;
    // A later version may shift the row textures here as output does; a
    // scroll by hand is rare enough to paint the screen again.
    markAllDirty();
    Q_EMIT scrollChanged();
}

// "fonts/Mono.ttf" gives "Mono.ttf"; a path without a slash gives an empty string.
QString TerminalView::fontFamilyFromPath(const QString& fontPath) {
    const qsizetype slash = fontPath.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? QString() : fontPath.mid(slash + 1);
}

bool TerminalView::isDarkFor(int termTheme, bool appDark) {
    return terminalIsDark(termTheme, appDark);
}

void TerminalView::updateTheme() {
    theme_ = TerminalTheme::forPage(dark_, primary_);
    markAllDirty();
    Q_EMIT themeChanged();
}

void TerminalView::updateFonts() {
    // Without a window the ratio is taken as 1; itemChange() makes the fonts again once the item
    // enters a scene.
    const qreal dpr = window() ? window()->effectiveDevicePixelRatio() : 1.0;
    fonts_ = TerminalFonts::make(fontFamily_, fontPixelSize_, dpr);
    // updatePolish() compares this with the window's ratio and comes back here when they differ.
    fontsDpr_ = dpr;
    markAllDirty();
    updateGrid();
    // Emitted even when updateGrid() finds the same columns and rows, since the cell size may have
    // changed.
    Q_EMIT gridChanged();
}

void TerminalView::updateGrid() {
    // An item without a size keeps its old grid; the lower bound of 1 below would otherwise shrink
    // the terminal to a single cell.
    if (width() <= 0 || height() <= 0) return;
    // The small addend keeps a rounding error from costing a column: a quotient of 79.9999999
    // still gives 80. What is left over, less than a cell wide, shows no text.
    const int cols = std::max(1, static_cast<int>(std::floor(width() / fonts_.cellWidth + 1e-6)));
    const int rows = std::max(1, static_cast<int>(std::floor(height() / fonts_.cellHeight + 1e-6)));
    if (cols == cols_ && rows == rows_) return;
    cols_ = cols;
    rows_ = rows;
    if (source_) source_->resizeTerminal(cols, rows);
    markAllDirty();
    Q_EMIT gridChanged();
}

// ---- drawing ---------------------------------------------------------------

void TerminalView::schedule() {
    // polish() brings on updatePolish() and update() brings on updatePaintNode(). Damage is taken
    // in the first, so update() alone would draw the old rows again.
    polish();
    update();
}

void TerminalView::markAllDirty() {
    for (RowSlot& s : slots_)
        s.dirty = true;
    schedule();
}

// Rows outside the view are ignored, so callers may pass -1 or a row that is out of sight. No
// frame is scheduled here, as the calls come from updatePolish() itself.
void TerminalView::markRowDirty(int viewRow) {
    if (viewRow >= 0 && viewRow < static_cast<int>(slots_.size()))
        slots_[static_cast<std::size_t>(viewRow)].dirty = true;
}

void TerminalView::sourceChangedScreen() {
    // Nothing is read from the emulator yet, so many signals between two frames cost a single pass
    // in updatePolish().
    schedule();
}

void TerminalView::snapToBottom() {
    if (scrollOffset_ == 0) return;
    scrollOffset_ = 0;
    markAllDirty();
    Q_EMIT scrollChanged();
}

void TerminalView::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() == oldGeometry.size()) return;
    updateGrid();
    // updateGrid() marks rows when the grid changes, but the images are as wide as the view, so a
    // few more pixels need a repaint even with the same number of columns.
    if (newGeometry.width() != oldGeometry.width()) markAllDirty();
    schedule();
}

void TerminalView::itemChange(ItemChange change, const ItemChangeData& value) {
    if (change == ItemSceneChange || change == ItemDevicePixelRatioHasChanged) {
        // Fonts and image sizes depend on the pixel ratio, and nodes belong to the window that
        // made them, so both are made anew.
        updateFonts();
        rebuildNodes_ = true;
    }
    QQuickItem::itemChange(change, value);
}

void TerminalView::releaseResources() {
    // The images in slots_ survive, so the next updatePaintNode() uploads them to new nodes
    // without painting again.
    rebuildNodes_ = true;
}

// Turns the emulator's state into images, rectangles and a fill colour for updatePaintNode(). The
// order matters: damage settles the scroll offset, the slot order and the dirty marks, and
// paintRow() relies on all three.
void TerminalView::updatePolish() {
    term::Terminal* t = term();
    if (!t || width() <= 0 || height() <= 0) {
        if (!slots_.empty()) {
            slots_.clear();
            // Without a rebuild the old row nodes would stay in the scene after their slots are
            // gone.
            rebuildNodes_ = true;
        }
        cursorRect_ = {};
        selectionRects_.clear();
        fillColour_ = transparent_ ? 0 : theme_.background;
        return;
    }
    // Comes before the damage is taken because new fonts can change the grid and resize the
    // terminal; the damage and row count read below must be those after the resize.
    if (window() && !qFuzzyCompare(window()->effectiveDevicePixelRatio(), fontsDpr_)) updateFonts();

    const term::Damage damage = t->takeDamage();
    const int n = t->rows();
    if (static_cast<int>(slots_.size()) != n) {
        // The nodes no longer match the slots in number, so they are rebuilt, and a rotation not
        // yet applied to them loses its meaning.
        slots_.assign(static_cast<std::size_t>(n), RowSlot{});
        rebuildNodes_ = true;
        pendingRotation_ = 0;
    }
    const bool rowsChanged = std::find(damage.rows.begin(), damage.rows.end(), true) != damage.rows.end();
    // A frame without any of these, such as one for a changed selection, leaves a scrolled view
    // where it is.
    const bool output = damage.all || damage.scrolledUp > 0 || rowsChanged;
    if (damage.scrolledUp > 0) {
        const bool had = selection_.active();
        // The selection is kept in buffer rows, so it has to move with the text before its
        // rectangles are worked out below. The scrollback size tells which row is now the oldest.
        selection_.shiftUp(damage.scrolledUp, -t->scrollbackSize());
        if (had) Q_EMIT selectionChanged();
    }
    if (output && scrollOffset_ != 0) {
        // New output brings the view back to the bottom.
        scrollOffset_ = 0;
        // Each view row now stands for another buffer row, so they are all painted and the
        // rotation below is skipped.
        for (RowSlot& s : slots_)
            s.dirty = true;
        Q_EMIT scrollChanged();
    } else if (damage.all) {
        for (RowSlot& s : slots_)
            s.dirty = true;
    } else {
        // If text scrolled, the offset is 0 here, since the first branch takes the other case.
        // View rows and screen rows are therefore the same while rotating.
        const int k = std::min(damage.scrolledUp, n);
        if (k >= n) {
            for (RowSlot& s : slots_)
                s.dirty = true;
        } else if (k > 0) {
            // The rows drawn so far move up with the text; only the rows
            // that came in at the bottom are painted.
            std::rotate(slots_.begin(), slots_.begin() + k, slots_.end());
            // With n = 24 and k = 2, old slot 2 becomes slot 0, and slots 22 and 23 hold the
            // images of the two rows that left at the top.
            for (int i = n - k; i < n; ++i)
                slots_[static_cast<std::size_t>(i)].dirty = true;
            // Adds up when several polishes come before one paint. With 24 rows, 20 and then 6
            // make 26, which is the same as a rotation by 2.
            pendingRotation_ = (pendingRotation_ + k) % n;
        }
        // Marked after the rotation, so these indexes are taken as positions after the scroll.
        for (std::size_t i = 0; i < damage.rows.size(); ++i)
            if (damage.rows[i]) markRowDirty(static_cast<int>(i) + scrollOffset_);
    }

    const term::Cursor cursor = t->cursor();
    const int cursorViewRow = cursor.row + scrollOffset_;
    // Composed text is drawn into the row image itself. The row that had it last time must be
    // painted to remove it, and the cursor's row to show it, also when the text has just become
    // empty.
    if (!preedit_.isEmpty() || preeditRow_ >= 0) {
        markRowDirty(preeditRow_);
        markRowDirty(cursorViewRow);
    }
    for (int i = 0; i < n; ++i)
        if (slots_[static_cast<std::size_t>(i)].dirty) paintRow(i);
    // Kept for the next pass, which has to wipe the text from this row; -1 means there is none to
    // wipe.
    preeditRow_ = preedit_.isEmpty() ? -1 : cursorViewRow;

    const qreal cw = fonts_.cellWidth;
    const qreal ch = fonts_.cellHeight;
    cursorRect_ = {};
    // The rectangle stays empty, and no cursor shows, while text is composed or the cursor is out
    // of view. Cursor row 20 with an offset of 5 is view row 25, which is outside a view of 24
    // rows.
    if (cursor.visible && preedit_.isEmpty() && cursorViewRow >= 0 && cursorViewRow < n) {
        const auto& cells = t->line(cursor.row).cells;
        // Clamped so that a column just past the end still draws the cursor on the last cell.
        const int col = std::clamp(cursor.col, 0, std::max(0, t->cols() - 1));
        // A cursor on a double-width character covers both cells. The line may hold fewer cells
        // than the terminal has columns, hence the size test.
        const bool wide =
            col < static_cast<int>(cells.size()) && cells[static_cast<std::size_t>(col)].width == 2;
        cursorRect_ = QRectF(col * cw, cursorViewRow * ch, (wide ? 2 : 1) * cw, ch);
    }
    // One rectangle for each view row with selected columns. With cells 8 wide, the span [5, 80)
    // starts at x = 40 and is 600 wide.
    selectionRects_.clear();
    for (int i = 0; i < n; ++i)
        if (auto span = selection_.span(i - scrollOffset_, t->cols()))
            selectionRects_.emplace_back(span->first * cw, i * ch, (span->second - span->first) * cw, ch);
    TerminalRowStyle style;
    style.theme = &theme_;
    style.transparentBackground = transparent_;
    style.reverseVideo = t->reverseVideo();
    // Zero is fully transparent. Under reverse video even a transparent view is filled, with the
    // swapped default background.
    fillColour_ = transparent_ && !style.reverseVideo ? 0 : terminalDefaultBackground(style);
    update();
}

// Paints one slot and marks it fresh, so that updatePaintNode() uploads it. It needs a terminal
// and an index within slots_, both settled earlier in updatePolish().
void TerminalView::paintRow(int viewRow) {
    RowSlot& slot = slots_[static_cast<std::size_t>(viewRow)];
    slot.dirty = false;
    slot.fresh = true;
    ++paintedRows_;
    term::Terminal* t = term();
    const qreal dpr = fontsDpr_;
    // The size is in device pixels. A width of 801 at a ratio of 1.5 is 1201.5 and becomes 1202,
    // so the right edge stays covered. The cell height is whole device pixels already, and
    // rounding just removes floating-point error.
    const QSize size(std::max(1, static_cast<int>(std::ceil(width() * dpr))),
                     std::max(1, static_cast<int>(std::lround(fonts_.cellHeight * dpr))));
    // Opaque rows need no blending in the scene graph.
    const QImage::Format format = transparent_ ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32;
    // An image that still fits is used again; paintTerminalRow() fills the row first, so old
    // pixels do not remain.
    if (slot.image.size() != size || slot.image.format() != format) slot.image = QImage(size, format);
    // Set before the painter opens, so that drawing is in logical units like the font metrics.
    slot.image.setDevicePixelRatio(dpr);
    QPainter p(&slot.image);
    TerminalRowStyle style;
    style.theme = &theme_;
    style.transparentBackground = transparent_;
    style.reverseVideo = t->reverseVideo();
    const int row = viewRow - scrollOffset_;
    const term::Cursor cursor = t->cursor();
    if (!preedit_.isEmpty() && row == cursor.row) {
        style.preedit = preedit_;
        style.preeditCol = cursor.col;
    }
    // The buffer is asked just for rows it holds. Other view rows are painted from an empty line,
    // which still gives them their background.
    if (row >= -t->scrollbackSize() && row < t->rows()) {
        paintTerminalRow(p, t->line(row), fonts_, style);
    } else {
        static const term::Line empty;
        paintTerminalRow(p, empty, fonts_, style);
    }
}

// Qt calls this on the render thread while the GUI thread is blocked, so slots_ and the rectangles
// can be read without a lock. Scene graph nodes may be touched here but not in updatePolish().
QSGNode* TerminalView::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    auto* root = static_cast<RootNode*>(old);
    QQuickWindow* win = window();
    if (!root) {
        root = new RootNode;
        root->background = win->createRectangleNode();
        root->rows = new QSGNode;
        root->selection = new QSGNode;
        root->cursor = win->createRectangleNode();
        // Children are drawn in this order, which puts the translucent selection and cursor over
        // the text.
        root->appendChildNode(root->background);
        root->appendChildNode(root->rows);
        root->appendChildNode(root->selection);
        root->appendChildNode(root->cursor);
        // A new root has no row nodes yet, whatever the slots say.
        rebuildNodes_ = true;
    }
    root->background->setRect(boundingRect());
    root->background->setColor(QColor::fromRgba(fillColour_));

    if (rebuildNodes_) {
        for (QSGImageNode* n : root->rowNodes) {
            // A node that has not had a texture is not in the tree, so it is deleted without being
            // removed first.
            if (n->parent()) root->rows->removeChildNode(n);
            delete n;
        }
        root->rowNodes.clear();
        for (std::size_t i = 0; i < slots_.size(); ++i) {
            root->rowNodes.push_back(win->createImageNode());
            // New nodes have no texture, so each kept image has to be uploaded again, even if its
            // row did not change.
            slots_[i].fresh = true;
        }
        rebuildNodes_ = false;
        // The new nodes were made in the present order of the slots, so an older rotation must not
        // be applied to them.
        pendingRotation_ = 0;
    }
    if (pendingRotation_ > 0 && !root->rowNodes.empty()) {
        // Repeats the rotation done on slots_, so each node keeps the texture of its own row and
        // just the freshly painted rows are uploaded.
        std::rotate(root->rowNodes.begin(), root->rowNodes.begin() + pendingRotation_, root->rowNodes.end());
        pendingRotation_ = 0;
    }
    const qreal ch = fonts_.cellHeight;
    // rowNodes is as long as slots_ here, because each place that changes the number of slots also
    // sets rebuildNodes_.
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        QSGImageNode* node = root->rowNodes[i];
        RowSlot& slot = slots_[i];
        if (slot.fresh && !slot.image.isNull()) {
            QSGTexture* texture = win->createTextureFromImage(slot.image);
            node->setTexture(texture);
            // The node deletes the texture it owns; otherwise each repaint of a row would leak
            // one.
            node->setOwnsTexture(true);
            // Image pixels match device pixels one to one, so no smoothing is wanted, which would
            // blur the glyphs.
            node->setFiltering(QSGTexture::Nearest);
            node->setSourceRect(QRectF(QPointF(0, 0), texture->textureSize()));
            slot.fresh = false;
            // Nodes join the tree with their first texture, so the renderer does not meet an image
            // node without one. Their order under rows does not matter, as they are placed by
            // rectangle.
            if (!node->parent()) root->rows->appendChildNode(node);
        }
        // Placed for all rows and not just fresh ones, since a rotation gives nodes new positions.
        // The size is in logical units, while the source rectangle above is in texture pixels.
        const QSizeF logical = slot.image.deviceIndependentSize();
        node->setRect(QRectF(0, static_cast<qreal>(i) * ch, logical.width(), logical.height()));
    }

    // The two loops bring the number of nodes to one per rectangle and reuse those already there,
    // so a drag that grows by a row adds one node.
    while (root->selectionNodes.size() > selectionRects_.size()) {
        QSGRectangleNode* n = root->selectionNodes.back();
        root->selection->removeChildNode(n);
        delete n;
        root->selectionNodes.pop_back();
    }
    while (root->selectionNodes.size() < selectionRects_.size()) {
        QSGRectangleNode* n = win->createRectangleNode();
        root->selection->appendChildNode(n);
        root->selectionNodes.push_back(n);
    }
    for (std::size_t i = 0; i < selectionRects_.size(); ++i) {
        root->selectionNodes[i]->setRect(selectionRects_[i]);
        root->selectionNodes[i]->setColor(QColor::fromRgba(theme_.selection));
    }
    root->cursor->setRect(cursorRect_);
    root->cursor->setColor(cursorRect_.isEmpty() ? QColor(Qt::transparent) : QColor::fromRgba(theme_.cursor));
    return root;
}

// ---- selection and clipboard -----------------------------------------------

term::Pos TerminalView::cellAt(QPointF point) const {
    // Points outside the view are clamped to the nearest edge cell, so a drag past the border
    // still gives a position. With cells 8 by 16 and an offset of 5, the point (20, 40) is column
    // 2 of view row 2, which is buffer row -3.
    const int cols = std::max(1, term() ? term()->cols() : cols_);
    const int rows = std::max(1, term() ? term()->rows() : rows_);
    const int col = std::clamp(static_cast<int>(std::floor(point.x() / fonts_.cellWidth)), 0, cols - 1);
    const int viewRow = std::clamp(static_cast<int>(std::floor(point.y() / fonts_.cellHeight)), 0, rows - 1);
    return {viewRow - scrollOffset_, col};
}

void TerminalView::setSelectionChanged() {
    schedule();
    Q_EMIT selectionChanged();
}

void TerminalView::copySelection() {
    if (!hasSelection()) return;
    const QString text = selectedText();
    // An empty text leaves the clipboard as it was.
    if (!text.isEmpty()) QGuiApplication::clipboard()->setText(text);
}

void TerminalView::pasteClipboard() {
    const QString text = QGuiApplication::clipboard()->text();
    if (text.isEmpty() || !source_) return;
    source_->paste(text);
    typed();
}

void TerminalView::clearSelection() {
    if (!selection_.active()) return;
    selection_.clear();
    setSelectionChanged();
}

void TerminalView::selectAll() {
    if (term::Terminal* t = term()) {
        selection_.selectAll(*t);
        setSelectionChanged();
    }
}

// Called after input has been sent, so that the user sees the live screen where it takes effect.
void TerminalView::typed() {
    snapToBottom();
}

// ---- keyboard and input method ----------------------------------------------

void TerminalView::keyPressEvent(QKeyEvent* event) {
    term::Terminal* t = term();
    if (!t || !source_) {
        event->ignore();
        return;
    }
    // Shift with Page Up/Down pages through the scrollback.
    if ((event->key() == Qt::Key_PageUp || event->key() == Qt::Key_PageDown) &&
        event->modifiers() == Qt::ShiftModifier && scrollable()) {
        // One row of the old page stays in view: with 24 rows a page is 23. On the alternate
        // screen scrollable() is false, so there these keys go through the mapping below.
        const int page = std::max(1, t->rows() - 1);
        setScrollOffset(scrollOffset_ + (event->key() == Qt::Key_PageUp ? page : -page));
        event->accept();
        return;
    }
    const TerminalKeyInput in =
        mapTerminalKey(event->key(), event->modifiers(), event->text(), desktopShortcuts());
    switch (in.kind) {
    case TerminalKeyInput::Kind::none:
        // An ignored event is passed on to the parent item, so keys the terminal has no use for
        // still work elsewhere.
        event->ignore();
        return;
    case TerminalKeyInput::Kind::key:
        source_->inputKey(in.key, in.mods);
        typed();
        break;
    case TerminalKeyInput::Kind::text:
        source_->inputText(in.text, in.mods);
        typed();
        break;
    case TerminalKeyInput::Kind::copy:
        // Unlike typing, copying does not call typed(), so a scrolled view stays in place.
        copySelection();
        break;
    case TerminalKeyInput::Kind::paste:
        pasteClipboard();
        break;
    }
    event->accept();
}

void TerminalView::inputMethodEvent(QInputMethodEvent* event) {
    if (source_ && !event->commitString().isEmpty()) {
        // Committed text is sent as it is, without modifiers, since it is not a key chord.
        source_->inputText(event->commitString(), term::Mod::none);
        typed();
    }
    if (preedit_ != event->preeditString()) {
        // An empty string ends the composing, and the next polish then repaints the row and shows
        // the cursor again.
        preedit_ = event->preeditString();
        schedule();
        QGuiApplication::inputMethod()->update(Qt::ImCursorRectangle);
    }
    event->accept();
}

QVariant TerminalView::inputMethodQuery(Qt::InputMethodQuery query) const {
    switch (query) {
    case Qt::ImEnabled:
        return true;
    case Qt::ImHints: {
        // Plain text, no capitals or corrections made up by the keyboard;
        // without the letter cache no composing either (no CJK input).
        Qt::InputMethodHints hints = Qt::ImhNoAutoUppercase | Qt::ImhNoPredictiveText;
        if (!letterCache_) hints |= Qt::ImhLatinOnly;
        return QVariant(static_cast<int>(hints));
    }
    case Qt::ImCursorRectangle:
    case Qt::ImAnchorRectangle: {
        const term::Terminal* t = term();
        if (!t) return QRectF();
        const term::Cursor c = t->cursor();
        // Computed afresh instead of taken from cursorRect_, which is empty while text is being
        // composed, just when the input method needs a place for its window.
        return QRectF(c.col * fonts_.cellWidth, (c.row + scrollOffset_) * fonts_.cellHeight, fonts_.cellWidth,
                      fonts_.cellHeight);
    }
    case Qt::ImFont:
        return fonts_.faces[0];
    case Qt::ImSurroundingText:
    case Qt::ImCurrentSelection:
    case Qt::ImTextBeforeCursor:
    case Qt::ImTextAfterCursor:
        // The input method is shown an empty document with its cursor at 0, because text already
        // sent belongs to the program and cannot be edited here.
        return QString();
    case Qt::ImCursorPosition:
    case Qt::ImAnchorPosition:
        return 0;
    case Qt::ImEnterKeyType:
        return static_cast<int>(Qt::EnterKeyDefault);
    default:
        return QQuickItem::inputMethodQuery(query);
    }
}

void TerminalView::focusInEvent(QFocusEvent* event) {
    QQuickItem::focusInEvent(event);
    if (term::Terminal* t = term()) t->sendFocus(true);
}

void TerminalView::focusOutEvent(QFocusEvent* event) {
    QQuickItem::focusOutEvent(event);
    if (!preedit_.isEmpty()) {
        // Text still being composed is dropped when focus goes; it is not sent to the program.
        preedit_.clear();
        schedule();
    }
    if (term::Terminal* t = term()) t->sendFocus(false);
}

// ---- mouse, wheel and touch ----------------------------------------------------

namespace {

term::MouseButton termButton(Qt::MouseButton b) {
    switch (b) {
    case Qt::LeftButton:
        return term::MouseButton::left;
    case Qt::MiddleButton:
        return term::MouseButton::middle;
    case Qt::RightButton:
        return term::MouseButton::right;
    default:
        // Also reached with Qt::NoButton from hoverMoveEvent(), for a move with no button held.
        return term::MouseButton::none;
    }
}

} // namespace

bool TerminalView::sendMouse(int action, Qt::MouseButton button, QPointF pos, Qt::KeyboardModifiers mods) {
    term::Terminal* t = term();
    if (!t) return false;
    const term::Pos cell = cellAt(pos);
    // A cell in the scrollback has no place on the program's screen, so nothing is reported for
    // it.
    if (cell.row < 0) return false;
    return t->sendMouse(static_cast<term::MouseAction>(action), termButton(button), cell.row, cell.col,
                        terminalMods(mods));
}

void TerminalView::mousePressEvent(QMouseEvent* event) {
    forceActiveFocus(Qt::MouseFocusReason);
    term::Terminal* t = term();
    if (!t) return;
    // Shift selects even when the program reads the mouse.
    if (t->mouseMode() != term::MouseMode::none && !(event->modifiers() & Qt::ShiftModifier)) {
        // From here to the release the gesture belongs to the program: moves and the release go by
        // this flag and no longer look at Shift.
        mouseReporting_ = true;
        reportedButton_ = event->button();
        sendMouse(static_cast<int>(term::MouseAction::press), event->button(), event->position(),
                  event->modifiers());
        event->accept();
        return;
    }
    if (event->button() == Qt::MiddleButton) {
        // Pastes the primary selection where the platform has one, else the ordinary clipboard.
        QClipboard* cb = QGuiApplication::clipboard();
        const QString text =
            cb->text(cb->supportsSelection() ? QClipboard::Selection : QClipboard::Clipboard);
        if (!text.isEmpty() && source_) {
            source_->paste(text);
            typed();
        }
        event->accept();
        return;
    }
    if (event->button() != Qt::LeftButton) {
        // Left for items behind the view, for instance one that opens a menu.
        event->ignore();
        return;
    }
    const qint64 now = static_cast<qint64>(event->timestamp());
    const bool near = (event->position() - lastClickPos_).manhattanLength() <
                      QGuiApplication::styleHints()->startDragDistance();
    // Quick clicks near each other count 1, 2, 3 and then 1 again, as 3 % 3 + 1 is 1. A late or
    // distant click starts over at 1.
    clickCount_ = now - lastClickMs_ < QGuiApplication::styleHints()->mouseDoubleClickInterval() && near
                      ? clickCount_ % 3 + 1
                      : 1;
    lastClickMs_ = now;
    lastClickPos_ = event->position();
    const auto unit = clickCount_ == 1   ? TerminalSelection::Unit::cell
                      : clickCount_ == 2 ? TerminalSelection::Unit::word
                                         : TerminalSelection::Unit::line;
    selection_.begin(*t, cellAt(event->position()), unit);
    mouseSelecting_ = true;
    // Announced for a plain click too, as begin() with the cell unit drops the selection there
    // was.
    setSelectionChanged();
    event->accept();
}

void TerminalView::mouseDoubleClickEvent(QMouseEvent* event) {
    // The clicks are counted in mousePressEvent.
    mousePressEvent(event);
}

void TerminalView::mouseMoveEvent(QMouseEvent* event) {
    term::Terminal* t = term();
    if (!t) return;
    if (mouseReporting_) {
        // In the other modes the move is swallowed: it is not reported, nor does it select text.
        if (t->mouseMode() == term::MouseMode::drag || t->mouseMode() == term::MouseMode::any)
            sendMouse(static_cast<int>(term::MouseAction::move), reportedButton_, event->position(),
                      event->modifiers());
        return;
    }
    if (!mouseSelecting_) return;
    // Dragging past the top or bottom edge scrolls.
    if (event->position().y() < 0 && scrollable()) setScrollOffset(scrollOffset_ + 1);
    // Each move event beyond an edge scrolls one row. Scrolling comes before cellAt(), so the
    // clamped edge cell lies in the row just brought into view.
    if (event->position().y() > height() && scrollOffset_ > 0) setScrollOffset(scrollOffset_ - 1);
    selection_.extend(*t, cellAt(event->position()));
    setSelectionChanged();
}

void TerminalView::mouseReleaseEvent(QMouseEvent* event) {
    if (mouseReporting_) {
        mouseReporting_ = false;
        sendMouse(static_cast<int>(term::MouseAction::release), event->button(), event->position(),
                  event->modifiers());
        return;
    }
    if (!mouseSelecting_) return;
    mouseSelecting_ = false;
    QClipboard* cb = QGuiApplication::clipboard();
    // X11's primary selection: what is selected can be pasted with the middle button.
    if (hasSelection() && cb->supportsSelection()) cb->setText(selectedText(), QClipboard::Selection);
}

void TerminalView::hoverMoveEvent(QHoverEvent* event) {
    term::Terminal* t = term();
    // This mode asks for moves even while no button is down; mouseMoveEvent() handles those with
    // one held.
    if (t && t->mouseMode() == term::MouseMode::any)
        sendMouse(static_cast<int>(term::MouseAction::move), Qt::NoButton, event->position(),
                  event->modifiers());
    QQuickItem::hoverMoveEvent(event);
}

void TerminalView::wheelEvent(QWheelEvent* event) {
    term::Terminal* t = term();
    if (!t || !source_) {
        event->ignore();
        return;
    }
    // A notch is 120 units, and finer devices send parts of it, which add up here. With 100 kept
    // and 50 more, the sum of 150 gives one notch and leaves 30. Negative sums work alike, since
    // division rounds toward zero and the remainder keeps the sign.
    wheelRemainder_ += event->angleDelta().y();
    const int notches = wheelRemainder_ / 120;
    wheelRemainder_ %= 120;
    event->accept();
    if (notches == 0) return;
    if (t->mouseMode() != term::MouseMode::none && !(event->modifiers() & Qt::ShiftModifier)) {
        const term::Pos cell = cellAt(event->position());
        // One press per notch and no release. A row in the scrollback is raised to 0 here, where
        // TerminalView::sendMouse() would refuse it.
        for (int i = 0; i < std::abs(notches); ++i)
            t->sendMouse(term::MouseAction::press,
                         notches > 0 ? term::MouseButton::wheelUp : term::MouseButton::wheelDown,
                         std::max(0, cell.row), cell.col, terminalMods(event->modifiers()));
    } else if (t->altScreen()) {
        // A full-screen program without the mouse scrolls with its arrow keys.
        for (int i = 0; i < wheelRows * std::abs(notches); ++i)
            source_->inputKey(notches > 0 ? term::Key::up : term::Key::down, term::Mod::none);
    } else {
        // Also taken with Shift held while the program reads the mouse. One notch up adds 3 rows,
        // and setScrollOffset() keeps the result in range.
        setScrollOffset(scrollOffset_ + wheelRows * notches);
    }
}

// Follows the first finger through one gesture. It starts undecided, turns into a scroll or a
// selection by dragging far enough or by the long press, and then keeps that mode until the finger
// lifts.
void TerminalView::touchEvent(QTouchEvent* event) {
    term::Terminal* t = term();
    if (!t || event->points().isEmpty()) {
        event->ignore();
        return;
    }
    // From the scene position: the same whether the window localised the
    // point for this item or not.
    const QPointF pos = mapFromScene(event->points().front().scenePosition());
    switch (event->type()) {
    case QEvent::TouchBegin:
        touchStart_ = pos;
        // Scrolling is worked out from this start and not from step to step, so rounding errors do
        // not add up.
        touchStartOffset_ = scrollOffset_;
        touchMode_ = TouchMode::undecided;
        longPress_.start();
        break;
    case QEvent::TouchUpdate: {
        const QPointF d = pos - touchStart_;
        if (touchMode_ == TouchMode::undecided) {
            // A smaller movement can still end as a tap or a long press, so the timer keeps
            // running.
            if (d.manhattanLength() < QGuiApplication::styleHints()->startDragDistance()) break;
            longPress_.stop();
            // When the text can scroll, an up or down drag scrolls and a
            // sideways drag selects; otherwise every drag selects.
            if (scrollable() && std::abs(d.y()) > std::abs(d.x())) {
                touchMode_ = TouchMode::scroll;
            } else {
                touchMode_ = TouchMode::select;
                // The anchor is where the finger came down, not where the drag was recognised, so
                // the first cells are not lost.
                selection_.begin(*t, cellAt(touchStart_), TerminalSelection::Unit::cell);
            }
        }
        if (touchMode_ == TouchMode::scroll) {
            // The text follows the finger. A pull down by 40 with cells 16 high is 2.5 rows and
            // rounds to 3 more than the starting offset.
            setScrollOffset(touchStartOffset_ + static_cast<int>(std::lround(d.y() / fonts_.cellHeight)));
        } else if (touchMode_ == TouchMode::select) {
            selection_.extend(*t, cellAt(pos));
            setSelectionChanged();
        }
        break;
    }
    case QEvent::TouchEnd:
        // Must stop here, because the mode goes back to undecided below and a late timeout would
        // then select a word after the finger has left. The same holds for a cancelled touch.
        longPress_.stop();
        if (touchMode_ == TouchMode::undecided) {
            // A tap: a click for a program that reads the mouse, else it
            // drops the selection and takes the keyboard.
            forceActiveFocus(Qt::MouseFocusReason);
            if (t->mouseMode() != term::MouseMode::none) {
                sendMouse(static_cast<int>(term::MouseAction::press), Qt::LeftButton, pos, Qt::NoModifier);
                sendMouse(static_cast<int>(term::MouseAction::release), Qt::LeftButton, pos, Qt::NoModifier);
            } else {
                clearSelection();
            }
        }
        touchMode_ = TouchMode::undecided;
        break;
    case QEvent::TouchCancel:
        longPress_.stop();
        touchMode_ = TouchMode::undecided;
        break;
    default:
        break;
    }
    event->accept();
}

} // namespace corvane::ui
