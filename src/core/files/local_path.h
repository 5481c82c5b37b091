#pragma once

#include <QString>

// Where the local file page stands: a fixed root and a path below it. The
// page moves only through update(), so it never climbs above the root.
namespace corvane {

class LocalPath {
public:
    // `root` loses one trailing separator; the page starts at the root.
    explicit LocalPath(const QString& root, const QString& separator = platformSeparator());

    static QString platformSeparator();

    const QString& prefix() const { return prefix_; }
    // Starts with the separator; the separator alone at the root.
    const QString& relative() const { return relative_; }
    QString path() const { return prefix_ + relative_; }
    // False only at the root.
    bool canBack() const { return path() != prefix_ + separator_; }
    // The last segment of the path; empty at a root that is "/".
    QString name() const;

    // "..": one level up (never above the root); the separator: back to the
    // root; anything else: into that entry of the current folder. An empty
    // name changes nothing.
    void update(const QString& to);

private:
    QString separator_;
    QString prefix_;
    QString relative_;
};

} // namespace corvane
