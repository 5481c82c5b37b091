#pragma once

#include "terminal_row_painter.h"
#include "terminal_selection.h"
#include "terminal_theme.h"

#include <QColor>
#include <QImage>
#include <QPointer>
#include <QQuickItem>
#include <QRectF>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

#include <vector>

// The terminal's screen and scrollback as a Qt Quick item. It draws by
// damage, once a frame: each visible row is a texture painted with QPainter
// (native glyphs at the device pixel ratio) and repainted only when its
// row changed; when output scrolls the screen the row textures move up with
// it. Cursor and selection are rectangles above the rows. Keys, input
// methods, mouse, wheel and touch go to the source, or select and scroll.
namespace corvane::ui {

class TerminalSource;

class TerminalView : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    // A TerminalSession or a TerminalSource.
    Q_PROPERTY(QObject* source READ source WRITE setSource NOTIFY sourceChanged)
    // Empty: the system's fixed-pitch font.
    Q_PROPERTY(QString fontFamily READ fontFamily WRITE setFontFamily NOTIFY fontChanged)
    Q_PROPERTY(qreal fontPixelSize READ fontPixelSize WRITE setFontPixelSize NOTIFY fontChanged)
    Q_PROPERTY(bool dark READ dark WRITE setDark NOTIFY themeChanged)
    // Replaces the palette's selection cursor.
    Q_PROPERTY(QColor primaryColor READ primaryColor WRITE setPrimaryColor NOTIFY themeChanged)
    // Default-coloured cells stay transparent (a picture behind the view).
    Q_PROPERTY(bool transparentBackground READ transparentBackground WRITE setTransparentBackground NOTIFY
                   themeChanged)
    Q_PROPERTY(QColor backgroundColor READ backgroundColor NOTIFY themeChanged)
    Q_PROPERTY(QColor foregroundColor READ foregroundColor NOTIFY themeChanged)
    // Whether the input method may compose (needed for CJK input) or typing
    // goes out letter by letter without prediction.
    Q_PROPERTY(bool letterCache READ letterCache WRITE setLetterCache NOTIFY letterCacheChanged)
    Q_PROPERTY(QString selectedText READ selectedText NOTIFY selectionChanged)
    Q_PROPERTY(bool hasSelection READ hasSelection NOTIFY selectionChanged)
    // Rows scrolled back from the bottom, 0 .. scrollbackRows.
    Q_PROPERTY(int scrollOffset READ scrollOffset WRITE setScrollOffset NOTIFY scrollChanged)
    Q_PROPERTY(int scrollbackRows READ scrollbackRows NOTIFY scrollChanged)
    Q_PROPERTY(int cols READ cols NOTIFY gridChanged)
    Q_PROPERTY(int rows READ rows NOTIFY gridChanged)
    Q_PROPERTY(qreal cellWidth READ cellWidth NOTIFY gridChanged)
    Q_PROPERTY(qreal cellHeight READ cellHeight NOTIFY gridChanged)

public:
    explicit TerminalView(QQuickItem* parent = nullptr);
    ~TerminalView() override;

    QObject* source() const { return sourceObject_; }
    void setSource(QObject* source);
    QString fontFamily() const { return fontFamily_; }
    void setFontFamily(const QString& family);
    qreal fontPixelSize() const { return fontPixelSize_; }
    void setFontPixelSize(qreal size);
    bool dark() const { return dark_; }
    void setDark(bool dark);
    QColor primaryColor() const { return primary_; }
    void setPrimaryColor(const QColor& colour);
    bool transparentBackground() const { return transparent_; }
    void setTransparentBackground(bool transparent);
    QColor backgroundColor() const { return QColor::fromRgba(theme_.background); }
    QColor foregroundColor() const { return QColor::fromRgba(theme_.foreground); }
    bool letterCache() const { return letterCache_; }
    void setLetterCache(bool on);
    QString selectedText() const;
    bool hasSelection() const;
    int scrollOffset() const { return scrollOffset_; }
    void setScrollOffset(int rows);
    int scrollbackRows() const;
    int cols() const { return cols_; }
    int rows() const { return rows_; }
    qreal cellWidth() const { return fonts_.cellWidth; }
    qreal cellHeight() const { return fonts_.cellHeight; }
    const TerminalTheme& theme() const { return theme_; }

