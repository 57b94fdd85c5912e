// The sign-in password and the data service's credentials go to the controller and nowhere else:
// not into the log, not into an error text.
#include "services/http/CommunicationError.h"
#include "services/http/HttpError.h"
#include "services/http/QivRequests.h"
#include "services/soap/AuthenticationServicesoapClient.h"
#include "services/soap/contracts/GenericResponse.h"

#include "logging/LogCapture.h"
#include "support/FakeController.h"
#include "support/FakeSettings.h"
#include "support/TaskWait.h"

#include <QNetworkAccessManager>

#include <gtest/gtest.h>

using TestSupport::FakeController;

namespace {

// Gathers the log and the error texts of calls that succeed and calls that fail, then searches
// them all. Both passwords contain the word "Secret", so one search finds either.
TEST(Credentials, NeverReachTheLogOrAnErrorText)
{
    auto sink = std::make_shared<LoggingTest::CaptureSink>();
    // Has to come before the first call; the loggers made from here on write to the one sink that
    // is read at the end.
    Logging::Logger::InitializeWith([sink] { return LoggingTest::captureLogger(sink, "%v%*"); }, nullptr);
    TestSupport::FakeSettings settings;
    settings->SetDataServicePassword(QStringLiteral("ds-Secret-2"));
    FakeController controller;
    controller.start();
    QStringList texts;

    DomainServices::Authentication::AuthenticationServicesoapClient authentication(
        DomainServices::Authentication::AuthenticationServicesoapClient::EndpointConfiguration::BasicHttpBinding_AuthenticationServicesoap,
        controller.address());
    const QString password = QStringLiteral("pw-Secret-1");
    TestSupport::awaitTask(authentication.LoginAsync(QStringLiteral("ann"), password, false, QString()));
    // Without this check the search below could pass simply because the password was never sent.
    EXPECT_EQ(controller.soapCalls(QStringLiteral("Login")).first().Parameter(u"password")->Text(), password) << "it does reach the controller";
    for (const auto& failure : {FakeController::Failure::WithStatus(500), FakeController::Failure::Held(), FakeController::Failure::Dropped(false)}) {
        controller.failCall(QStringLiteral("Login"), failure);
        try {
            TestSupport::awaitTask(authentication.LoginAsync(QStringLiteral("ann"), password, false, QString()));
        } catch (const std::exception& error) {
            // A call that does not throw adds no text, which the count further down would reveal.
            texts.append(QString::fromUtf8(error.what()));
        }
        // Each kind of failure is tried alone, so the last one is taken away before the next is
        // set.
        controller.clearFailures();
    }

    QNetworkAccessManager manager;
    for (const auto& failure : {FakeController::Failure::WithStatus(401), FakeController::Failure::Held()}) {
        // Matches on a piece of the data service's path, where the loop above matches on a SOAP
        // operation name.
        controller.failCall(QStringLiteral("/data/"), failure);
        try {
            TestSupport::awaitTask(Helpers::QivPostAsync(manager, controller.address().DataService(), DomainServices::GenericResponse{}));
        } catch (const std::exception& error) {
            texts.append(QString::fromUtf8(error.what()));
        }
    }
    Logging::Logger::InitializeWith(&Logging::Logger::SilentLogger, nullptr);

    // Three failed sign-ins and two failed posts make five; the count is taken before the log
    // texts are appended.
    EXPECT_EQ(texts.size(), 5);
    texts += sink->Texts();
    EXPECT_FALSE(sink->Texts().isEmpty()) << "the calls were logged";
    // HTTP Basic sends name and password joined by a colon in Base64, a form in which the word
    // "Secret" would not be visible, so it is searched for separately.
    const QString basic = QString::fromLatin1(QByteArray("qiv:ds-Secret-2").toBase64());
    for (const QString& text : texts) {
        EXPECT_FALSE(text.contains(QStringLiteral("Secret"))) << text.toStdString();
        EXPECT_FALSE(text.contains(basic)) << text.toStdString();
    }
}

} // namespace
