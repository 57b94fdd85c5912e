/*
 * Sets up a started fake controller and builds online contexts that point at its port on the
 * loopback address. Status texts sent during a test collect in `statuses`.
 */
#include "support/OnlineFixture.h"

namespace TestSupport {

OnlineFixture::OnlineFixture()
{
    // Started before any test can ask for its port, which addressText puts into the context's
    // address.
    controller.start();
    GUI::Messages::RegisterStatusHandler(&m_statusReceiver, [this](const QString& text) { statuses.append(text); });
}

OnlineFixture::~OnlineFixture() = default;

QString OnlineFixture::addressText(const FakeController& fake) { return QStringLiteral("127.0.0.1:%1").arg(fake.port()); }

// Borrows the root of an offline context after loading its base data, waiting up to 30 seconds,
// and then overwrites the local system number.
std::shared_ptr<ConfigurationObjects::Morv> OnlineFixture::rootWithLocal(qint32 systemNumber)
{
    auto offline = contextFor();
    awaitTask(offline->LoadBaseDataAsync(), std::chrono::seconds(30));
    auto root = offline->ConfigSystem();
    root->LocalSystem()->SetSystemNumber(systemNumber);
    return root;
}

// Without `withLocal` the root is bare and the base data load is skipped.
std::unique_ptr<Repositories::ConnectedMorvContext> OnlineFixture::online(bool withLocal)
{
    auto root = withLocal ? rootWithLocal() : std::make_shared<ConfigurationObjects::Morv>();
    auto context = std::make_unique<Repositories::ConnectedMorvContext>(root);
    context->SetIpAddress(addressText(controller));
    context->SetDisplayString(QStringLiteral("Hall"));
    return context;
}

std::string OnlineFixture::joined(const QStringList& texts) { return texts.join(QStringLiteral(" | ")).toStdString(); }

// Keeps the event loop running while it waits, which a plain sleep would not.
void OnlineFixture::pump(int ms) { QTest::qWait(ms); }

} // namespace TestSupport
