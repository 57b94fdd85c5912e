/*
 * Holds one voice's values and keeps each language and gender combination with a single voice of
 * the owner. Setting a code or a gender stores it first and then clears the combination from the
 * owner's other voices, unless a record is being read or a copy made. The getters fill unset
 * values from the owner's defaults and store the result, so reading a voice can change its fields.
 * The language itself is not stored but looked up by code among the owner's languages.
 */
#include "config/controllers/TtsVoice.h"

#include "config/controllers/ControllerBindingRows.h"
#include "config/controllers/ITtsVoiceOwner.h"
#include "config/interfaces/ILanguageEntry.h"
#include "core/RecordBinding.h"
#include "core/annotations/AnnotationRegistry.h"
#include "core/annotations/RangeAttribute.h"
#include "core/annotations/RequiredAttribute.h"
#include "strings/ApplicationStrings.h"

#include <QMetaEnum>
#include <QScopedValueRollback>

#include <algorithm>

namespace ConfigurationObjects {

using namespace GUI::DataAnnotations;
using Record = Model::TtsVoice;

namespace {


ItemLookupFieldAttribute choiceOf(const QString& values)
{
    return ItemLookupFieldAttribute{.ItemsSourceMemberPath = values, .UseValueBinding = true};
}

const AnnotationRegistration<TtsVoice> annotations{AnnotationTable{{
    {TtsVoice::NameProperty, {.Display = DisplayAttribute::FromCatalogue("Name")}},
    {TtsVoice::LanguageCodeProperty, {.Hidden = HiddenAttribute()}},
    {TtsVoice::LanguageProperty, {.Display = DisplayAttribute::FromCatalogue("Language")}},
    {TtsVoice::GenderProperty, {.Display = DisplayAttribute::FromCatalogue("Gender")}},
    {TtsVoice::SpeedProperty, {.Display = DisplayAttribute::FromCatalogue("Speed"),
               .Rules = Rules(RequiredAttribute(), RangeAttribute(TtsVoice::MinimumSpeed, TtsVoice::MaximumSpeed))}},
    {TtsVoice::VolumeProperty, {.Display = DisplayAttribute::FromCatalogue("Volume"),
                .Rules = Rules(RequiredAttribute(), RangeAttribute(TtsVoice::MinimumVolume, TtsVoice::MaximumVolume))}},
    {TtsVoice::SampleRateProperty, {.Display = DisplayAttribute::FromCatalogue("SampleRate"), .ItemLookupField = choiceOf(TtsVoice::AvailableSampleRatesProperty)}},
    {TtsVoice::AvailableSampleRatesProperty, {.Hidden = HiddenAttribute()}},
    {TtsVoice::BitRateProperty, {.Display = DisplayAttribute::FromCatalogue("Bitrate"), .ItemLookupField = choiceOf(TtsVoice::AvailableBitRatesProperty)}},
    {TtsVoice::AvailableBitRatesProperty, {.Hidden = HiddenAttribute()}},
    {TtsVoice::DisplayStringProperty, {.Hidden = HiddenAttribute()}},
}}};

/// A value the getter keeps as it is, for the generic round trip.
template <std::optional<qint32> Record::*field>
void sampleInRange(Record& m, int salt)
{
    // For a salt of zero or more this gives 0 to 9, which lies within both ranges. A salt of 57
    // gives 7; used directly as a speed, 57 would read back as 10 and the round trip would not
    // match.
    m.*field = salt % 10;
}

} // namespace

// An absent gender, volume or speed reads as the root's default; an absent bit rate or sample
// rate leaves the voice's own.
const GUI::RecordBinding<TtsVoice, Record> TtsVoice::recordBinding{
    GUI::Bind(NameProperty, &Record::Name),
    Controllers::WhenPresent(GUI::Bind(BitRateProperty, &Record::BitRate), &Record::BitRate),
    GUI::Bind(GenderProperty, &Record::Gender),
    GUI::Bind(LanguageCodeProperty, &Record::LanguageCode),
    Controllers::WhenPresent(GUI::Bind(SampleRateProperty, &Record::SampleRate), &Record::SampleRate),
    GUI::SampledWith(GUI::Bind(VolumeProperty, &Record::Volume), &sampleInRange<&Record::Volume>),
    GUI::SampledWith(GUI::Bind(SpeedProperty, &Record::Speed), &sampleInRange<&Record::Speed>),
};

TtsVoice::TtsVoice(Controllers::ITtsVoiceOwner* owner) : m_owner(owner) {}

TtsVoiceDefaults TtsVoice::defaults() const { return m_owner ? m_owner->VoiceDefaults() : TtsVoiceDefaults{}; }

void TtsVoice::SetLanguageCode(const std::optional<QString>& value)
{
    if (value == m_languageCode)
        return;
    // Stored before the others are cleared, because takeCombinationFromOthers resolves Language()
    // from this field.
    m_languageCode = value;
    // The field is tested, not Gender(): the getter would adopt the default, and a voice whose
    // gender was never set or read would start taking combinations.
    if (value && !value->isEmpty() && m_gender)
        takeCombinationFromOthers(value, *m_gender);
    TrackPropertyChanged(true, LanguageCodeProperty);
    for (const GUI::PropertyName& dependent : {LanguageProperty, LangDescriptionProperty, DisplayStringProperty})
        TrackPropertyChanged(false, dependent);
}

std::shared_ptr<Interfaces::ILanguageEntry> TtsVoice::Language()
{
    // An unset code is turned away here because it would otherwise equal the code of a language
    // entry that has none.
    if (!m_owner || !m_languageCode)
        return nullptr;
    for (const auto& language : m_owner->Languages()) {
        if (language && language->LangCode() == m_languageCode)
            return language;
    }
    return nullptr;
}

void TtsVoice::SetLanguage(const std::shared_ptr<Interfaces::ILanguageEntry>& value)
{
    SetLanguageCode(value ? value->LangCode() : std::nullopt);
}

// The default is adopted on the first read, so a later change of the owner's defaults no longer
// reaches this voice. Setting the gender to none makes the next read adopt the default again.
std::optional<Types::Genders> TtsVoice::Gender()
{
    if (!m_gender)
        m_gender = defaults().Gender;
    return m_gender;
}

void TtsVoice::SetGender(const std::optional<Types::Genders>& value)
{
    if (value == m_gender)
        return;
    m_gender = value;
    if (value && !LanguageCode().isEmpty())
        takeCombinationFromOthers(m_languageCode, *value);
    TrackPropertyChanged(true, GenderProperty);
    TrackPropertyChanged(false, DisplayStringProperty);
}

std::optional<qint32> TtsVoice::Speed()
{
    // Out-of-range values are corrected on reading and stored that way: 15 reads as 10 from then
    // on. The default passes through the same clamp.
    m_Speed = std::clamp(m_Speed.value_or(defaults().Speed), MinimumSpeed, MaximumSpeed);
    return m_Speed;
}

std::optional<qint32> TtsVoice::Volume()
{
    m_Volume = std::clamp(m_Volume.value_or(defaults().Volume), MinimumVolume, MaximumVolume);
    return m_Volume;
}

std::optional<qint32> TtsVoice::SampleRate()
{
    // Zero counts as unset here, unlike for speed and volume, where it is a valid value.
    if (m_SampleRate.value_or(0) == 0)
        m_SampleRate = defaults().SampleRate;
    return m_SampleRate;
}

std::optional<qint32> TtsVoice::BitRate()
{
    if (m_BitRate.value_or(0) == 0)
        m_BitRate = defaults().BitRate;
    return m_BitRate;
}

// A code the owner has no language for takes nothing, even if another voice holds the same code.
// The flag is tested first, so reading a record or copying skips the lookup too.
void TtsVoice::takeCombinationFromOthers(const std::optional<QString>& code, Types::Genders gender)
{
    // A record holds what the controller keeps, and a copy is no new choice: reading or copying a
    // voice takes nothing from the others.
    if (m_keepOtherVoices || !m_owner || !Language())
        return;
    const QString language = code.value_or(QString());
    for (const auto& voice : m_owner->TtsVoices()) {
        // A voice of the same name (this one included) keeps its combination.
        if (!voice || voice.get() == this || voice->Name() == m_Name)
            continue;
        // Gender() adopts the default, so a voice with no gender of its own can match through it
        // and lose its language.
        if (voice->LanguageCode() == language && voice->Gender() == gender) {
            // Both calls pass none, and the setters look for other voices only when given a value,
            // so clearing one voice does not start another round of clearing.
            voice->SetGender(std::nullopt);
            voice->SetLanguage(nullptr);
        }
    }
}

QString TtsVoice::DisplayString()
{
    // A name that is set but empty still counts and is shown as it is.
    if (m_Name)
        return *m_Name;
    const auto language = Language();
    if (!language)
        return Types::ApplicationStrings::Unknown();
    const char* gender = QMetaEnum::fromType<Types::Genders>().valueToKey(static_cast<int>(*Gender()));
    return QStringLiteral("%1 %2").arg(language->LangDescription().value_or(QString()), QString::fromLatin1(gender));
}

void TtsVoice::ParseModel(const Record& m)
{
    // Restores the earlier value rather than false, also when parsing throws, so a voice parsed
    // while it is being copied stays quiet until Clone ends.
    const QScopedValueRollback loading(m_keepOtherVoices, true);
    recordBinding.Parse(*this, m);
}

void TtsVoice::ApplyToModel(Record& m) { recordBinding.Apply(*this, m); }

std::shared_ptr<TtsVoice> TtsVoice::Clone()
{
    // The flag is set where the copy is made, before any value is copied into it. Set later, the
    // copy would take the combination from this voice when the two are unnamed or differ in name
    // at that moment. It is cleared once the values are in, so later edits of the copy take
    // combinations as usual.
    auto copy = DeepCopy<TtsVoice>([this] {
        auto made = std::make_shared<TtsVoice>(m_owner);
        made->m_keepOtherVoices = true;
        return made;
    });
    copy->m_keepOtherVoices = false;
    return copy;
}

QList<QMetaProperty> TtsVoice::EditedProperties() const
{
    QList<QMetaProperty> properties = QivViewModelBase::EditedProperties();
    // Restoring the language besides the code could lose the code: one that does not resolve reads
    // as a null language, and SetLanguage(nullptr) clears the stored code.
    properties.removeIf([](const QMetaProperty& property) { return property.name() == LanguageProperty; });
    return properties;
}

} // namespace ConfigurationObjects

#include "moc_TtsVoice.cpp"
