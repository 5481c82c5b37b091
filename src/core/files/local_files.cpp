/*
 * Lists, renames, deletes and imports local files, reporting failures as text instead of throwing
 * them on. A listing is read unsorted and then passes through sort. Renames and import names go
 * through the name rules of SftpLocalPaths, while an import streams its source in blocks to a
 * temporary file that replaces the target at commit.
 */
#include "core/files/local_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "core/sftp/local_paths.h"
#include "foundation/utils/chain_comparator.h"

namespace corvane::LocalFiles {

namespace {

std::filesystem::path fsPath(const QString& path) {
    return std::filesystem::path(QFile::encodeName(path).toStdString());
}

} // namespace

void sort(std::vector<Entry>& entries, SortType by) {
    auto chain = ChainComparator<Entry>::create();
    if (by == SortType::size)
        chain = chain.thenCompareBy([](const Entry& e) { return e.size; });
    else if (by == SortType::time)
        chain = chain.thenCompareBy([](const Entry& e) { return e.modified.toMSecsSinceEpoch(); });
    // QString's own order is by UTF-16 code units.
    chain = chain.thenWithComparator(
        [](const Entry& a, const Entry& b) { return a.path < b.path ? -1 : (b.path < a.path ? 1 : 0); });
    // By size, entries of size 0 come first, folders from listDir among them, and their paths
    // decide the order between them.
    std::stable_sort(entries.begin(), entries.end(), chain);
}

Listing listDir(const QString& dir, SortType by) {
    Listing out;
    const QDir d(dir);
    if (!d.exists()) {
        out.error = QStringLiteral("%1 not exist").arg(dir);
        return out;
    }
    // On Unix the System flag brings in sockets, FIFOs and links whose target is gone, which would
    // otherwise be left out of the listing.
    const QFileInfoList infos =
        d.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::NoSort);
    out.entries.reserve(static_cast<std::size_t>(infos.size()));
    for (const QFileInfo& info : infos) {
        Entry e;
        e.path = info.absoluteFilePath();
        e.name = info.fileName();
        e.isDir = info.isDir();
        e.size = e.isDir ? 0 : info.size();
        e.modified = info.lastModified();
        out.entries.push_back(std::move(e));
    }
    sort(out.entries, by);
    return out;
}

QFuture<Listing> listDirAsync(const QString& dir, SortType by) {
    // Both arguments are captured by value because the task can outlive the caller's string.
    return QtConcurrent::run([dir, by] { return listDir(dir, by); });
}

std::optional<QString> rename(const QString& path, const QString& newName) {
    const QByteArray name = newName.toUtf8();
    if (auto why = SftpLocalPaths::renameLocal(path, std::string_view(name.constData(), name.size())))
        return QString::fromStdString(*why);
    return std::nullopt;
}

std::optional<QString> remove(const QString& path) {
    const QFileInfo info(path);
    // exists() follows a link, so one with a missing target counts as absent; the isSymLink test
    // still lets it be deleted.
    if (!info.exists() && !info.isSymLink()) return QStringLiteral("%1 not exist").arg(path);
    std::error_code ec;
    // Iterative inside the library and never follows links, whatever the depth.
    std::filesystem::remove_all(fsPath(path), ec);
    // An error does not mean nothing happened: entries removed before the failure stay removed.
    if (ec) return QString::fromStdString(ec.message());
    return std::nullopt;
}

QString importName(const QString& source) {
    const QString name = QFileInfo(source).fileName();
    const QByteArray bytes = name.toUtf8();
    if (!SftpLocalPaths::isPlainName(std::string_view(bytes.constData(), bytes.size())))
        return QStringLiteral("imported");
    return name;
}

std::optional<QString> importInto(const QString& source, const QString& dir, QString* error) {
    auto fail = [&](const QString& why) {
        if (error) *error = why;
        return std::nullopt;
    };
    QFile in(source);
    // The source is opened before the folder is made, so an unreadable source leaves no new folder
    // behind.
    if (!in.open(QIODevice::ReadOnly)) return fail(in.errorString());
    if (!QDir().mkpath(dir)) return fail(QStringLiteral("%1 not exist").arg(dir));
    const QString target = QDir(dir).filePath(importName(source));
    // Written beside the target and renamed over it only when complete.
    QSaveFile out(target);
    if (!out.open(QIODevice::WriteOnly)) return fail(out.errorString());
    QByteArray block;
    // Blocks of 1 MiB bound the memory used: 2.5 MiB takes two full reads and one of half a MiB.
    // An empty source skips the loop and commits an empty file.
    while (!in.atEnd()) {
        block = in.read(1 << 20);
        if (block.isEmpty() && in.error() != QFileDevice::NoError) {
            out.cancelWriting();
            return fail(in.errorString());
        }
        // A short write counts as failure too, as going on would leave a gap in the copy.
        if (out.write(block) != block.size()) {
            out.cancelWriting();
            return fail(out.errorString());
        }
    }
    if (!out.commit()) return fail(out.errorString());
    return target;
}

} // namespace corvane::LocalFiles
