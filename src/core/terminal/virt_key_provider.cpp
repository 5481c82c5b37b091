/*
 * Holds the sticky modifier flags and merges them into each key's modifier bits, signalling only
 * when a flag really changes.
 */
#include "core/terminal/virt_key_provider.h"

#include "term/terminal.h"

namespace corvane {

void VirtKeyProvider::setCtrl(bool on) {
    if (ctrl_ == on) return;
    ctrl_ = on;
    emit changed();
}
void VirtKeyProvider::setAlt(bool on) {
    if (alt_ == on) return;
    alt_ = on;
    emit changed();
}
void VirtKeyProvider::setShift(bool on) {
    if (shift_ == on) return;
    shift_ = on;
    emit changed();
}

std::uint8_t VirtKeyProvider::apply(std::uint8_t mods) {
    if (ctrl_) mods |= term::Mod::ctrl;
    if (alt_) mods |= term::Mod::alt;
    if (shift_) mods |= term::Mod::shift;
    if (autoOff_ && (ctrl_ || alt_ || shift_)) {
        // The bits are already in mods, so this key still gets them; one signal covers all three
        // flags.
        ctrl_ = alt_ = shift_ = false;
        emit changed();
    }
    return mods;
}

} // namespace corvane