    // The family named by the fontPath setting: the part after its last
    // "/"; empty (the default font) when there is none.
    Q_INVOKABLE static QString fontFamilyFromPath(const QString& fontPath);
    // Whether the page is dark for the termTheme setting and the app.
    Q_INVOKABLE static bool isDarkFor(int termTheme, bool appDark);

    Q_INVOKABLE void copySelection();
    Q_INVOKABLE void pasteClipboard();
    Q_INVOKABLE void clearSelection();
    Q_INVOKABLE void selectAll();
    Q_INVOKABLE void scrollToBottom() { setScrollOffset(0); }

    // For tests: the selection in buffer coordinates, the cell under a point
    // of the item, and how many rows were painted since the view was made.
    TerminalSelection& selection() { return selection_; }
    term::Pos cellAt(QPointF point) const;
    int paintedRows() const { return paintedRows_; }

Q_SIGNALS:
    void sourceChanged();
    void fontChanged();
    void themeChanged();
    void letterCacheChanged();
    void selectionChanged();
    void scrollChanged();
    void gridChanged();

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) override;
    void updatePolish() override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;
    void releaseResources() override;

    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void hoverMoveEvent(QHoverEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void touchEvent(QTouchEvent* event) override;

private:
    struct RowSlot {
        QImage image;
        bool dirty = true; // must be painted again
        bool fresh = true; // painted since its texture was made
    };
    enum class TouchMode { undecided, select, scroll, mouse };

    term::Terminal* term() const;
    bool scrollable() const;
    void sourceChangedScreen();
    void updateFonts();
    void updateTheme();
    void updateGrid();
    void markAllDirty();
    void markRowDirty(int viewRow);
    void schedule();
    void paintRow(int viewRow);
    void setSelectionChanged();
    void snapToBottom();
    bool sendMouse(int action, Qt::MouseButton button, QPointF pos, Qt::KeyboardModifiers mods);
    void typed();

    QObject* sourceObject_ = nullptr;
    QPointer<TerminalSource> source_;
    TerminalSource* ownedAdapter_ = nullptr;

    QString fontFamily_;
    qreal fontPixelSize_ = 14;
    TerminalFonts fonts_;
    qreal fontsDpr_ = 0;
    bool dark_ = true;
    QColor primary_ = QColor::fromRgba(0xFF8B2252);
    bool transparent_ = false;
    TerminalTheme theme_ = TerminalTheme::dark();
    bool letterCache_ = false;

    int cols_ = 0;
    int rows_ = 0;
    int scrollOffset_ = 0;

    // GUI side, handed to the scene graph in updatePaintNode.
    std::vector<RowSlot> slots_;
    int pendingRotation_ = 0;
    bool rebuildNodes_ = true;
    QRectF cursorRect_;
    std::vector<QRectF> selectionRects_;
    QRgb fillColour_ = 0; // behind the rows; 0 when transparent
    int paintedRows_ = 0;

    TerminalSelection selection_;
    QString preedit_;
    int preeditRow_ = -1; // the row last painted with the pre-edit text

    // Mouse and touch state.
    bool mouseSelecting_ = false;
    bool mouseReporting_ = false;
    Qt::MouseButton reportedButton_ = Qt::NoButton;
    int clickCount_ = 0;
    qint64 lastClickMs_ = 0;
    QPointF lastClickPos_;
    int wheelRemainder_ = 0;
    TouchMode touchMode_ = TouchMode::undecided;
    QPointF touchStart_;
    int touchStartOffset_ = 0;
    QTimer longPress_;
};

} // namespace corvane::ui
