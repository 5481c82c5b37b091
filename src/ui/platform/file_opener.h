#pragma once

#include <QDesktopServices>
#include <QObject>
#include <QQmlEngine>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <functional>

// Hands a device file to the platform: the share sheet on phones, the
// desktop's default application elsewhere. Phone builds plug their share
// sheet in with setBackend; tests plug in a recorder so nothing is launched.
namespace corvane::ui {

class FileOpener : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(int openCount READ openCount NOTIFY opened)
    Q_PROPERTY(QString lastPath READ lastPath NOTIFY opened)

public:
    // True when the platform took the file.
    using Backend = std::function<bool(const QString& path)>;

    static FileOpener* instance() {
        static FileOpener* opener = new FileOpener;
        return opener;
    }
    static FileOpener* create(QQmlEngine*, QJSEngine*) {
        QJSEngine::setObjectOwnership(instance(), QJSEngine::CppOwnership);
        return instance();
    }
    // An empty backend restores the default.
    void setBackend(Backend backend) { backend_ = std::move(backend); }

    Q_INVOKABLE bool open(const QString& path) {
        ++count_;
        last_ = path;
        const bool taken = backend_ ? backend_(path) : QDesktopServices::openUrl(QUrl::fromLocalFile(path));
        Q_EMIT opened();
        return taken;
    }
    int openCount() const { return count_; }
    QString lastPath() const { return last_; }

Q_SIGNALS:
    void opened();

private:
    FileOpener() = default;
    Backend backend_;
    int count_ = 0;
    QString last_;
};

} // namespace corvane::ui
