#pragma once
// The content frame of a system window: a stack of pages with a back stack, and a registry from a
// page's tag (and its type) to the factory that makes it. Navigating makes a new page, tells the
// page it is shown and the one before it that it is left; going back drops the current page and
// shows the one below it again (the same object, started up again).
//
// A tag or a type that names no registered page leaves the frame where it is. So does a page whose
// start-up refuses the navigation (it throws from OnNavigatedTo): the frame shows the page it was on
// again, started up anew, and reports the failure with NavigationFailed. Lives on the UI thread.

#include "services/Forward.h"
#include "ui/framework/page/NavigationEventArgs.h"

#include <QList>
#include <QMetaObject>
#include <QStackedWidget>
#include <QString>
#include <QVariant>

#include <functional>
#include <memory>

namespace Controls::Page {

class QivPageBase;

class PageNavigator : public QStackedWidget {
    Q_OBJECT

public:
    using Factory = std::function<QivPageBase*()>;

    explicit PageNavigator(QWidget* parent = nullptr);
    ~PageNavigator() override;

    /// The look-up the pages start up with; null: start-up fails with "Could not find repository".
    void SetRepository(std::shared_ptr<Repositories::IMorvLookup> repository) { m_repository = std::move(repository); }
    const std::shared_ptr<Repositories::IMorvLookup>& Repository() const { return m_repository; }

    /// Registers (or replaces) the factory of the page `tag` of type `type`.
    void Register(const QString& tag, const QMetaObject& type, Factory factory);
    bool IsRegistered(const QString& tag) const { return find(tag) != nullptr; }

    /// Shows a new page of `tag` with `parameter`; false, and nothing changes, for an unknown tag.
    bool Navigate(const QString& tag, const QVariant& parameter);
    /// The same by page type.
    bool NavigateToType(const QMetaObject& type, const QVariant& parameter);
    bool CanGoBack() const { return count() > 1; }
    /// Drops the current page and shows the one before it; false when there is none.
    bool GoBack();

    QivPageBase* CurrentPage() const;
    /// The size of the page shown: a page left on the back stack asks for no room of its own, so a
    /// wide page visited once does not keep the window's other panes narrow.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    /// Tag of the current page; empty while none is shown.
    QString CurrentTag() const;

signals:
    /// A page has been shown (its start-up may still be running).
    void Navigated(Controls::Page::QivPageBase* page, const QString& tag);
    /// A page refused to be shown; `message` says why. The frame is where it was.
    void NavigationFailed(const QString& message);

private:
    struct Entry {
        QString Tag;
        const QMetaObject* Type;
        Factory Make;
    };
    struct Visit {
        QString Tag;
        QVariant Parameter;
    };

    const Entry* find(const QString& tag) const;
    bool showPage(const Entry& entry, const QVariant& parameter);
    void leaveCurrent(NavigationMode mode);

    std::shared_ptr<Repositories::IMorvLookup> m_repository;
    QList<Entry> m_registry;
    QList<Visit> m_visits; // one per page in the stack, in stack order
};

} // namespace Controls::Page
