#pragma once

#include <QObject>
#include <QQmlEngine>
#include <QtQml/qqmlregistration.h>

// Haptic ticks of touch controls. Qt has no vibration API of its own; the
// phone builds plug theirs in with setBackend, desktops have none. Every tick
// is counted so tests can see that a control gave one.
namespace corvane::ui {

class Haptics : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(int lightCount READ lightCount NOTIFY ticked)
    Q_PROPERTY(int mediumCount READ mediumCount NOTIFY ticked)

public:
    enum class Kind { light, medium };
    using Backend = std::function<void(Kind)>;

    static Haptics* instance() {
        static Haptics* haptics = new Haptics;
        return haptics;
    }
    static Haptics* create(QQmlEngine*, QJSEngine*) {
        QJSEngine::setObjectOwnership(instance(), QJSEngine::CppOwnership);
        return instance();
    }
    void setBackend(Backend backend) { backend_ = std::move(backend); }

    Q_INVOKABLE void light() { tick(Kind::light); }
    Q_INVOKABLE void medium() { tick(Kind::medium); }
    int lightCount() const { return light_; }
    int mediumCount() const { return medium_; }

Q_SIGNALS:
    void ticked();

private:
    Haptics() = default;
    void tick(Kind kind) {
        ++(kind == Kind::light ? light_ : medium_);
        if (backend_) backend_(kind);
        Q_EMIT ticked();
    }
    Backend backend_;
    int light_ = 0;
    int medium_ = 0;
};

} // namespace corvane::ui
