#pragma once
// One input/output of the audio-bus router attached to the local controller: its name and the
// audio bus it is patched to. The controller makes and trims the entries to the router's size.

#include "config/controllers/IAudioBusEntry.h"
#include "core/Forward.h"
#include "core/IModelParser.h"
#include "core/PropertyDeclaration.h"
#include "core/QivViewModelBase.h"
#include "model/records/AudioBusEntry.h"

#include <memory>
#include <optional>

namespace ConfigurationObjects {

class AudioBusEntry : public GUI::QivViewModelBase,
                      public Controllers::IAudioBusEntry,
                      public Interfaces::IModelParser<Model::AudioBusEntry> {
    Q_OBJECT
    Q_PROPERTY(QObject* Owner READ OwnerObject)
    QIV_STORED(OVERRIDE, TRACKED, std::optional<QString>, Description, DisplayStringProperty)
    QIV_STORED(GET_OVERRIDE, TRACKED, quint32, InputOutputNumber, DisplayStringProperty)
    QIV_STORED(OVERRIDE, TRACKED, std::optional<quint32>, BusNumber)
    /// "<input/output number>: <description>".
    QIV_COMPUTED(OVERRIDE, QString, DisplayString)

public:
    /// `owner` is a non-owning back-link: the controller owns its entries.
    explicit AudioBusEntry(Controllers::IAudioBusEntryOwner* owner = nullptr);
    AudioBusEntry(Controllers::IAudioBusEntryOwner* owner, quint32 inputOutputNumber);

    Controllers::IAudioBusEntryOwner* Owner() override { return m_owner; }
    /// The owner as the uniqueness rule of `BusNumber` reaches it.
    QObject* OwnerObject() const;

    GUI::ViewModelList OwnedObjects() override { return {}; }

    void ParseModel(const Model::AudioBusEntry& m) override;
    void ApplyToModel(Model::AudioBusEntry& m) override;
    /// A new entry of the same owner and input/output with this one's description and bus.
    std::shared_ptr<AudioBusEntry> Clone();

private:
    static const GUI::RecordBinding<AudioBusEntry, Model::AudioBusEntry> recordBinding;

    Controllers::IAudioBusEntryOwner* m_owner;

public:
    QIV_PROPERTY_NAME(Owner)
};

} // namespace ConfigurationObjects
