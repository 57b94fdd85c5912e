/*
 * Lets a test program drive the running console through a local socket: each line received is a
 * command, and each answer is one line of JSON. A client first asks for the tree, which describes
 * the visible widgets and gives each an id, and then names a widget by that id in a command.
 * Commands that act on widgets are checked at once but carried out from a zero timer, so "ok"
 * means accepted, not done; a later tree shows the effect. Sockets, timers and widgets all work on
 * the UI thread's event loop.
 */
#include "app/testhook/TestHook.h"

#include "ui/monitor/tiles/DeviceObjectPanel.h"

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QLocalServer>
#include <QLocalSocket>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressBar>
#include <QScreen>
#include <QTabBar>
#include <QTextEdit>
#include <QTimer>
#include <QTreeView>

#include <algorithm>
#include <cstdio>

namespace Shell {

namespace {

// What one tree answer lists of an item view or a long text; enough for any fixture site's page.
constexpr int MaxRows = 400;
// Cuts are silent: the answer doesn't say that something was left out. With both limits reached, a
// view's "rows" hold 400 x 16 = 6400 cells.
constexpr int MaxColumns = 16;
// In characters; applied by textOf and to each cell in rowsOf.
constexpr int MaxTextLength = 2000;

// The id is the widget's address in hex, for example "w1f40" for 0x1f40. It means something only
// in this process and only as long as the widget lives.
QString idOf(const QWidget* widget)
{
    return QStringLiteral("w%1").arg(reinterpret_cast<quintptr>(widget), 0, 16);
}

/// The live widget an id names, or null (a widget of an older tree that is gone).
QWidget* widgetOf(const QString& id)
{
    // Compares id texts over the live widgets and never turns the text back into a pointer, so an
    // invented or outdated id can't lead to an access through a bad address.
    const auto all = QApplication::allWidgets();
    for (QWidget* widget : all) {
        if (idOf(widget) == id)
            return widget;
    }
    return nullptr;
}

// Left, top, width, height. The corner is in global coordinates, as widget->pos() would be
// relative to the parent and of no use to a client that knows only the screen.
QJsonArray geometryOf(const QWidget* widget)
{
    const QPoint topLeft = widget->mapToGlobal(QPoint(0, 0));
    return {topLeft.x(), topLeft.y(), widget->width(), widget->height()};
}

// The first matching kind wins, and the window title is used only for a window that is none of the
// kinds before it. Other widgets give an empty text. A button's text keeps its "&" for the
// shortcut letter, and a spin box's text includes prefix and suffix.
QString textOf(const QWidget* widget)
{
    QString text;
    if (const auto* label = qobject_cast<const QLabel*>(widget))
        text = label->text();
    else if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
        text = button->text();
    else if (const auto* edit = qobject_cast<const QLineEdit*>(widget))
        text = edit->text();
    else if (const auto* plain = qobject_cast<const QPlainTextEdit*>(widget))
        text = plain->toPlainText();
    else if (const auto* rich = qobject_cast<const QTextEdit*>(widget))
        text = rich->toPlainText();
    else if (const auto* group = qobject_cast<const QGroupBox*>(widget))
        text = group->title();
    else if (const auto* combo = qobject_cast<const QComboBox*>(widget))
        text = combo->currentText();
    else if (const auto* spin = qobject_cast<const QAbstractSpinBox*>(widget))
        text = spin->text();
    else if (const auto* progress = qobject_cast<const QProgressBar*>(widget))
        text = QString::number(progress->value());
    else if (widget->isWindow())
        text = widget->windowTitle();
    return text.left(MaxTextLength);
}

// Reads the model and not the painting, so rows scrolled out of sight are listed as well. Only
// rows directly below the view's root appear; deeper ones of a tree come from itemsOf.
QJsonArray rowsOf(const QAbstractItemView& view)
{
    QJsonArray rows;
    const QAbstractItemModel* model = view.model();
    if (!model)
        return rows;
    const QModelIndex root = view.rootIndex();
    const int count = std::min(model->rowCount(root), MaxRows);
    const int columns = std::min(model->columnCount(root), MaxColumns);
    for (int row = 0; row < count; ++row) {
        QJsonArray cells;
        for (int column = 0; column < columns; ++column)
            cells.append(model->index(row, column, root).data(Qt::DisplayRole).toString().left(MaxTextLength));
        rows.append(cells);
    }
    return rows;
}

// Lists column 0 of each row and calls itself for the children while depth is above 0. Called with
// 3, it gives four levels: depths 3, 2, 1 and 0. The row limit holds per parent. Nothing is
// fetched for a model that loads lazily, so an item that reports children but has no rows yet gets
// an empty "children" array.
QJsonArray itemsOf(const QAbstractItemModel& model, const QModelIndex& parent, int depth)
{
    QJsonArray items;
    const int count = std::min(model.rowCount(parent), MaxRows);
    for (int row = 0; row < count; ++row) {
        const QModelIndex index = model.index(row, 0, parent);
        QJsonObject item{{QStringLiteral("text"), index.data(Qt::DisplayRole).toString()}};
        if (depth > 0 && model.hasChildren(index))
            item.insert(QStringLiteral("children"), itemsOf(model, index, depth - 1));
        items.append(item);
    }
    return items;
}

// Describes one widget and, by recursion, its visible children. Keys beyond the common ones depend
// on the widget's kind, so a client has to expect them to be absent.
QJsonObject nodeOf(const QWidget& widget)
{
    QJsonObject node{
        {QStringLiteral("id"), idOf(&widget)},
        {QStringLiteral("class"), QString::fromLatin1(widget.metaObject()->className())},
        {QStringLiteral("name"), widget.objectName()},
        {QStringLiteral("text"), textOf(&widget)},
        {QStringLiteral("enabled"), widget.isEnabled()},
        {QStringLiteral("focus"), widget.hasFocus()},
        {QStringLiteral("geometry"), geometryOf(&widget)},
    };
    if (widget.isWindow()) {
        node.insert(QStringLiteral("title"), widget.windowTitle());
        node.insert(QStringLiteral("modal"), widget.isModal());
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(&widget); button && button->isCheckable())
        node.insert(QStringLiteral("checked"), button->isChecked());
    if (const auto* group = qobject_cast<const QGroupBox*>(&widget); group && group->isCheckable())
        node.insert(QStringLiteral("checked"), group->isChecked());
    if (const auto* edit = qobject_cast<const QLineEdit*>(&widget))
        node.insert(QStringLiteral("selected"), edit->selectedText());
    if (const auto* view = qobject_cast<const QAbstractItemView*>(&widget)) {
        node.insert(QStringLiteral("rows"), rowsOf(*view));
        const QModelIndex current = view->currentIndex();
        // The row among its siblings, or -1 without a current item. In a tree this number alone
        // doesn't name the item's parent.
        node.insert(QStringLiteral("current"), current.isValid() ? current.row() : -1);
        if (qobject_cast<const QTreeView*>(view) && view->model())
            node.insert(QStringLiteral("tree"), itemsOf(*view->model(), view->rootIndex(), 3));
    }
    if (const auto* panel = qobject_cast<const Controls::Devices::DeviceObjectPanel*>(&widget); panel && panel->Panel()) {
        // Painted tiles, no widget each: what the painting shows of them.
        QJsonArray tiles;
        for (const auto& tile : panel->Panel()->Objects()) {
            if (tile)
                tiles.append(QJsonObject{{QStringLiteral("name"), tile->Name()},
                                         {QStringLiteral("comments"), tile->Comments()},
                                         {QStringLiteral("background"), tile->BackgroundBrush().name(QColor::HexArgb)}});
        }
        node.insert(QStringLiteral("tiles"), tiles);
    }
    if (const auto* combo = qobject_cast<const QComboBox*>(&widget)) {
        QJsonArray items;
        for (int i = 0; i < std::min(combo->count(), MaxRows); ++i)
            items.append(combo->itemText(i));
        node.insert(QStringLiteral("items"), items);
    }
    if (const auto* tabs = qobject_cast<const QTabBar*>(&widget)) {
        QJsonArray items;
        for (int i = 0; i < tabs->count(); ++i)
            items.append(tabs->tabText(i));
        node.insert(QStringLiteral("items"), items);
        node.insert(QStringLiteral("current"), tabs->currentIndex());
    }
    QJsonArray children;
    for (QObject* child : widget.children()) {
        auto* childWidget = qobject_cast<QWidget*>(child);
        // Child windows such as dialogs are left out because tree() lists them as top-level
        // windows; they would otherwise appear twice. isVisible() is false below a hidden parent,
        // so the pages behind the current tab are absent.
        if (childWidget && !childWidget->isWindow() && childWidget->isVisible())
            children.append(nodeOf(*childWidget));
    }
    if (!children.isEmpty())
        node.insert(QStringLiteral("children"), children);
    return node;
}

QJsonObject tree()
{
    QJsonArray windows;
    const auto tops = QApplication::topLevelWidgets();
    for (QWidget* top : tops) {
        if (top->isVisible())
            windows.append(nodeOf(*top));
    }
    return {{QStringLiteral("ok"), true}, {QStringLiteral("windows"), windows}};
}

// Despite its name it sends the events directly and returns after they are handled. A double click
// is press, release, double click, release, the order Qt delivers for a real one, so a view
// selects on the first press before it hears the double click.
void postClick(QWidget* target, QPoint at, bool twice)
{
    const QPointF local(at);
    const QPointF global(target->mapToGlobal(at));
    const auto send = [&](QEvent::Type type, Qt::MouseButtons buttons) {
        // `buttons` is the state after the event, so a release carries NoButton although
        // LeftButton caused it.
        QMouseEvent event(type, local, global, Qt::LeftButton, buttons, Qt::NoModifier);
        QApplication::sendEvent(target, &event);
    };
    send(QEvent::MouseButtonPress, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, Qt::NoButton);
    if (twice) {
        send(QEvent::MouseButtonDblClick, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, Qt::NoButton);
    }
}

// The event goes straight to the target, whether or not it has the focus. Typed characters come
// with key 0 and only a text, which is what editors insert.
void sendKey(QWidget* target, int key, Qt::KeyboardModifiers modifiers, const QString& text)
{
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(target, &release);
}

/// The model index of an item view's cell, "<row>[/<child row>...] [<column>]", or an error text.
QModelIndex cellOf(QAbstractItemView& view, const QStringList& words, int first, QString& error)
{
    // Walks down from the root, one row number per path part. For "click w1f40 2/0 1" the path is
    // 2, 0: first row 2 in column 0, then its child row 0 in column 1. The column word counts only
    // for the last part, as child rows hang below column 0 by Qt's convention. A row the model
    // doesn't have gives an invalid index and so the error.
    QModelIndex index = view.rootIndex();
    bool ok = view.model() != nullptr;
    const QStringList path = words.value(first).split(u'/');
    for (qsizetype i = 0; ok && i < path.size(); ++i) {
        const int row = path.at(i).toInt(&ok);
        const bool last = i == path.size() - 1;
        const int column = last && words.size() > first + 1 ? words.at(first + 1).toInt(&ok) : 0;
        index = ok ? view.model()->index(row, column, index) : QModelIndex();
        ok = ok && index.isValid();
    }
    if (!ok) {
        error = QStringLiteral("no cell %1 %2").arg(words.value(first), words.value(first + 1));
        return {};
    }
    return index;
}

/// Makes a cell visible, its parents expanded, as a user opens a tree to reach it.
void reveal(QAbstractItemView& view, const QModelIndex& cell)
{
    // Has to run before a cell's rectangle is used: a cell below a collapsed parent has none, and
    // one scrolled away lies outside the viewport, so a click there would miss it.
    if (auto* tree = qobject_cast<QTreeView*>(&view)) {
        for (QModelIndex parent = cell.parent(); parent.isValid(); parent = parent.parent())
            tree->expand(parent);
    }
    view.scrollTo(cell);
}

/// Queues what a command does to `target`; an error text when it cannot be done.
QString act(const QString& verb, const QStringList& words, QWidget* target, const QString& rest)
{
    // All work goes through `later`, which returns to the caller first. Run inline, a click that
    // opens a modal dialog would hold back its own answer until the dialog is closed. The QPointer
    // covers the time in between: when the widget is gone by then, the work is dropped.
    QPointer<QWidget> guarded(target);
    const auto later = [guarded](auto work) {
        QTimer::singleShot(0, qApp, [guarded, work] {
            if (guarded)
                work(guarded.data());
        });
    };
    auto* view = qobject_cast<QAbstractItemView*>(target);
    // Two words mean the widget itself, without a cell. A button is clicked through its own
    // method, which does nothing when it is disabled; other widgets get mouse events in their
    // centre.
    if (verb == u"click" && words.size() <= 2) {
        later([](QWidget* w) {
            if (auto* button = qobject_cast<QAbstractButton*>(w))
                button->click();
            else
                postClick(w, w->rect().center(), false);
        });
    } else if (auto* tabs = qobject_cast<QTabBar*>(target); tabs && verb == u"select") {
        // The index counts from 0 and is checked now, because the queued work can no longer report
        // an error.
        bool read = false;
        const int index = words.value(2).toInt(&read);
        if (!read || index < 0 || index >= tabs->count())
            return QStringLiteral("no tab %1").arg(words.value(2));
        later([index](QWidget* w) { static_cast<QTabBar*>(w)->setCurrentIndex(index); });
    } else if (verb == u"click" || verb == u"dblclick" || verb == u"select") {
        QString error;
        QModelIndex index;
        if (words.size() > 2) {
            if (!view)
                return QStringLiteral("not an item view");
            index = cellOf(*view, words, 2, error);
            if (!error.isEmpty())
                return error;
        }
        // The model may change before the timer fires. A persistent index moves along with its
        // row, where a plain QModelIndex must not be kept.
        const QPersistentModelIndex cell(index);
        const bool select = verb == u"select";
        const bool twice = verb == u"dblclick";
        later([cell, select, twice](QWidget* w) {
            auto* itemView = qobject_cast<QAbstractItemView*>(w);
            if (itemView && cell.isValid()) {
                reveal(*itemView, cell);
                // Selecting sets the current cell without any mouse event. Clicks go to the
                // viewport, as item views take the mouse there and visualRect is in its
                // coordinates.
                if (select)
                    itemView->setCurrentIndex(cell);
                else
                    postClick(itemView->viewport(), itemView->visualRect(cell).center(), twice);
            } else if (!select) {
                postClick(w, w->rect().center(), twice);
            }
        });
    } else if (verb == u"type") {
        // For line edits, plain text edits and spin boxes the old content is selected first, so
        // the first character typed replaces it. In other widgets the text goes in at the cursor.
        // An empty text types nothing and leaves the old content, selected.
        later([rest](QWidget* w) {
            w->setFocus(Qt::OtherFocusReason);
            if (auto* edit = qobject_cast<QLineEdit*>(w))
                edit->selectAll();
            else if (auto* plain = qobject_cast<QPlainTextEdit*>(w))
                plain->selectAll();
            else if (auto* spin = qobject_cast<QAbstractSpinBox*>(w))
                spin->selectAll();
            for (const QChar c : rest)
                sendKey(w, 0, Qt::NoModifier, QString(c));
        });
    } else if (verb == u"key") {
        // Takes names such as "Ctrl+S". Only the first combination of a sequence is sent: "Ctrl+K,
        // Ctrl+C" presses Ctrl+K. Apart from Return and Enter the event carries no text, so
        // letters for an editor belong in "type".
        const QKeySequence sequence = QKeySequence::fromString(rest);
        if (sequence.isEmpty())
            return QStringLiteral("no key '%1'").arg(rest);
        const QKeyCombination combination = sequence[0];
        later([combination](QWidget* w) {
            QString text;
            if (combination.key() == Qt::Key_Return || combination.key() == Qt::Key_Enter)
                text = QStringLiteral("\r");
            sendKey(w, combination.key(), combination.keyboardModifiers(), text);
        });
    } else if (verb == u"choose") {
        auto* combo = qobject_cast<QComboBox*>(target);
        if (!combo)
            return QStringLiteral("not a combo box");
        // Has to be the item's whole text, in the same case.
        const int index = combo->findText(rest);
        if (index < 0)
            return QStringLiteral("no item '%1'").arg(rest);
        later([index](QWidget* w) {
            auto* box = qobject_cast<QComboBox*>(w);
            box->setCurrentIndex(index);
            // setCurrentIndex emits currentIndexChanged but not activated, which stands for a
            // user's choice. It is emitted by hand so that code listening for that choice runs
            // too.
            emit box->activated(index);
        });
    } else if (verb == u"close") {
        // Closes the window the widget belongs to, so the id of any widget inside it will do. The
        // window may still refuse in its closeEvent.
        later([](QWidget* w) { w->window()->close(); });
    } else {
        return QStringLiteral("unknown command '%1'").arg(verb);
    }
    return {};
}

} // namespace

TestHook::TestHook(QObject* parent)
    : QObject(parent)
{
}

TestHook::~TestHook() = default;

// False only when the hook was asked for and can't listen; without the variable nothing is started
// and the result is true.
bool TestHook::StartFromEnvironment()
{
    const QString folder = qEnvironmentVariable(EnvironmentVariable);
    if (folder.isEmpty())
        return true;
    // A process of its own each: the start page starts a system's window as another process,
    // which inherits the variable.
    const QString path = QDir(folder).filePath(QStringLiteral("console-%1").arg(QCoreApplication::applicationPid()));
    m_server = std::make_unique<QLocalServer>();
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    // On Unix a crashed process leaves its socket file behind, and listen() would fail on it if
    // the same process number came round again.
    QLocalServer::removeServer(path);
    if (!m_server->listen(path)) {
        std::fprintf(stderr, "morv_console: the test hook cannot listen on %s: %s\n", qPrintable(path),
                     qPrintable(m_server->errorString()));
        m_server.reset();
        return false;
    }
    connect(m_server.get(), &QLocalServer::newConnection, this, &TestHook::acceptConnections);
    return true;
}

void TestHook::acceptConnections()
{
    // One newConnection signal may stand for several waiting clients, so the loop takes them all.
    while (QLocalSocket* socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { readCommands(socket); });
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    }
}

