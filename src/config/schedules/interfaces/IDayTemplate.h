#pragma once
// A tone template applied on one date, with that date's changes to its tones.

#include "config/Forward.h"
#include "core/IQivViewModelBase.h"
#include "core/ObservableList.h"
#include "core/PropertyDeclaration.h"

#include <memory>

namespace ConfigurationObjects::ToneSchedules::Interfaces {

class IDaySchedule;
class IToneTemplate;

class IDayTemplate : public virtual GUI::IQivViewModelBase {
public:
    using ChangePtr = std::shared_ptr<ToneChange>;

    virtual qint32 TemplateID() = 0;
    virtual std::shared_ptr<IToneTemplate> Template() = 0;
    virtual const GUI::ReadOnlyObservableList<ChangePtr>& ToneChanges() = 0;
    QIV_INTERFACE_PROPERTY(IDaySchedule*, ParentSchedule)
    virtual bool HasChanges() = 0;
    virtual void RemoveToneChange(const ChangePtr& change) = 0;
    virtual void AddToneChange(const ChangePtr& change) = 0;
};

} // namespace ConfigurationObjects::ToneSchedules::Interfaces
