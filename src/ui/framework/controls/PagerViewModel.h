#pragma once
// The view model of the pager, as PagerControl binds it: the whole list, the rows of the current
// page (the view model fills them), the sort, the page numbers, the current page and the last
// page, and the commands to step back and forward. The control pages implement it; PageSize is
// given once, when the control creates its view model.
//
// Lives on the UI thread; every change of a bound member raises PropertyChanged with its name.

#include "core/Forward.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QVariantList>

namespace ViewModels {

class PagerViewModel : public QObject {
    Q_OBJECT

public:
    ~PagerViewModel() override = default;

    virtual QVariantList ItemsSource() const = 0;
    virtual void SetItemsSource(const QVariantList& value) = 0;
    virtual QVariantList PagedItemsSource() const = 0;
    virtual void SetPagedItemsSource(const QVariantList& value) = 0;
    virtual Qt::SortOrder SortDirection() const = 0;
    virtual void SetSortDirection(Qt::SortOrder value) = 0;
    virtual QString SortMemberPath() const = 0;
    virtual void SetSortMemberPath(const QString& value) = 0;
    /// The page numbers to choose from.
    virtual QList<qint32> PageList() const = 0;
    virtual qint32 CurrentPage() const = 0;
    virtual void SetCurrentPage(qint32 value) = 0;
    virtual qint32 MaxPage() const = 0;
    virtual void SetPageSize(qint32 value) = 0;
    virtual GUI::RelayCommand& BackCommand() = 0;
    virtual GUI::RelayCommand& ForwardCommand() = 0;

signals:
    void PropertyChanged(const QString& name);
};

} // namespace ViewModels
