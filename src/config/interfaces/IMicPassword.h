#pragma once
// A paging-station login as the root and the pages see it.

#include "config/Forward.h"
#include "core/Forward.h"
#include "core/IQivViewModelBase.h"
#include "core/ObservableList.h"

#include <QString>

#include <memory>
#include <optional>

namespace ConfigurationObjects::Interfaces {

class IUserGroup;

class IMicPassword : public virtual GUI::IQivViewModelBase {
public:
    virtual const GUI::ReadOnlyObservableList<QString>& PhoneNumbers() = 0;
    virtual IMorv* ParentSystem() = 0;
    virtual qint32 ID() = 0;
    virtual void SetID(qint32 value) = 0;
    virtual std::optional<QString> Password() = 0;
    virtual void SetPassword(const std::optional<QString>& value) = 0;
    virtual std::optional<qint32> PhoneTemplateID() = 0;
    virtual void SetPhoneTemplateID(const std::optional<qint32>& value) = 0;
    virtual std::shared_ptr<Telephone::ITelephoneTemplate> PhoneTemplate() = 0;
    virtual void SetPhoneTemplate(const std::shared_ptr<Telephone::ITelephoneTemplate>& value) = 0;
    virtual std::optional<qint32> MicTemplateIDM33() = 0;
    virtual void SetMicTemplateIDM33(const std::optional<qint32>& value) = 0;
    virtual std::shared_ptr<MicTemplates::IMicM33Template> MicTemplateM33() = 0;
    virtual void SetMicTemplateM33(const std::shared_ptr<MicTemplates::IMicM33Template>& value) = 0;
    virtual std::optional<qint32> TouchMicTemplateID() = 0;
    virtual void SetTouchMicTemplateID(const std::optional<qint32>& value) = 0;
    virtual std::shared_ptr<MicTemplates::ITouchMicTemplate> TouchMicTemplate() = 0;
    virtual void SetTouchMicTemplate(const std::shared_ptr<MicTemplates::ITouchMicTemplate>& value) = 0;
    virtual std::optional<qint32> UserGroupID() = 0;
    virtual void SetUserGroupID(const std::optional<qint32>& value) = 0;
    virtual std::shared_ptr<IUserGroup> UserGroup() = 0;
    virtual void SetUserGroup(const std::shared_ptr<IUserGroup>& value) = 0;
    virtual bool AcceptPhoneLogin() = 0;
    virtual void SetAcceptPhoneLogin(bool value) = 0;
    virtual std::optional<QString> Description() = 0;
    virtual void SetDescription(const std::optional<QString>& value) = 0;
    virtual void AddPhoneNumber(const QString& number) = 0;
    virtual void ReplacePhoneNumber(const QString& oldNumber, const QString& newNumber) = 0;
    virtual void RemovePhoneNumber(const QString& number) = 0;
};

} // namespace ConfigurationObjects::Interfaces
