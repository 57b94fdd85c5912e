#include "ui/framework/page/PageNavigator.h"

#include "ui/framework/page/QivPageBase.h"

#include <exception>

namespace Controls::Page {

PageNavigator::PageNavigator(QWidget* parent) : QStackedWidget(parent)
{
    setObjectName(QStringLiteral("ContentFrame"));
    connect(this, &QStackedWidget::currentChanged, this, [this] { updateGeometry(); });
}

QSize PageNavigator::sizeHint() const
{
    const QWidget* page = currentWidget();
    return page ? page->sizeHint().expandedTo(page->minimumSize()) : QStackedWidget::sizeHint();
}

QSize PageNavigator::minimumSizeHint() const
{
    const QWidget* page = currentWidget();
    if (!page)
        return QStackedWidget::minimumSizeHint();
    const QSize set = page->minimumSize();
    const QSize hint = page->minimumSizeHint();
    return {set.width() > 0 ? set.width() : hint.width(), set.height() > 0 ? set.height() : hint.height()};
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
    QivPageBase* previous = CurrentPage();
    leaveCurrent(NavigationMode::New);
    m_visits.append(Visit{entry.Tag, parameter});
    setCurrentIndex(addWidget(page));
    QString failure;
    try {
        page->OnNavigatedTo(NavigationEventArgs{parameter, NavigationMode::New, this});
    } catch (const std::exception& error) {
        failure = QString::fromUtf8(error.what());
    } catch (...) {
        failure = QStringLiteral("the page could not be shown");
    }
    if (failure.isNull()) {
        emit Navigated(page, entry.Tag);
        return true;
    }
    removeWidget(page);
    page->deleteLater();
    m_visits.removeLast();
    if (previous) {
        setCurrentWidget(previous);
        try {
            // It was left: its visit (and its login subscription) starts again.
            previous->OnNavigatedTo(NavigationEventArgs{m_visits.last().Parameter, NavigationMode::Refresh, this});
        } catch (...) {
            // It started up this way before; a refusal now leaves it as it is.
        }
    }
    emit NavigationFailed(failure);
    return false;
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

#include "moc_PageNavigator.cpp"
