#pragma once
// An alert image as the root and devices see it.

#include "core/IQivViewModelBase.h"
#include "core/PropertyDeclaration.h"

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QString>
#include <QUrl>

#include <memory>
#include <optional>

namespace ConfigurationObjects::Interfaces {

class IAlertImageCategory;

class IAlertImage : public virtual GUI::IQivViewModelBase {
public:
    QIV_INTERFACE_PROPERTY(qint32, ID)
    QIV_INTERFACE_PROPERTY(std::shared_ptr<IAlertImageCategory>, Category)
    QIV_INTERFACE_PROPERTY(std::optional<qint32>, CategoryID)
    QIV_INTERFACE_PROPERTY(std::optional<QString>, Description)
    virtual QString HostAbsoluteAddress() = 0;
    virtual QUrl ClientUri() = 0;
    virtual QUrl ImageUri() = 0;
    virtual QCoro::Task<void> LoadImageBytesAsync(QByteArray bytes) = 0;
};

} // namespace ConfigurationObjects::Interfaces
