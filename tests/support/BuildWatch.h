#pragma once
// What a test sees of a tree built away from the window: the turns the UI thread's event loop made
// while a tree was being built, or a loaded site completed, on another thread, and the objects of a
// tree that do not live on the UI thread.
//   TestSupport::BuildWatch watch;
//   load();
//   EXPECT_GT(watch.TurnsWhileBuilding(), 0);
//   EXPECT_EQ(TestSupport::ObjectsOffTheUiThread(root), QStringList());

#include "config/root/LoadCompletion.h"
#include "core/ObjectHandOver.h"
#include "core/QivViewModelBase.h"

#include <QCoreApplication>
#include <QStringList>
#include <QThread>
#include <QTimer>

namespace TestSupport {

class BuildWatch {
public:
    BuildWatch()
    {
        m_turn.setInterval(0);
        QObject::connect(&m_turn, &QTimer::timeout, [this] {
            if (GUI::ObjectHandOver::OpenAnywhere() > 0)
                ++m_turns;
            if (ConfigurationObjects::LoadCompletion::RunningAnywhere() > 0)
                ++m_completing;
        });
        m_turn.start();
    }

    /// The turns of the event loop seen while a tree was being built on another thread.
    int TurnsWhileBuilding() const { return m_turns; }
    /// The turns seen while a loaded site was being completed (LoadCompletion) on another thread.
    int TurnsWhileCompleting() const { return m_completing; }

private:
    QTimer m_turn;
    int m_turns = 0;
    int m_completing = 0;
};

/// The class names of the objects of `object`'s tree (itself and OwnedObjects, all the way down)
/// that do not live on the UI thread; the count of objects walked goes to `walked`.
inline QStringList ObjectsOffTheUiThread(const GUI::ViewModelPtr& object, qsizetype* walked = nullptr)
{
    QStringList off;
    if (!object)
        return off;
    if (walked)
        ++*walked;
    if (object->thread() != QCoreApplication::instance()->thread())
        off.append(QString::fromLatin1(object->metaObject()->className()));
    for (const auto& child : object->OwnedObjects())
        off.append(ObjectsOffTheUiThread(child, walked));
    return off;
}

} // namespace TestSupport
