#pragma once
// A way for the road test (tests/road/) to see and drive the console's windows from another
// process, off unless the environment variable MORV_TEST_HOOK names a folder. Then each console
// process listens on the local socket "console-<pid>" there (user-only permissions; the start page
// starts a system's window as a process of its own) and answers line commands, one JSON line each:
//
//   tree                      every visible top-level window and its visible widgets: id, class,
//                             objectName, text, enabled, focus, global geometry; an edit adds
//                             its selected text, an item view the display texts of its rows
//                             and its current row (a tree view: its items three levels deep),
//                             a combo box or tab bar its items, a live monitor's tile panel
//                             its tiles (name, tooltip, background colour)
//   click <id> [cell]         a button's click, or a left click in the middle of any other widget
//                             or of an item view's cell: "<row>[/<child row>...] [<column>]"
//   dblclick <id> [cell]      the same with a double click
//   select <id> <cell>        makes an item view's cell current and selected (a tab bar: the
//                             tab of that index current)
//   type <id> <text>          focuses the widget, selects what an edit holds and types the text
//   keys <text>               types the text into the widget that has the focus, as a user types
//   key <id> <key>            a key press and release (a QKeySequence name: Return, Escape, Tab)
//   choose <id> <text>        picks a combo box's item by its text, as a user's pick does
//   close <id>                closes a window as its close box does
//   shot <file>               a PNG of the whole screen
//
// An id is one that the last `tree` gave. Actions are queued and answered at once, so that an
// action that opens a modal dialog does not hold the answer; the caller watches the tree for
// what the action brought about. The console's behaviour is the same with or without the hook.
//
// UI thread only.

#include <QJsonObject>
#include <QObject>
#include <QString>

#include <memory>

class QLocalServer;
class QLocalSocket;
class QWidget;

namespace Shell {

class TestHook : public QObject {
    Q_OBJECT

public:
    static constexpr const char* EnvironmentVariable = "MORV_TEST_HOOK";

    explicit TestHook(QObject* parent = nullptr);
    ~TestHook() override;

    /// Listens in the folder the environment names, when it names one; false when it cannot
    /// (said on stderr).
    bool StartFromEnvironment();

private:
    void acceptConnections();
    void readCommands(QLocalSocket* socket);
    QJsonObject answer(const QString& line);

    std::unique_ptr<QLocalServer> m_server;
};

} // namespace Shell
