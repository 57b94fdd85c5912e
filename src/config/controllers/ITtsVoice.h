#pragma once
// One text-to-speech voice of a controller.

#include "config/Forward.h"
#include "core/IQivViewModelBase.h"
#include "core/PropertyDeclaration.h"
#include "core/types/SystemEnumerations.h"

#include <QList>
#include <QString>

#include <memory>
#include <optional>

namespace ConfigurationObjects::Controllers {

class ITtsVoiceOwner;

class ITtsVoice : public virtual GUI::IQivViewModelBase {
public:
    /// Non-owning: the owning controller outlives its voices.
    virtual ITtsVoiceOwner* Owner() = 0;
    QIV_INTERFACE_PROPERTY(std::optional<QString>, Name)
    /// The code of the voice's language; empty when it has none.
    virtual QString LanguageCode() = 0;
    virtual void SetLanguageCode(const std::optional<QString>& value) = 0;
    /// The owner's language of that code; none when no language has it.
    QIV_INTERFACE_PROPERTY(std::shared_ptr<Interfaces::ILanguageEntry>, Language)
    /// Never none on read: an unset gender reads (and stores) the root's default.
    QIV_INTERFACE_PROPERTY(std::optional<Types::Genders>, Gender)
    /// The getters below answer the root's default while unset, and keep speed and volume
    /// within their ranges.
    QIV_INTERFACE_PROPERTY(std::optional<qint32>, Speed)
    QIV_INTERFACE_PROPERTY(std::optional<qint32>, Volume)
    QIV_INTERFACE_PROPERTY(std::optional<qint32>, SampleRate)
    virtual QList<qint32> AvailableSampleRates() = 0;
    QIV_INTERFACE_PROPERTY(std::optional<qint32>, BitRate)
    virtual QList<qint32> AvailableBitRates() = 0;
};

} // namespace ConfigurationObjects::Controllers
