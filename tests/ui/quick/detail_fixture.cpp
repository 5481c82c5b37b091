// The servers the detail page tests open: a source filled from the corpus
// parses, installed for every page model before any test file loads.

#include "../detail_servers.h"
#include "ui/server_detail/detail_source.h"

#include <QCoreApplication>
#include <QObject>
#include <QQmlEngine>

namespace {

class DetailFixture : public QObject {
    Q_OBJECT

public:
    DetailFixture() { reset(); }

    // Both servers present again, settings as new.
    Q_INVOKABLE void reset() {
        source_.put(corvane::test::busyDetailServer("busy"));
        source_.put(corvane::test::plainDetailServer("plain"));
        source_.mutableSettings() = {};
    }
    Q_INVOKABLE void remove(const QString& id) { source_.remove(id.toStdString()); }

    corvane::ui::FixedDetailSource source_;
};

void install() {
    static auto* fixture = new DetailFixture;
    corvane::ui::DetailSource::setForTests(&fixture->source_);
    qmlRegisterSingletonInstance("CorvaneTest", 1, 0, "DetailFixture", fixture);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(install)

#include "detail_fixture.moc"