void TestHook::readCommands(QLocalSocket* socket)
{
    // Only whole lines are read. After "tree\ncli" the tree is answered and "cli" stays buffered
    // until the rest arrives with the next readyRead.
    while (socket->canReadLine()) {
        // Trimming removes the line end, and with it blanks at the end of a text to be typed.
        const QString line = QString::fromUtf8(socket->readLine()).trimmed();
        if (line.isEmpty())
            continue;
        // Compact JSON has no line breaks of its own, so the client can read one line per answer.
        // An empty line gets none.
        socket->write(QJsonDocument(answer(line)).toJson(QJsonDocument::Compact) + '\n');
        socket->flush();
    }
}

QJsonObject TestHook::answer(const QString& line)
{
    const QString verb = line.section(u' ', 0, 0);
    const auto failed = [](const QString& why) {
        return QJsonObject{{QStringLiteral("ok"), false}, {QStringLiteral("error"), why}};
    };
    if (verb == u"tree")
        return tree();
    if (verb == u"shot") {
        // Everything after the verb is the path, spaces included. Unlike the actions this runs at
        // once, so "ok" means that the PNG has been written.
        const QString file = line.section(u' ', 1);
        QScreen* screen = QGuiApplication::primaryScreen();
        if (!screen || !screen->grabWindow(0).save(file, "PNG"))
            return failed(QStringLiteral("cannot grab the screen to %1").arg(file));
        return {{QStringLiteral("ok"), true}};
    }
    if (verb == u"keys") {
        // Typed as a user types: into whatever has the focus, selection and all.
        QPointer<QWidget> focused = QApplication::focusWidget();
        if (!focused)
            return failed(QStringLiteral("no widget has the focus"));
        const QString text = line.section(u' ', 1);
        // The receiver is fixed when the command arrives: if the focus moves during the text, the
        // remaining characters still go to the first widget. The check per character is needed
        // because one of them may cause the widget to be deleted.
        QTimer::singleShot(0, qApp, [focused, text] {
            for (const QChar c : text) {
                if (focused)
                    sendKey(focused, 0, Qt::NoModifier, QString(c));
            }
        });
        return {{QStringLiteral("ok"), true}};
    }
    // Checked before the widget lookup, so a misspelt verb is reported as such and not as a
    // missing widget. A new action needs an entry here as well as a branch in act.
    static const QStringList actions{QStringLiteral("click"), QStringLiteral("dblclick"), QStringLiteral("select"), QStringLiteral("type"),
                                     QStringLiteral("key"), QStringLiteral("choose"), QStringLiteral("close")};
    if (!actions.contains(verb))
        return failed(QStringLiteral("unknown command '%1'").arg(verb));
    const QStringList words = line.split(u' ', Qt::SkipEmptyParts);
    // value(1) is empty when the id is missing, which no widget matches, so that case ends in the
    // error below.
    QWidget* target = widgetOf(words.value(1));
    if (!target)
        return failed(QStringLiteral("no widget %1").arg(words.value(1)));
    // What follows the id, as it was given (a typed text may hold spaces).
    const QString rest = line.section(u' ', 2);
    const QString error = act(verb, words, target, rest);
    if (!error.isEmpty())
        return failed(error);
    return {{QStringLiteral("ok"), true}};
}

} // namespace Shell
