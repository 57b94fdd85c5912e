#include "core/ObjectHandOver.h"

#include <QCoreApplication>
#include <QObject>
#include <QThread>

#include <atomic>

namespace GUI {

namespace {

thread_local ObjectHandOver* open = nullptr;
std::atomic<int> openAnywhere{0};

} // namespace

ObjectHandOver::ObjectHandOver(QThread* target) : m_target(target), m_outer(open)
{
    open = this;
    ++openAnywhere;
}

ObjectHandOver::~ObjectHandOver() { Finish(); }

void ObjectHandOver::Note(QObject* made)
{
    if (open && made)
        open->m_made.emplace_back(made);
}

int ObjectHandOver::OpenAnywhere() { return openAnywhere; }

void ObjectHandOver::Finish()
{
    if (!m_open)
        return;
    m_open = false;
    // What the objects queued for themselves runs here first, as the event loop would have run it
    // once the build was done (what it makes is noted too); a move would otherwise search this
    // thread's queue once per object.
    if (m_target != QThread::currentThread())
        QCoreApplication::sendPostedEvents();
    open = m_outer;
    --openAnywhere;
    if (m_target == QThread::currentThread())
        return;
    for (const QPointer<QObject>& made : m_made) {
        // A child moves with its parent.
        if (made && !made->parent())
            made->moveToThread(m_target);
    }
    m_made.clear();
    m_made.shrink_to_fit();
}

} // namespace GUI
