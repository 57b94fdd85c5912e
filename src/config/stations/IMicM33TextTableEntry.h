#pragma once
// One text of a button/LCD template's LCD text table as editors and the preview see it.

#include "core/IQivViewModelBase.h"

#include <QString>
#include <QtGlobal>

#include <optional>

namespace ConfigurationObjects::MicTemplates {

class IMicM33Template;

class IMicM33TextTableEntry : public virtual GUI::IQivViewModelBase {
public:
    /// The station's number of the text.
    virtual qint32 ID() = 0;
    virtual void SetID(qint32 value) = 0;
    /// The built-in text of the number; none for entries read from a record.
    virtual std::optional<QString> DefaultText() = 0;
    virtual IMicM33Template* ParentTemplate() = 0;
    /// What the station shows.
    virtual std::optional<QString> Text() = 0;
    virtual void SetText(const std::optional<QString>& value) = 0;
};

} // namespace ConfigurationObjects::MicTemplates
