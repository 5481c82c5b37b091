#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The throughput test page's two fields turned into the terminal's command,
// or into what the user is told instead.
namespace corvane::ui {

class IperfForm : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // The command for the terminal, empty when the fields do not make one.
    Q_INVOKABLE static QString command(const QString& host, const QString& port);
    // Empty when command() gives one: "Empty" for an empty field, else what
    // is wrong with the host or the port.
    Q_INVOKABLE static QString problem(const QString& host, const QString& port);
};

} // namespace corvane::ui
