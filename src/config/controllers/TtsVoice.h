#pragma once
// One text-to-speech voice of the local controller: a named voice for one language and gender,
// with its speed, volume, sample rate and bit rate. What a voice leaves unset reads as the
// defaults of its own root. At most one voice holds a language and gender: giving a voice the
// combination of another takes it away from the other voice.

#include "config/controllers/ITtsVoice.h"
#include "core/Forward.h"
#include "core/IModelParser.h"
#include "core/PropertyDeclaration.h"
#include "core/QivViewModelBase.h"
#include "core/TtsVoiceDefaults.h"
#include "model/records/TtsVoice.h"

#include <memory>
#include <optional>

namespace ConfigurationObjects {

class TtsVoice : public GUI::QivViewModelBase,
                 public Controllers::ITtsVoice,
                 public Interfaces::IModelParser<Model::TtsVoice> {
    Q_OBJECT
    QIV_STORED(OVERRIDE, TRACKED, std::optional<QString>, Name, DisplayStringProperty)
    Q_PROPERTY(std::optional<QString> LanguageCode READ StoredLanguageCode WRITE SetLanguageCode)
    QIV_WRITABLE(std::shared_ptr<ConfigurationObjects::Interfaces::ILanguageEntry>, Language)
    QIV_WRITABLE(std::optional<Types::Genders>, Gender)
    /// Kept within -10 to 10.
    QIV_SHOWN(OVERRIDE, TRACKED, std::optional<qint32>, Speed)
    /// Kept within 0 to 100.
    QIV_SHOWN(OVERRIDE, TRACKED, std::optional<qint32>, Volume)
    /// The default while unset or 0.
    QIV_SHOWN(OVERRIDE, TRACKED, std::optional<qint32>, SampleRate)
    QIV_COMPUTED_AS(OVERRIDE, QList<qint32>, AvailableSampleRates, {16000, 22000})
    /// The default while unset or 0.
    QIV_SHOWN(OVERRIDE, TRACKED, std::optional<qint32>, BitRate)
    QIV_COMPUTED_AS(OVERRIDE, QList<qint32>, AvailableBitRates, {8, 16})
    /// The name; unnamed, "<language> <gender>", or "Unknown" while the language does not resolve.
    QIV_COMPUTED(OVERRIDE, QString, DisplayString)

public:
    static constexpr qint32 MinimumSpeed = -10;
    static constexpr qint32 MaximumSpeed = 10;
    static constexpr qint32 MinimumVolume = 0;
    static constexpr qint32 MaximumVolume = 100;

    /// `owner` is a non-owning back-link: the controller owns its voices. A voice without an
    /// owner has no languages and reads zero defaults.
    explicit TtsVoice(Controllers::ITtsVoiceOwner* owner = nullptr);

    Controllers::ITtsVoiceOwner* Owner() override { return m_owner; }
    QString LanguageCode() override { return m_languageCode.value_or(QString()); }
    std::optional<QString> StoredLanguageCode() const { return m_languageCode; }
    /// A code that is not empty, set while the voice has a gender, takes the combination away from
    /// the owner's other voices.
    void SetLanguageCode(const std::optional<QString>& value) override;
    /// The owner's first language of the code; none without an owner or a match.
    std::shared_ptr<Interfaces::ILanguageEntry> Language() override;
    /// Stores the language's code (none for none).
    void SetLanguage(const std::shared_ptr<Interfaces::ILanguageEntry>& value) override;
    /// The getters store what they answer on the first read (no change notice).
    std::optional<Types::Genders> Gender() override;
    /// A gender set while the voice has a language code takes the combination away from the
    /// owner's other voices.
    void SetGender(const std::optional<Types::Genders>& value) override;

    GUI::ViewModelList OwnedObjects() override { return {}; }

    /// Reads the record through the setters, but takes no combination from the other voices.
    void ParseModel(const Model::TtsVoice& m) override;
    void ApplyToModel(Model::TtsVoice& m) override;
    /// A new voice of the same owner with this one's values; making it takes nothing from the
    /// other voices.
    std::shared_ptr<TtsVoice> Clone();

protected:
    /// The language is kept through its code.
    QList<QMetaProperty> EditedProperties() const override;

private:
    static const GUI::RecordBinding<TtsVoice, Model::TtsVoice> recordBinding;
    TtsVoiceDefaults defaults() const;
    /// Clears the gender and language of the owner's other voices (by name) that hold this
    /// combination.
    void takeCombinationFromOthers(const std::optional<QString>& code, Types::Genders gender);

    Controllers::ITtsVoiceOwner* m_owner;
    std::optional<QString> m_languageCode;
    std::optional<Types::Genders> m_gender;
    /// While a record is read or the voice is being copied.
    bool m_keepOtherVoices = false;

public:
    QIV_PROPERTY_NAME(LanguageCode)
    QIV_PROPERTY_NAME(LangDescription)
};

} // namespace ConfigurationObjects
