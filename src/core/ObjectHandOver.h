#pragma once
// Objects made on a worker thread for another thread to use: a tree of configuration objects built
// where the window does not wait, then handed to the UI thread as one before anything there sees
// it. While a hand-over is open on a thread, every QObject of ours made on that thread notes
// itself (configuration objects, commands, the connection contexts of indexes); Finish moves those
// still alive, with no QObject parent, to the target thread (their children move with them). The
// calls the objects queued for themselves meanwhile run first, on the building thread, as the event
// loop would have run them once the build was done. Nothing else may touch the objects until
// Finish returns.
// A class of ours deriving from QObject, or holding a QObject of its own without a parent, notes
// it in its constructor.
//
// Safe from any thread; each hand-over belongs to the thread that opened it.

#include <QPointer>

#include <vector>

class QObject;
class QThread;

namespace GUI {

class ObjectHandOver {
public:
    /// Opens a hand-over of what this thread makes until Finish, to `target`.
    explicit ObjectHandOver(QThread* target);
    /// Finishes the hand-over if Finish has not: an object made here never stays behind.
    ~ObjectHandOver();
    ObjectHandOver(const ObjectHandOver&) = delete;
    ObjectHandOver& operator=(const ObjectHandOver&) = delete;

    /// Notes an object just made on this thread; nothing when no hand-over is open here.
    static void Note(QObject* made);

    /// Moves every noted object still alive to the target thread and closes the hand-over.
    void Finish();

    /// How many hand-overs are open on any thread: whether a tree is being built elsewhere.
    static int OpenAnywhere();

private:
    QThread* m_target;
    ObjectHandOver* m_outer;
    bool m_open = true;
    std::vector<QPointer<QObject>> m_made;
};

} // namespace GUI
