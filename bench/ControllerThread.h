#pragma once
// The fake controller on a thread of its own, so that answering costs the measured thread nothing.
// Everything that touches the fake runs on its thread through Run, which waits for it.
//   Bench::ControllerThread controller([](TestSupport::FakeController& fake) { fake.setConfiguration(json); });
//   context->SetIpAddress(controller.AddressText());

#include "services/http/ControllerAddress.h"
#include "support/FakeController.h"

#include <QObject>
#include <QThread>

#include <functional>
#include <memory>

namespace Bench {

class ControllerThread {
public:
    using Work = std::function<void(TestSupport::FakeController&)>;

    /// Starts the fake, then runs `setup` on it before the first request can arrive.
    explicit ControllerThread(const Work& setup = {})
    {
        m_thread.start();
        m_anchor.moveToThread(&m_thread);
        QMetaObject::invokeMethod(&m_anchor, [this, &setup] {
            m_controller = std::make_unique<TestSupport::FakeController>();
            m_controller->start();
            m_address = m_controller->address();
            if (setup)
                setup(*m_controller);
        }, Qt::BlockingQueuedConnection);
    }
    ~ControllerThread()
    {
        QMetaObject::invokeMethod(&m_anchor, [this] { m_controller.reset(); }, Qt::BlockingQueuedConnection);
        m_thread.quit();
        m_thread.wait();
    }
    ControllerThread(const ControllerThread&) = delete;
    ControllerThread& operator=(const ControllerThread&) = delete;

    Helpers::ControllerAddress Address() const { return m_address; }
    QString AddressText() const { return QStringLiteral("127.0.0.1:%1").arg(m_address.Port().value_or(0)); }

    /// Runs `work` on the fake's thread and waits for it.
    void Run(const Work& work)
    {
        QMetaObject::invokeMethod(&m_anchor, [this, &work] { work(*m_controller); }, Qt::BlockingQueuedConnection);
    }

    /// The thread the fake lives on, for objects that must live beside it (a publishing timer).
    QObject& Anchor() { return m_anchor; }

private:
    QThread m_thread;
    QObject m_anchor;
    std::unique_ptr<TestSupport::FakeController> m_controller;
    Helpers::ControllerAddress m_address{QStringLiteral("127.0.0.1")};
};

} // namespace Bench
