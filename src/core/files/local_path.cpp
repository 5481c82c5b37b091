/*
 * Keeps a root without its trailing separator and a relative part that starts with one, so that
 * joining them gives the path.
 */
#include "core/files/local_path.h"

#include "foundation/platform/pfs.h"

namespace corvane {

LocalPath::LocalPath(const QString& root, const QString& separator)
    : separator_(separator), prefix_(root), relative_(separator) {
    // A root of "/" becomes an empty prefix, making the path "/" and not "//".
    if (prefix_.endsWith(separator_)) prefix_.chop(separator_.size());
}

QString LocalPath::platformSeparator() {
    return QString::fromLatin1(Pfs::separator.data(), static_cast<qsizetype>(Pfs::separator.size()));
}

QString LocalPath::name() const {
    const QString p = path();
    return p.mid(p.lastIndexOf(separator_) + separator_.size());
}

void LocalPath::update(const QString& to) {
    if (to.isEmpty()) return;
    if (to == QLatin1String("..")) {
        const qsizetype at = relative_.lastIndexOf(separator_);
        // "/a/b" has its last separator at 2 and becomes "/a"; "/a" has it at 0, where left(0)
        // would lose the leading separator.
        relative_ = at <= 0 ? separator_ : relative_.left(at);
    } else if (to == separator_) {
        relative_ = separator_;
    } else {
        // The root's relative path is the separator alone: no second one.
        relative_ = relative_ == separator_ ? separator_ + to : relative_ + separator_ + to;
    }
}

} // namespace corvane
