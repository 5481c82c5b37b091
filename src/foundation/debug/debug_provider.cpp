/*
 * Formats log records and plain strings into one copyable line and several display entries each,
 * and keeps both in bounded lists behind one mutex. Both add methods build their text without the
 * lock and hand it to append, which stores, trims and then signals. Readers get copies taken under
 * the lock, so they can work on them while other threads log. A running total of added entries
 * lets tail serve a view that already holds the earlier ones.
 */
#include "foundation/debug/debug_provider.h"

#include <algorithm>
#include <chrono>

namespace corvane {

namespace {

QString hourMinute(std::chrono::system_clock::time_point time) {
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(time.time_since_epoch()).count();
    return QDateTime::fromMSecsSinceEpoch(ms).toString(QStringLiteral("HH:mm"));
}

QString fromStd(const std::string& text) {
    return QString::fromStdString(text);
}

} // namespace

DebugProvider::DebugProvider(QObject* parent) : QObject(parent) {}

DebugProvider& DebugProvider::instance() {
    // Built on first use; the language makes this initialisation happen once even if several
    // threads arrive together.
    static DebugProvider provider;
    return provider;
}

std::uint32_t DebugProvider::levelColour(log::Level level) {
    switch (level) {
    case log::Level::Info:
        return infoColour;
    case log::Level::Warning:
        return warningColour;
    case log::Level::Error:
        return errorColour;
    default:
        return otherColour;
    }
}

void DebugProvider::addLog(const log::Record& record) {
    const QString header = QLatin1Char('[') + hourMinute(record.time) + QStringLiteral("][") +
                           fromStd(record.loggerName) + QStringLiteral("][") +
                           QString::fromLatin1(log::levelName(record.level)) + QLatin1Char(']');
    QString body = QLatin1Char('\n') + fromStd(record.message);
    if (record.error) body += QStringLiteral(": ") + fromStd(*record.error);

    QList<DebugEntry> added;
    added.append({DebugEntry::Kind::Header, header, levelColour(record.level), body});
    if (record.stackTrace)
        added.append({DebugEntry::Kind::Trace, {}, DebugEntry::white, fromStd(*record.stackTrace)});
    added.append({DebugEntry::Kind::Spacer, {}, DebugEntry::white, {}});
    append(header + body, std::move(added));
}

void DebugProvider::addString(const QString& text) {
    const QString header =
        QLatin1Char('[') + hourMinute(std::chrono::system_clock::now()) + QStringLiteral("][Debug]");
    QList<DebugEntry> added;
    added.append({DebugEntry::Kind::Header, header, debugColour, QLatin1Char('\n') + text});
    added.append({DebugEntry::Kind::Spacer, {}, DebugEntry::white, {}});
    append(header + QStringLiteral(": ") + text, std::move(added));
}

void DebugProvider::append(const QString& line, QList<DebugEntry> added) {
    {
        std::lock_guard lock(mutex_);
        lines_.append(line);
        // Must come before the move below, after which the size of added can no longer be relied
        // on.
        appended_ += static_cast<std::uint64_t>(added.size());
        entries_.append(std::move(added));
        if (lines_.size() > maxCount) lines_.remove(0, lines_.size() - maxCount);
        // Entries are trimmed on their own count. A record takes two or three of them, so the
        // screen reaches back about 50 records at most while the lines reach back 100.
        if (entries_.size() > maxCount) entries_.remove(0, entries_.size() - maxCount);
    }
    // Emitted after the lock is released: the mutex is not recursive, so a directly connected
    // receiver that calls lines() or tail() would otherwise deadlock.
    emit changed();
}

QStringList DebugProvider::lines() const {
    std::lock_guard lock(mutex_);
    return lines_;
}

QList<DebugEntry> DebugProvider::entries() const {
    std::lock_guard lock(mutex_);
    return entries_;
}

DebugProvider::Tail DebugProvider::tail(std::uint64_t from) const {
    std::lock_guard lock(mutex_);
    Tail out;
    out.end = appended_;
    out.first = appended_ - static_cast<std::uint64_t>(entries_.size());
    // With 250 entries added and 100 kept, first is 150: asking from 200 returns the last 50,
    // asking from 120 returns all 100. A number at or past the end returns none.
    const std::uint64_t start = std::max(from, out.first);
    if (start < out.end) out.entries = entries_.mid(static_cast<qsizetype>(start - out.first));
    return out;
}

bool DebugProvider::copy(const QString& heading) const {
    std::shared_ptr<Clipboard> clipboard;
    QString text;
    {
        std::lock_guard lock(mutex_);
        // The shared pointer keeps the clipboard alive once the lock is gone, so setText runs
        // without blocking threads that log.
        clipboard = clipboard_;
        text = lines_.join(QLatin1Char('\n'));
    }
    if (!heading.isEmpty()) text = text.isEmpty() ? heading : heading + QStringLiteral("\n\n") + text;
    if (!clipboard) return false;
    clipboard->setText(text);
    return true;
}

void DebugProvider::clear() {
    {
        std::lock_guard lock(mutex_);
        lines_.clear();
        // The running total is left alone, so numbers are not reused and the next tail has first
        // equal to end, telling a view that its rows are gone.
        entries_.clear();
    }
    emit changed();
}

void DebugProvider::setClipboard(std::shared_ptr<Clipboard> clipboard) {
    std::lock_guard lock(mutex_);
    clipboard_ = std::move(clipboard);
}

} // namespace corvane
