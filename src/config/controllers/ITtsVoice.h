#pragma once
// One text-to-speech voice of a controller.

#include "config/Forward.h"
#include "core/IQivViewModelBase.h"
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
    virtual std::optional<QString> Name() = 0;
    virtual void SetName(const std::optional<QString>& value) = 0;
    /// The code of the voice's language; empty when it has none.
    virtual QString LanguageCode() = 0;
    virtual void SetLanguageCode(const std::optional<QString>& value) = 0;
    /// The owner's language of that code; none when no language has it.
    virtual std::shared_ptr<Interfaces::ILanguageEntry> Language() = 0;
    virtual void SetLanguage(const std::shared_ptr<Interfaces::ILanguageEntry>& value) = 0;
    /// Never none on read: an unset gender reads (and stores) the root's default.
    virtual std::optional<Types::Genders> Gender() = 0;
    virtual void SetGender(const std::optional<Types::Genders>& value) = 0;
    /// The getters below answer the root's default while unset, and keep speed and volume
    /// within their ranges.
    virtual std::optional<qint32> Speed() = 0;
    virtual void SetSpeed(const std::optional<qint32>& value) = 0;
    virtual std::optional<qint32> Volume() = 0;
    virtual void SetVolume(const std::optional<qint32>& value) = 0;
    virtual std::optional<qint32> SampleRate() = 0;
    virtual void SetSampleRate(const std::optional<qint32>& value) = 0;
    virtual QList<qint32> AvailableSampleRates() = 0;
    virtual std::optional<qint32> BitRate() = 0;
    virtual void SetBitRate(const std::optional<qint32>& value) = 0;
    virtual QList<qint32> AvailableBitRates() = 0;
};

} // namespace ConfigurationObjects::Controllers
