#pragma once
// One amplifier card slot of an amplifier frame: the card kind fitted, the kinds the frame takes,
// and whether the frame's backup amplifier may stand in for it. Each slot feeds two consecutive
// zones of the frame, so its card decides which of them are in use.

#include "config/devices/zones/IAmpSlot.h"
#include "core/Forward.h"
#include "core/IModelParser.h"
#include "core/ObservableList.h"
#include "core/PropertyDeclaration.h"
#include "core/QivViewModelBase.h"
#include "core/types/DeviceEnumerations.h"
#include "model/records/AmpSlot.h"

#include <QString>

#include <memory>

namespace ConfigurationObjects::Devices {

class AmpSlot : public GUI::QivViewModelBase,
                public Interfaces::IAmpSlot,
                public ConfigurationObjects::Interfaces::IModelParser<Model::AmpSlot> {
    Q_OBJECT
    QIV_COMPUTED_AS(CONST_OVERRIDE, qint32, SlotNumber, m_slotNumber)
    Q_PROPERTY(Types::AmpTypes AmpType READ AmpType WRITE SetAmpType)
    /// The stored flag while a card is fitted and the frame's backup amplifier is installed, else off.
    QIV_SHOWN(OVERRIDE, TRACKED, bool, BackupEnabled)
    QIV_COMPUTED(CONST_OVERRIDE, qint32, CardNumChannels)
    QIV_COMPUTED(CONST_OVERRIDE, bool, IsLineDriver)
    QIV_COMPUTED(NONCONST, bool, CanBeBackedUp)
    /// The button that copies a slot's settings to the others shows on every slot but the first.
    QIV_COMPUTED_AS(OWN, bool, IsMatchButtonVisible, m_slotNumber != 1)

public:
    /// The text a slot of a card frame reports when its record states one channel and no card.
    static QString SingleChannelCardFrameError() { return QStringLiteral("CardAmpFrame supports ONLY dual channel amps"); }

    /// `owner` is non-owning: the frame holds its slots. A new slot has no card and offers none.
    explicit AmpSlot(Interfaces::IAmpSlotOwner* owner, qint32 slotNumber = 0);
    /// The card kind is stored as it is (no zone clean-up); the backup flag through its setter.
    AmpSlot(Interfaces::IAmpSlotOwner* owner, qint32 slotNumber, Types::AmpTypes ampType, bool backupEnabled);
    /// A slot outside any frame.
    explicit AmpSlot(ConfigurationObjects::IMorv* system);
    ~AmpSlot() override;

    Interfaces::IAmpSlotOwner* Owner() const override { return m_owner; }
    Types::AmpTypes AmpType() const override { return m_ampType; }
    /// A new card kind takes the zones that went out of use out of every zone group and action
    /// (their references are not given back when the zones come back into use).
    void SetAmpType(Types::AmpTypes value) override;

    /// The kinds the frame takes, None first; the same view each time.
    const GUI::ReadOnlyObservableList<Types::AmpTypes>& AvailableAmpTypes();

    QString DisplayString() override { return QStringLiteral("Slot ") + QString::number(m_slotNumber); }
    GUI::ViewModelList OwnedObjects() override { return {}; }

    QList<QMetaProperty> EditedProperties() const override;
    const QList<GUI::EditedPart>& EditedParts() const override;

    void ParseModel(const Model::AmpSlot& record) override;
    void ApplyToModel(Model::AmpSlot& record) override;

    std::shared_ptr<Interfaces::IAmpSlot> Clone() override { return Clone(m_owner); }
    std::shared_ptr<AmpSlot> Clone(Interfaces::IAmpSlotOwner* owner);

private:
    static const GUI::RecordBinding<AmpSlot, Model::AmpSlot> recordBinding;
    void parseSlotNumber(const Model::AmpSlot& record) { m_slotNumber = record.ID; }
    void applySlotNumber(Model::AmpSlot& record) { record.ID = m_slotNumber; }
    void parseCardKind(const Model::AmpSlot& record);
    void applyCardKind(Model::AmpSlot& record);
    /// Stores a card kind without the zone clean-up (reading, copying, cancelling).
    void storeAmpType(Types::AmpTypes value);
    void removeZonesOutOfUse();

    Types::AmpTypes ampTypeStored() { return m_ampType; }

    GUI::ObservableList<Types::AmpTypes> m_availableAmpTypes;
    GUI::ReadOnlyObservableList<Types::AmpTypes> m_availableAmpTypesView{m_availableAmpTypes};
    Types::AmpTypes m_ampType = Types::AmpTypes::None;
    Interfaces::IAmpSlotOwner* m_owner;
    qint32 m_slotNumber = 0;

public:
    QIV_PROPERTY_NAME(AmpType)
    QIV_PROPERTY_NAME(ID)
};

} // namespace ConfigurationObjects::Devices
