#pragma once
// What owns tones: a tone template, or a day schedule for its ad-hoc tones.

#include "config/Forward.h"
#include "core/Forward.h"
#include "core/ObservableList.h"
#include "core/PropertyDeclaration.h"

#include <QtGlobal>
#include <memory>

namespace ConfigurationObjects::ToneSchedules::Interfaces {

class IToneOwner {
public:
    using TonePtr = std::shared_ptr<Tone>;

    virtual ~IToneOwner() = default;

    virtual IMorv* ParentSystem() = 0;
    QIV_INTERFACE_PROPERTY(TonePtr, CurrentlySelectedTone)
    virtual const GUI::ReadOnlyObservableList<TonePtr>& Tones() = 0;
    /// The largest ID of the owner's tones (0 when none is higher) plus 1; tones without an ID
    /// receive theirs on the way.
    virtual qint32 NextToneId() = 0;
    virtual void RemoveTone(const TonePtr& tone) = 0;
    virtual void AddTone(const TonePtr& tone) = 0;
};

} // namespace ConfigurationObjects::ToneSchedules::Interfaces
