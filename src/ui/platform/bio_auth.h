#pragma once

#include <QString>

#include <functional>

// Biometric authentication of the platform. Linux has none: its
// implementation reports itself unavailable.
namespace corvane::ui {

class BioAuth {
public:
    virtual ~BioAuth() = default;
    virtual bool isAvailable() const = 0;
    // done(true) once the user proved who they are; done(false) on failure or
    // cancel. Called on the UI thread.
    virtual void authenticate(const QString& reason, std::function<void(bool ok)> done) = 0;
};

class UnavailableBioAuth : public BioAuth {
public:
    bool isAvailable() const override { return false; }
    void authenticate(const QString&, std::function<void(bool)> done) override { done(false); }
};

} // namespace corvane::ui
