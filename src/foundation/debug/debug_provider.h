#pragma once

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <mutex>

#include "foundation/logger/logger.h"
#include "foundation/platform/clipboard.h"

namespace corvane {

// One row of the diagnostics screen.
struct DebugEntry {
    enum class Kind {
        // The header in `colour`, then a line feed and `text` in white.
        Header,
        // A stack trace in white, scrolled sideways on screen.
        Trace,
        // 13 pixels of space after each record.
        Spacer,
    };

    Kind kind = Kind::Spacer;
    QString header;
    std::uint32_t colour = DebugEntry::white;
    QString text;

    static constexpr std::uint32_t white = 0xFFFFFFFF;
    static constexpr int spacerHeight = 13;

    bool operator==(const DebugEntry&) const = default;
};

// The in-memory diagnostics log: copyable `lines` and display `entries`,
// each capped at maxCount, oldest first. Nothing goes to disk. Records may
// arrive from any thread (workers log too); `changed` is emitted on the
// logging thread and reaches UI receivers queued.
class DebugProvider : public QObject {
    Q_OBJECT
public:
    static constexpr int maxCount = 100;

    static constexpr std::uint32_t infoColour = 0xFF00BCD4;    // cyan
    static constexpr std::uint32_t warningColour = 0xFFFFEB3B; // yellow
    static constexpr std::uint32_t errorColour = 0xFFBB2D6F;
    static constexpr std::uint32_t otherColour = 0xFF2196F3; // blue
    static constexpr std::uint32_t debugColour = 0xFF8B2252;

    explicit DebugProvider(QObject* parent = nullptr);

    // The process-wide log fed by start-up and lprint.
    static DebugProvider& instance();

    void addLog(const log::Record& record);
    void addString(const QString& text);

    QStringList lines() const;
    QList<DebugEntry> entries() const;

    // Every entry ever added has a running number, counted from 0 for the
    // process. A view that holds the entries up to `end` of an earlier tail
    // asks for the ones after it: it gets those still kept, and `first`, the
    // number of the oldest kept entry (everything before it was trimmed or
    // cleared). A view can so follow the log by inserting and removing rows
    // instead of reloading it, however the changes were batched.
    struct Tail {
        QList<DebugEntry> entries;
        std::uint64_t first = 0;
        std::uint64_t end = 0;
    };
    Tail tail(std::uint64_t from) const;

    // Puts every line, joined with line feeds, on the clipboard, after
    // `heading` and an empty line when one is given. False when no clipboard
    // is installed.
    bool copy(const QString& heading = {}) const;
    void clear();

    void setClipboard(std::shared_ptr<Clipboard> clipboard);

    // The level's colour on screen.
    static std::uint32_t levelColour(log::Level level);

signals:
    void changed();

private:
    void append(const QString& line, QList<DebugEntry> added);

    mutable std::mutex mutex_;
    QStringList lines_;
    QList<DebugEntry> entries_;
    std::uint64_t appended_ = 0;
    std::shared_ptr<Clipboard> clipboard_;
};

} // namespace corvane
