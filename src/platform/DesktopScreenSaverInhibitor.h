#pragma once
// The desktop's own inhibit service behind IScreenSaverInhibitor. A hold asks the session's
// "org.freedesktop.ScreenSaver" service (KDE Plasma, Xfce, LXQt; GNOME's session manager answers
// "org.gnome.SessionManager", which is asked when the first is missing) to keep the screen saver
// and idle sleep off until the hold ends; the desktop also ends it when the console quits. Without
// a session bus, without either service, or in a build without Qt D-Bus, a hold does nothing.
//
// The request is sent without waiting for its answer: a hold that ends first releases the
// inhibition as soon as the answer (its cookie) arrives. Lives on the UI thread.

#include "core/IScreenSaverInhibitor.h"

#include <QString>

#include <optional>

namespace Platform {

class DesktopScreenSaverInhibitor : public IScreenSaverInhibitor {
public:
    /// `application` names the console to the desktop. `busAddress` picks another bus than the
    /// session's (tests start one of their own).
    explicit DesktopScreenSaverInhibitor(QString application = QStringLiteral("Morv console"),
                                         std::optional<QString> busAddress = std::nullopt);

    std::unique_ptr<Hold> Inhibit(const QString& reason) override;

    /// Whether this build reaches the desktop's inhibit service at all (it has Qt D-Bus).
    static bool HasDBus();

private:
    QString m_application;
    std::optional<QString> m_busAddress;
};

} // namespace Platform
