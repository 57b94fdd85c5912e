#pragma once
// An event as actions and the root see it.

#include "config/Forward.h"
#include "core/IQivViewModelBase.h"
#include "core/ObservableList.h"
#include "core/PropertyDeclaration.h"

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
    QIV_INTERFACE_PROPERTY(qint32, ID)
    QIV_INTERFACE_PROPERTY(std::optional<QString>, Description)
    QIV_INTERFACE_PROPERTY(bool, ShowOnPagingConsole)
    QIV_INTERFACE_PROPERTY(bool, RequiresAcknowledgement)
    QIV_INTERFACE_PROPERTY(std::shared_ptr<MorvAction>, CurrentlySelectedAction)
    virtual QColor DefaultShortIdentifierColor() = 0;
    virtual QString DefaultShortIdentifier() = 0;
    virtual QCoro::Task<void> LoadImageBytesAsync(QByteArray bytes) = 0;
};

} // namespace ConfigurationObjects::Interfaces
