#pragma once
// What the test controller answers beyond the fake's own: whatever the console asks on its whole
// road (going online, the load, sign-in, the window's clock and network, a save, a take upload and
// its play), answered as a controller would, so that a console walking it shows no error.
//
// - the data service serves the site and keeps what is posted (the fake's own);
// - settings of a configuration controller without a sound card, no side documents, no images;
// - sign-in: any name with any password is an installer ("WQR Installers") until it signs out,
//   and the current user is whoever signed in;
// - the clock runs from this machine's and takes a time set; the network is the site's local
//   controller's (or 127.0.0.1/8) and takes what is set;
// - a take uploaded can be played back, and a WAV take's length is read from its header; an
//   alert image or template background uploaded is served back;
// - the controller runs a software the console connects to, and offers the console its own
//   version (no update);
// - the hubs ping every open connection as a controller does, and the stand-by hub tells a new
//   connection, and everyone when asked ("<SendSkerrit />"), that this controller is active.
#include "Sites.h"

#include "support/FakeController.h"

#include <QDateTime>
#include <QObject>

#include <chrono>
#include <optional>

namespace TestController {

class RoadAnswers : public QObject {
public:
    RoadAnswers(TestSupport::FakeController& controller, const Site& site);

    /// A WAV file's length in seconds, from its header; none when it is no WAV.
    static std::optional<double> WavSeconds(const QByteArray& file);

private:
    void answer(const TestSupport::FakeController::Request& request);
    void answerNetwork();
    /// Tells every open stand-by connection that the controller is active.
    void publishSkerrit();

    TestSupport::FakeController& m_controller;
    Network m_network;
    /// Who signed in, if anyone.
    std::optional<QString> m_user;
    /// The controller's clock less this machine's.
    std::chrono::milliseconds m_clockOffset{0};
    /// The stand-by connections open when last counted.
    int m_skerritConnections = 0;
    /// The configuration the system number was last read from, and that number.
    QByteArray m_readConfiguration;
    qint32 m_systemNumber = 1;
};

} // namespace TestController
