/*
 * Builds contexts over new roots that carry nothing but an ID, and loads them within a limit of 30
 * seconds. Reported error texts gather in `errors`. The refresh switch is read while the members
 * are initialised, before a test can load anything, and the destructor writes that value back.
 */
#include "support/ContextFixture.h"

namespace TestSupport {

ContextFixture::ContextFixture()
{
    GUI::Messages::RegisterErrorHandler(&m_receiver, [this](const QString& text) { errors.append(text); });
}

ContextFixture::~ContextFixture() { ConfigurationObjects::Devices::Device::SetRefreshActionList(m_refreshBefore); }

std::unique_ptr<Repositories::InMemoryMorvContext> ContextFixture::contextFor(const QUuid& uid)
{
    auto root = std::make_shared<ConfigurationObjects::Morv>();
    root->SetUId(uid);
    return std::make_unique<Repositories::InMemoryMorvContext>(root);
}

std::unique_ptr<Repositories::InMemoryMorvContext> ContextFixture::loaded(const QUuid& uid)
{
    auto context = contextFor(uid);
    TestSupport::awaitTask(context->LoadBaseDataAsync(), std::chrono::seconds(30));
    return context;
}

QString ContextFixture::sitePath(const QString& relative) const
{
    const QString folder = Repositories::SystemFolder(SiteId).Path();
    return relative.isEmpty() ? folder : folder + u'/' + relative;
}

void ContextFixture::settle()
{
    // The second pass gives a turn to work that was queued while the first one ran.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

} // namespace TestSupport
