#include "ui/framework/page/PageNavigator.h"

#include "ui/framework/page/QivPageBase.h"

namespace Controls::Page {

PageNavigator::PageNavigator(QWidget* parent) : QStackedWidget(parent)
{
    setObjectName(QStringLiteral("ContentFrame"));
}

PageNavigator::~PageNavigator() = default;

void PageNavigator::Register(const QString& tag, const QMetaObject& type, Factory factory)
{
    for (Entry& entry : m_registry) {
        if (entry.Tag == tag) {
            entry = Entry{tag, &type, std::move(factory)};
            return;
        }
    }
    m_registry.append(Entry{tag, &type, std::move(factory)});
}

const PageNavigator::Entry* PageNavigator::find(const QString& tag) const
{
    if (tag.isEmpty())
        return nullptr;
    for (const Entry& entry : m_registry) {
        if (entry.Tag == tag)
            return &entry;
    }
    return nullptr;
}

bool PageNavigator::Navigate(const QString& tag, const QVariant& parameter)
{
    const Entry* entry = find(tag);
    return entry && showPage(*entry, parameter);
}

bool PageNavigator::NavigateToType(const QMetaObject& type, const QVariant& parameter)
{
    for (const Entry& entry : m_registry) {
        if (entry.Type == &type || qstrcmp(entry.Type->className(), type.className()) == 0)
            return showPage(entry, parameter);
    }
    return false;
}

bool PageNavigator::showPage(const Entry& entry, const QVariant& parameter)
{
    QivPageBase* page = entry.Make ? entry.Make() : nullptr;
    if (!page)
        return false;
    leaveCurrent(NavigationMode::New);
    m_visits.append(Visit{entry.Tag, parameter});
    setCurrentIndex(addWidget(page));
    page->OnNavigatedTo(NavigationEventArgs{parameter, NavigationMode::New, this});
    emit Navigated(page, entry.Tag);
    return true;
}

void PageNavigator::leaveCurrent(NavigationMode mode)
{
    if (QivPageBase* current = CurrentPage())
        current->OnNavigatedFrom(NavigationEventArgs{m_visits.isEmpty() ? QVariant() : m_visits.last().Parameter, mode, this});
}

bool PageNavigator::GoBack()
{
    if (!CanGoBack())
        return false;
    QivPageBase* leaving = CurrentPage();
    leaveCurrent(NavigationMode::Back);
    removeWidget(leaving);
    leaving->deleteLater();
    m_visits.removeLast();
    setCurrentIndex(count() - 1);
    QivPageBase* page = CurrentPage();
    page->OnNavigatedTo(NavigationEventArgs{m_visits.last().Parameter, NavigationMode::Back, this});
    emit Navigated(page, m_visits.last().Tag);
    return true;
}

QivPageBase* PageNavigator::CurrentPage() const { return qobject_cast<QivPageBase*>(currentWidget()); }

QString PageNavigator::CurrentTag() const { return m_visits.isEmpty() ? QString() : m_visits.last().Tag; }

} // namespace Controls::Page
