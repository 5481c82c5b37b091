#pragma once

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QObject>
#include <QTemporaryDir>

// Files on disk for the editor tests, in a folder removed with the fixture.
class EditorFixture : public QObject {
    Q_OBJECT

public:
    // A file holding text (its folders made); gives its path.
    Q_INVOKABLE QString write(const QString& name, const QString& text) {
        const QString path = dir_.filePath(name);
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly)) return {};
        file.write(text.toUtf8());
        return path;
    }
    // Removes a folder of the fixture with what it holds.
    Q_INVOKABLE bool removeFolder(const QString& name) { return QDir(dir_.filePath(name)).removeRecursively(); }
    Q_INVOKABLE QString read(const QString& path) const {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

private:
    QTemporaryDir dir_;
};
