#include "config/controllers/AudioBusEntry.h"

#include "config/controllers/IAudioBusEntryOwner.h"
#include "core/RecordBinding.h"
#include "core/annotations/AnnotationRegistry.h"
#include "core/annotations/UniqueInOwnerAttribute.h"

namespace ConfigurationObjects {

using namespace GUI::DataAnnotations;

namespace {

const AnnotationRegistration<AudioBusEntry> annotations{AnnotationTable{{
    {AudioBusEntry::OwnerProperty, {.Hidden = HiddenAttribute()}},
    {AudioBusEntry::DescriptionProperty, {.Display = DisplayAttribute::FromCatalogue("Description")}},
    {AudioBusEntry::InputOutputNumberProperty, {.Display = DisplayAttribute::FromCatalogue("InputOutput")}},
    {AudioBusEntry::BusNumberProperty, {.Display = DisplayAttribute::FromCatalogue("BusNumber"),
                   .Rules = Rules(UniqueInOwnerAttribute(AudioBusEntry::OwnerProperty, {Controllers::IAudioBusEntryOwner::BusEntriesProperty}))}},
    {AudioBusEntry::DisplayStringProperty, {.Hidden = HiddenAttribute()}},
}}};

} // namespace

const GUI::RecordBinding<AudioBusEntry, Model::AudioBusEntry> AudioBusEntry::recordBinding{
    GUI::Bind(AudioBusEntry::BusNumberProperty, &Model::AudioBusEntry::BusNumber),
    GUI::Bind(AudioBusEntry::DescriptionProperty, &Model::AudioBusEntry::Description),
    GUI::Bind(AudioBusEntry::InputOutputNumberProperty, &Model::AudioBusEntry::InputOutputNumber),
};

AudioBusEntry::AudioBusEntry(Controllers::IAudioBusEntryOwner* owner) : m_owner(owner) {}

AudioBusEntry::AudioBusEntry(Controllers::IAudioBusEntryOwner* owner, quint32 inputOutputNumber) : m_owner(owner)
{
    SetInputOutputNumber(inputOutputNumber);
}

QObject* AudioBusEntry::OwnerObject() const { return dynamic_cast<QObject*>(m_owner); }

QString AudioBusEntry::DisplayString()
{
    return QStringLiteral("%1: %2").arg(m_InputOutputNumber).arg(m_Description.value_or(QString()));
}

void AudioBusEntry::ParseModel(const Model::AudioBusEntry& m) { recordBinding.Parse(*this, m); }

void AudioBusEntry::ApplyToModel(Model::AudioBusEntry& m) { recordBinding.Apply(*this, m); }

std::shared_ptr<AudioBusEntry> AudioBusEntry::Clone()
{
    return DeepCopy<AudioBusEntry>([this] { return std::make_shared<AudioBusEntry>(m_owner, m_InputOutputNumber); });
}

} // namespace ConfigurationObjects

#include "moc_AudioBusEntry.cpp"
