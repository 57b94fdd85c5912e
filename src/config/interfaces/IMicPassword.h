/*
 * Gives callers one login to read and change without knowing the class behind it. The phone
 * numbers are handed out as a read-only list and changed through the add, replace and remove
 * calls. The templates and the user group appear both as an optional ID and as a shared object.
 */
#pragma once
// A paging-station login as the root and the pages see it.

#include "config/Forward.h"
#include "core/Forward.h"
#include "core/IQivViewModelBase.h"
#include "core/ObservableList.h"
#include "core/PropertyDeclaration.h"

#include <QString>

#include <memory>
#include <optional>

namespace ConfigurationObjects::Interfaces {

// Declared by name only: shared_ptr needs no complete type to be named in a declaration.
class IUserGroup;

class IMicPassword : public virtual GUI::IQivViewModelBase {
public:
    // A reference to the login's own list, not a copy.
    virtual const GUI::ReadOnlyObservableList<QString>& PhoneNumbers() = 0;
    // A raw pointer: holding it does not keep the root alive.
    virtual IMorv* ParentSystem() = 0;
    QIV_INTERFACE_PROPERTY(qint32, ID)
    QIV_INTERFACE_PROPERTY(std::optional<QString>, Password)
    QIV_INTERFACE_PROPERTY(std::optional<qint32>, PhoneTemplateID)
    QIV_INTERFACE_PROPERTY(std::shared_ptr<Telephone::ITelephoneTemplate>, PhoneTemplate)
    QIV_INTERFACE_PROPERTY(std::optional<qint32>, MicTemplateIDM33)
    QIV_INTERFACE_PROPERTY(std::shared_ptr<MicTemplates::IMicM33Template>, MicTemplateM33)
    QIV_INTERFACE_PROPERTY(std::optional<qint32>, TouchMicTemplateID)
    QIV_INTERFACE_PROPERTY(std::shared_ptr<MicTemplates::ITouchMicTemplate>, TouchMicTemplate)
    QIV_INTERFACE_PROPERTY(std::optional<qint32>, UserGroupID)
    QIV_INTERFACE_PROPERTY(std::shared_ptr<IUserGroup>, UserGroup)
    QIV_INTERFACE_PROPERTY(bool, AcceptPhoneLogin)
    QIV_INTERFACE_PROPERTY(std::optional<QString>, Description)
    virtual void AddPhoneNumber(const QString& number) = 0;
    virtual void ReplacePhoneNumber(const QString& oldNumber, const QString& newNumber) = 0;
    virtual void RemovePhoneNumber(const QString& number) = 0;
};

} // namespace ConfigurationObjects::Interfaces
