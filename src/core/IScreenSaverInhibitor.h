#pragma once
// Keeping the desktop awake while something long runs that must not be interrupted (a controller
// software package on its way): the desktop's screen saver and idle sleep are held off for as long
// as a hold lives. The platform layer asks the desktop's own inhibit service; where there is none
// a hold does nothing. Nothing here ever types keys into the desktop.
//
//   auto hold = inhibitor->Inhibit(QStringLiteral("Sending a software package to Hall"));
//   ...  // the hold ends with the object
//
// Called on the UI thread.

#include <QString>

#include <memory>

namespace Platform {

class IScreenSaverInhibitor {
public:
    /// One hold; the desktop may sleep again once every hold has ended.
    class Hold {
    public:
        virtual ~Hold() = default;
    };

    virtual ~IScreenSaverInhibitor() = default;
    /// Holds the screen saver off until the returned object ends; `reason` is what the desktop may
    /// show for it.
    virtual std::unique_ptr<Hold> Inhibit(const QString& reason) = 0;
};

} // namespace Platform
