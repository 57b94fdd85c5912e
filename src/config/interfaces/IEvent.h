#pragma once
// An event as actions and the root see it.

#include "config/Forward.h"
#include "core/IQivViewModelBase.h"
#include "core/ObservableList.h"

#include <QByteArray>
#include <QColor>
#include <QCoro/QCoroTask>
#include <QString>

#include <memory>
#include <optional>

namespace ConfigurationObjects::Interfaces {

class IEvent : public virtual GUI::IQivViewModelBase {
public:
    virtual const GUI::ReadOnlyObservableList<qint32>& ActionIDs() = 0;
    virtual QString HostAbsoluteAddress() = 0;
    virtual qint32 ID() = 0;
    virtual void SetID(qint32 value) = 0;
    virtual std::optional<QString> Description() = 0;
    virtual void SetDescription(const std::optional<QString>& value) = 0;
    virtual bool ShowOnPagingConsole() = 0;
    virtual void SetShowOnPagingConsole(bool value) = 0;
    virtual bool RequiresAcknowledgement() = 0;
    virtual void SetRequiresAcknowledgement(bool value) = 0;
    virtual std::shared_ptr<MorvAction> CurrentlySelectedAction() = 0;
    virtual void SetCurrentlySelectedAction(const std::shared_ptr<MorvAction>& value) = 0;
    virtual QColor DefaultShortIdentifierColor() = 0;
    virtual QString DefaultShortIdentifier() = 0;
    virtual QCoro::Task<void> LoadImageBytesAsync(QByteArray bytes) = 0;
};

} // namespace ConfigurationObjects::Interfaces
