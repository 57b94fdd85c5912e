#include "core/Messenger.h"

#include "support/TaskWait.h"

#include <QCoreApplication>
#include <QThread>
#include <gtest/gtest.h>

#include <thread>
#include <utility>
#include <vector>

using Platform::Messenger;
using TestSupport::waitUntil;

namespace {

// Handlers run on their target's thread: at once for a sender on that thread, queued with a copy
// of the payload for a sender elsewhere, and not at all once the registration or target is gone.
TEST(Messenger, HandlersRunOnTheirTargetsThread)
{
    const QString token = QStringLiteral("MessengerTest");
    std::vector<std::pair<QString, QThread*>> seen; // touched on this thread only
    auto window = std::make_unique<QObject>();
    Messenger::Default().Register<QString>(window.get(), token, [&](const QString& text) {
        seen.emplace_back(text, QThread::currentThread());
    });

    Messenger::Default().Send(QStringLiteral("direct"), token);
    ASSERT_EQ(seen.size(), 1u);

    std::thread([&] {
        QString text = QStringLiteral("queued");
        Messenger::Default().Send(text, token);
        text = QStringLiteral("changed after sending");
    }).join();
    EXPECT_EQ(seen.size(), 1u) << "nothing runs on the sender's thread";
    ASSERT_TRUE(waitUntil([&] { return seen.size() == 2; }));
    EXPECT_EQ(seen[1].first, QStringLiteral("queued"));
    EXPECT_EQ(seen[1].second, QThread::currentThread());

    // Queued, then the registration ends before the delivery runs; then the target goes.
    std::thread([&] { Messenger::Default().Send(QStringLiteral("after unregistering"), token); }).join();
    Messenger::Default().UnregisterAll(window.get());
    QCoreApplication::sendPostedEvents(window.get());
    Messenger::Default().Register<QString>(window.get(), token, [&](const QString& text) {
        seen.emplace_back(text, QThread::currentThread());
    });
    std::thread([&] { Messenger::Default().Send(QStringLiteral("after the target"), token); }).join();
    window.reset();
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(seen.size(), 2u);
}

} // namespace
