#pragma once
// What every configuration object offers the rest of the console: change tracking over its tree,
// pending deletions, editing and per-property errors. GUI::QivViewModelBase implements it.

#include "core/ErrorTable.h"
#include "core/PropertyName.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

namespace GUI {

class QivViewModelBase;
using ViewModelPtr = std::shared_ptr<QivViewModelBase>;
using ViewModelList = QList<ViewModelPtr>;

class IQivViewModelBase {
public:
    virtual ~IQivViewModelBase() = default;

    virtual ViewModelList OwnedObjects() = 0;
    virtual ViewModelList GetDirtyObjects() = 0;
    virtual ViewModelList DeletedObjects() = 0;
    virtual bool HasErrors() const = 0;
    virtual bool GetIsDirty() = 0;
    virtual void MarkClean() = 0;
    virtual bool IsEditing() = 0;
    virtual QString DisplayString() = 0;
    /// Every object's display text: what item lookups show and sort by.
    QIV_PROPERTY_NAME(DisplayString)
    virtual const ErrorTable& Errors() const = 0;
    virtual void AddError(const QString& propertyName, const QString& errorMessage) = 0;
    virtual void ClearErrors() = 0;
    virtual QStringList GetErrors(const QString& propertyName) const = 0;
    virtual void RemoveErrors(const QString& propertyName) = 0;
    virtual void TrackPropertyChanged(bool makeDirty, const QString& propertyName) = 0;

    // The editable-object protocol the data forms drive.
    virtual void BeginEdit() = 0;
    virtual void CancelEdit() = 0;
    virtual void EndEdit() = 0;
};

} // namespace GUI
