#pragma once
// An alert image as the root and devices see it.

#include "core/IQivViewModelBase.h"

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
    virtual qint32 ID() = 0;
    virtual void SetID(qint32 value) = 0;
    virtual std::shared_ptr<IAlertImageCategory> Category() = 0;
    virtual void SetCategory(const std::shared_ptr<IAlertImageCategory>& value) = 0;
    virtual std::optional<qint32> CategoryID() = 0;
    virtual void SetCategoryID(const std::optional<qint32>& value) = 0;
    virtual std::optional<QString> Description() = 0;
    virtual void SetDescription(const std::optional<QString>& value) = 0;
    virtual QString HostAbsoluteAddress() = 0;
    virtual QUrl ClientUri() = 0;
    virtual QUrl ImageUri() = 0;
    virtual QCoro::Task<void> LoadImageBytesAsync(QByteArray bytes) = 0;
};

} // namespace ConfigurationObjects::Interfaces
