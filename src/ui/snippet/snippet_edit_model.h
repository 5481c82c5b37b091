#pragma once

#include <QObject>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <optional>
#include <string>
#include <vector>

#include "core/snippet/snippet.h"

// The snippet edit screen's state: name, note and script live in the page's
// fields and come in as one map on saving; tags and the auto-run servers
// live here, with every rule of saving.
namespace corvane::ui {

class SnippetEditModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool editing READ editing NOTIFY loaded)
    Q_PROPERTY(QString snippetName READ snippetName NOTIFY loaded)
    Q_PROPERTY(QStringList tags READ tags NOTIFY formChanged)
    Q_PROPERTY(QStringList allTags READ allTags NOTIFY loaded)
    Q_PROPERTY(QStringList autoRunOn READ autoRunOn NOTIFY formChanged)
    // The chosen servers' names joined by ", " (an unknown server by its id).
    Q_PROPERTY(QString autoRunText READ autoRunText NOTIFY formChanged)
    // Every server as {id, name}, in the server list's order.
    Q_PROPERTY(QVariantList serverChoices READ serverChoices NOTIFY loaded)
    Q_PROPERTY(QStringList serverPlaceholders READ serverPlaceholders CONSTANT)
    Q_PROPERTY(QStringList keyPrefixes READ keyPrefixes CONSTANT)

public:
    explicit SnippetEditModel(QObject* parent = nullptr);

    // Opens the snippet of that name (empty or unknown: a new one); gives
    // the texts {name, note, script}.
    Q_INVOKABLE QVariantMap load(const QString& name);
    // Adds the snippet or stores the edited one. False, with the reason in
    // the snack bar, when a field is empty or the name belongs to another
    // snippet; the form stays as it is then.
    Q_INVOKABLE bool save(const QVariantMap& texts);
    Q_INVOKABLE void remove();

    Q_INVOKABLE void addTag(const QString& tag);
    Q_INVOKABLE void removeTag(const QString& tag);
    // Forgets chosen servers that are no longer in the server list.
    Q_INVOKABLE void pruneAutoRun();
    Q_INVOKABLE void setAutoRun(const QStringList& ids);

    bool editing() const { return editing_.has_value(); }
    QString snippetName() const;
    QStringList tags() const;
    QStringList allTags() const;
    QStringList autoRunOn() const;
    QString autoRunText() const;
    QVariantList serverChoices() const;
    static QStringList serverPlaceholders();
    static QStringList keyPrefixes();

Q_SIGNALS:
    void loaded();
    void formChanged();

private:
    std::optional<std::string> serverName(const std::string& id) const;

    std::optional<Snippet> editing_;
    std::vector<std::string> tags_;
    std::vector<std::string> autoRunOn_;
};

} // namespace corvane::ui
