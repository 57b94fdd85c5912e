#pragma once
// A named distribution list of e-mail addresses that actions send to and that may also receive
// fault notices. The mail-server settings belong to the local controller; each list's record
// carries a copy of them.

#include "config/actions/EmailAddress.h"
#include "config/interfaces/IEmailList.h"
#include "core/Forward.h"
#include "core/ChildList.h"
#include "core/IModelParser.h"
#include "core/IMorv.h"
#include "core/ObservableList.h"
#include "core/PropertyDeclaration.h"
#include "core/QivViewModelBase.h"
#include "core/annotations/ValidationResult.h"
#include "model/records/EmailList.h"

#include <memory>
#include <optional>

namespace ConfigurationObjects {

class EmailList : public GUI::QivViewModelBase,
                  public Interfaces::IEmailList,
                  public Interfaces::IModelParser<Model::EmailList> {
    Q_OBJECT
    QIV_COMPUTED_AS(OVERRIDE, ConfigurationObjects::IMorv*, ParentSystem, m_parentSystem)
    /// Allocates the next free list ID on the first read while unset.
    QIV_SHOWN(GET_OVERRIDE, TRACKED, qint32, ID)
    QIV_STORED(OVERRIDE, TRACKED, std::optional<QString>, Description, DisplayStringProperty)
    QIV_STORED(OVERRIDE, TRACKED, bool, NotifyOnFault)
    QIV_CHILD_LIST_OVERRIDE(ConfigurationObjects::EmailAddress, EmailAddress, EmailAddresses, m_emailAddresses)
    QIV_STORED(OVERRIDE, UNTRACKED, std::shared_ptr<ConfigurationObjects::EmailAddress>, CurrentlySelectedEmailAddress)
    QIV_COMPUTED(OVERRIDE, QString, EmailListString)
    QIV_COMPUTED(OVERRIDE, QString, DisplayString)

public:
    using AddressPtr = std::shared_ptr<EmailAddress>;

    /// `system` is a non-owning back-link: the root owns its lists.
    explicit EmailList(IMorv* system);


    GUI::ViewModelList OwnedObjects() override { return GUI::OwnedChildren(m_emailAddresses); }

    void ParseModel(const Model::EmailList& m) override;
    void ApplyToModel(Model::EmailList& m) override;
    /// A copy that shares this list's address objects.
    std::shared_ptr<EmailList> Clone();

    /// The addresses, beside the properties.
    const QList<GUI::EditedPart>& EditedParts() const override;

    static GUI::DataAnnotations::ValidationResultPtr ValidateEmailList(EmailList& list);

private:
    static const GUI::RecordBinding<EmailList, Model::EmailList> recordBinding;
    void applyMailServer(Model::EmailList& m);

    IMorv* m_parentSystem;

public:
    QIV_PROPERTY_NAME(EmailAddresses)
};

} // namespace ConfigurationObjects

// Compiled once, in config/ChildListInstances.cpp.
QIV_CHILD_LIST_EXTERN(ConfigurationObjects::EmailAddress)
