/*
 * Holds one optional text as a view-model property and exchanges it with its record through a
 * static binding shared by all instances. The display string is computed from that text and shows
 * an absent address as empty.
 */
#pragma once
// One recipient of an e-mail list, as entered: any text is accepted.

#include "core/Forward.h"
#include "core/PropertyDeclaration.h"
#include "core/QivViewModelBase.h"
#include "model/records/EmailAddress.h"

#include <memory>
#include <optional>

namespace ConfigurationObjects {

class EmailAddress : public GUI::QivViewModelBase {
    Q_OBJECT
    QIV_PROPERTY(std::optional<QString>, Address, DisplayStringProperty)
    QIV_COMPUTED_AS(OVERRIDE, QString, DisplayString, m_Address.value_or(QString()))

public:
    EmailAddress() = default;

    GUI::ViewModelList OwnedObjects() override { return {}; }

    void ParseModel(const Model::EmailAddress& m);
    void ApplyToModel(Model::EmailAddress& m);

private:
    static const GUI::RecordBinding<EmailAddress, Model::EmailAddress> recordBinding;
};

} // namespace ConfigurationObjects
