#pragma once
// A named, colour-tagged set of tones that day schedules apply to dates.

#include "core/IQivViewModelBase.h"

#include <QColor>
#include <QString>
#include <optional>

namespace GUI {
class RelayCommand;
}

namespace ConfigurationObjects::ToneSchedules::Interfaces {

class IToneTemplate : public virtual GUI::IQivViewModelBase {
public:
    virtual qint32 ID() = 0;
    virtual std::optional<QString> Name() = 0;
    virtual void SetName(const std::optional<QString>& value) = 0;
    virtual QColor TagColor() = 0;
    virtual void SetTagColor(const QColor& value) = 0;
};

} // namespace ConfigurationObjects::ToneSchedules::Interfaces
