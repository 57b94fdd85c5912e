#pragma once
// A named, colour-tagged set of tones that day schedules apply to dates.

#include "core/Forward.h"
#include "core/IQivViewModelBase.h"
#include "core/PropertyDeclaration.h"

#include <QBrush>
#include <QColor>
#include <QString>
#include <optional>

namespace ConfigurationObjects::ToneSchedules::Interfaces {

class IToneTemplate : public virtual GUI::IQivViewModelBase {
public:
    virtual qint32 ID() = 0;
    QIV_INTERFACE_PROPERTY(std::optional<QString>, Name)
    QIV_INTERFACE_PROPERTY(QColor, TagColor)
    /// A solid brush of the tag colour, for the views that paint the template's events.
    virtual QBrush TagBrush() = 0;
};

} // namespace ConfigurationObjects::ToneSchedules::Interfaces
