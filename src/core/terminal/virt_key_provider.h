#pragma once

#include <QObject>

#include <cstdint>

// The sticky Control, Alt and Shift of a terminal's virtual key bar. Every
// key the terminal sends passes through apply(), so a virtual Control
// followed by a letter from the on-screen keyboard sends a control code.
namespace corvane {

class VirtKeyProvider : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool ctrl READ ctrl WRITE setCtrl NOTIFY changed)
    Q_PROPERTY(bool alt READ alt WRITE setAlt NOTIFY changed)
    Q_PROPERTY(bool shift READ shift WRITE setShift NOTIFY changed)

public:
    explicit VirtKeyProvider(QObject* parent = nullptr) : QObject(parent) {}

    bool ctrl() const { return ctrl_; }
    bool alt() const { return alt_; }
    bool shift() const { return shift_; }
    void setCtrl(bool on);
    void setAlt(bool on);
    void setShift(bool on);
    // sshVirtualKeyAutoOff: a modifier switches itself off after one key.
    void setAutoOff(bool on) { autoOff_ = on; }

    // The key's modifiers (term::Mod bits) with the virtual ones OR-ed in;
    // with auto-off, the virtual ones are switched off.
    std::uint8_t apply(std::uint8_t mods);

signals:
    void changed();

private:
    bool ctrl_ = false;
    bool alt_ = false;
    bool shift_ = false;
    bool autoOff_ = true;
};

} // namespace corvane
