#pragma once
// One text of a button/LCD template's LCD text table as editors and the preview see it.

#include "core/IQivViewModelBase.h"
#include "core/PropertyDeclaration.h"

#include <QString>
#include <QtGlobal>

#include <optional>

namespace ConfigurationObjects::MicTemplates {

class IMicM33Template;

class IMicM33TextTableEntry : public virtual GUI::IQivViewModelBase {
public:
    /// The station's number of the text.
    QIV_INTERFACE_PROPERTY(qint32, ID)
    /// The built-in text of the number; none for entries read from a record.
    virtual std::optional<QString> DefaultText() = 0;
    virtual IMicM33Template* ParentTemplate() = 0;
    /// What the station shows.
    QIV_INTERFACE_PROPERTY(std::optional<QString>, Text)
};

} // namespace ConfigurationObjects::MicTemplates
