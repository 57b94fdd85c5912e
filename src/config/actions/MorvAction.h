#pragma once
// One configured action: what the controller does when a button, an entry code, a logic input, an
// event, a global or a scheduled action triggers it.
//
// Its type decides which settings take part: a gated getter answers none outside its types while
// the stored value is kept, so switching back brings it back. References to other objects are kept
// as IDs and resolved against the root on every read; nothing is cached. While the base reads stored
// values (edit snapshots, cancels, merges) every getter answers what is stored, ungated and
// unrepaired, so that a cancel or a merge carries hidden settings and unresolved IDs as they are.
//
// The root and the owner are reached through non-owning pointers: both outlive the action (the owner
// holds it, the root holds the owner).

#include "core/CachedCast.h"
#include "config/tools/slots/EmailListSlotWrapper.h"
#include "config/tools/slots/SlotCollectionOf.h"
#include "config/tools/slots/TakeSlotWrapper.h"
#include "config/tools/slots/ZoneGroupSlotWrapper.h"
#include "core/Forward.h"
#include "core/GenderLanguagePair.h"
#include "core/IModelParser.h"
#include "core/ChildListOfValues.h"
#include "core/ObservableList.h"
#include "core/PropertyDeclaration.h"
#include "core/QivViewModelBase.h"
#include "core/RelayCommand.h"
#include "core/annotations/ValidationResult.h"
#include "core/types/ActionEnumerations.h"
#include "core/types/DeviceEnumerations.h"
#include "core/types/SystemEnumerations.h"
#include "model/records/MorvAction.h"

#include <QPointer>

#include <initializer_list>
#include <memory>
#include <optional>

namespace ConfigurationObjects {

class IMorv;
namespace Interfaces {
class IActionOwner;
class IAlertImageCategory;
class IAnnouncementClass;
class IEvent;
class IGlobalAction;
class IScheduledAction;
}
namespace Devices::Interfaces {
class IDevice;
}

class MorvAction : public GUI::QivViewModelBase, public Interfaces::IModelParser<Model::MorvAction> {
    Q_OBJECT
    // The zones, e-mail lists, takes and zone groups by number; the takes may repeat. A cancel puts
    // each list back in one change.
    QIV_VALUE_LIST_EDITS(qint32, Zone, ZoneNumbers, m_zoneNumbers, {.RestoresInOneChange = true})
    QIV_VALUE_LIST_EDITS(qint32, EmailListId, EmailListIds, m_emailListIds, {.RestoresInOneChange = true})
    QIV_VALUE_LIST_EDITS(qint32, TakeId, TakeIds, m_takeIds, {.Unique = false, .RestoresInOneChange = true})
    QIV_VALUE_LIST_EDITS(qint32, ZoneGroup, ZoneGroupIds, m_zoneGroupIds, {.RestoresInOneChange = true})
    QIV_PROPERTY(std::optional<Types::DeviceTypes>, InputType)
    QIV_PROPERTY(std::optional<qint32>, DeviceID)
    // Texts.
    QIV_COMPUTED(OVERRIDE, QString, DisplayString)
    QIV_COMPUTED(NONCONST, QString, ExtraInfo)
    QIV_SHOWN(NONCONST, TRACKED, int, ID, DisplayStringProperty)
    Q_PROPERTY(std::optional<QString> Description READ Description WRITE SetDescription)
    Q_PROPERTY(Types::ActionTypes Type READ Type WRITE SetType)
    QIV_CARRIED(OWN, TRACKED, std::optional<qint32>, FaultNumber, gateOpen(Gate::Fault))
    QIV_CARRIED(OWN, TRACKED, std::optional<qint32>, FaultType, gateOpen(Gate::Fault))
    Q_PROPERTY(std::optional<quint8> PlayCount READ PlayCount WRITE SetPlayCount)
    Q_PROPERTY(bool IsPlayCountIndefinite READ IsPlayCountIndefinite WRITE SetIsPlayCountIndefinite)
    QIV_CARRIED(OWN, TRACKED, std::optional<qint32>, RepeatInterval, gateOpen(Gate::Play), RepeatIntervalStringProperty)
    Q_PROPERTY(std::optional<int> ChimeId READ ChimeId WRITE SetChimeId)
    QIV_CARRIED(OWN, TRACKED, std::optional<qint32>, ActivatedEntryCode, gateOpen(Gate::ActivateEntryCode))
    QIV_CARRIED(OWN, TRACKED, std::optional<qint32>, ToneID, gateOpen(Gate::SingleZone), ToneProperty)
    QIV_CARRIED(OWN, TRACKED, std::optional<qint32>, DialoutToneID, gateOpen(Gate::SingleZone), DialoutToneProperty)
    QIV_CARRIED(OWN, TRACKED, std::optional<qint32>, AlternateMicNumber, gateOpen(Gate::AlternateSource), AlternateSourceProperty)
    QIV_CARRIED(OWN, TRACKED, std::optional<qint32>, EventID, gateOpen(Gate::Event), EventProperty)
    QIV_SHOWN(NONCONST, TRACKED, std::optional<QString>, SignText, AvFlagProperty)
    QIV_CARRIED(OWN, TRACKED, std::optional<QString>, TTSText, gateOpen(Gate::TTS), AvFlagProperty)
    QIV_CARRIED(OWN, TRACKED, std::optional<Types::Genders>, TTSGender, gateOpen(Gate::TTS), TtsLanguageAndGenderProperty)
    QIV_CARRIED(OWN, TRACKED, std::optional<QString>, TTSLanguageCode, gateOpen(Gate::TTS), TtsLanguageAndGenderProperty)
    QIV_CARRIED(OWN, TRACKED, std::optional<qint32>, BlankingZGID, gateOpen(Gate::Blanking), BlankingZGProperty)
    QIV_CARRIED(OWN, TRACKED, std::optional<qint32>, ToneInterval, gateOpen(Gate::SingleZone), ToneIntervalStringProperty)
    QIV_PROPERTY(std::optional<qint32>, DefaultZoneGroupID, DefaultZoneGroupProperty)
    QIV_PROPERTY(std::optional<qint32>, QC, LogicStateProperty)
    Q_PROPERTY(std::optional<Types::LogicStates> LogicState READ LogicState WRITE SetLogicState)
    QIV_CARRIED(OWN, TRACKED, std::optional<qint32>, VisualDurationOverrideSeconds, gateOpen(Gate::Visual))
    QIV_SHOWN(NONCONST, TRACKED, std::optional<bool>, UseTakeText, SignTextProperty, VisualTextPreviewProperty)
    QIV_CARRIED(OWN, TRACKED, std::optional<double>, DelayAudioSeconds, gateOpen(Gate::Play))
    Q_PROPERTY(std::optional<int> LogicID READ LogicID WRITE SetLogicID)
    QIV_SHOWN(NONCONST, TRACKED, std::optional<Types::AudioVisual>, AvFlag)
    QIV_CARRIED(OWN, TRACKED, std::optional<qint32>, StopMicNumber, gateOpen(Gate::StopAnnouncement), StopMicProperty, StopActionListProperty)
    QIV_CARRIED(OWN, TRACKED, std::optional<qint32>, StopActionID, gateOpen(Gate::StopAnnouncement), StopActionProperty, ExtraInfoProperty)
    QIV_SHOWN(NONCONST, TRACKED, bool, PromptForEvent)
    QIV_PROPERTY(std::optional<qint32>, Login)
    QIV_PROPERTY(std::optional<qint32>, LoginPromptID)
    Q_PROPERTY(QString Ip READ Ip WRITE SetIp)
    /// 0 while none is stored (none while the base reads stored values).
    QIV_SHOWN(OWN, TRACKED, std::optional<int>, StartDelay, StartDelayStringProperty)
    QIV_PROPERTY(std::optional<qint32>, EntryCode, ButtonNumberProperty, DestinationTypeProperty, AvailableDestinationTypesProperty)
    QIV_PROPERTY(std::optional<qint32>, EndEntryCode)
    QIV_SHOWN(NONCONST, TRACKED, std::optional<qint32>, AnncClassID, AnncClassProperty)
    QIV_PROPERTY(std::optional<qint32>, ActionGroupID)
    QIV_PROPERTY(std::optional<qint32>, AlertCategoryID, AlertCategoryProperty, AvFlagProperty)
    QIV_CARRIED(OWN, TRACKED, std::optional<QString>, EmailBody, gateOpen(Gate::Email))
    QIV_CARRIED(OWN, TRACKED, std::optional<QString>, TakesText, gateOpen(Gate::CustomTakes))
    QIV_CARRIED(OWN, TRACKED, std::optional<qint32>, RecordTakeID, gateOpen(Gate::RecordTake), RecordTakeProperty)
    Q_PROPERTY(std::optional<Types::ActionDestinationTypes> DestinationType READ DestinationType WRITE SetDestinationType)
    // Set by the owner for its page; not part of what marks the action changed.
    QIV_STORED(OWN, UNTRACKED, bool, CanChangeDestination)
    QIV_CARRIED(OWN, TRACKED, std::optional<qint32>, GlobalActionID, gateOpen(Gate::GlobalAction), GlobalActionProperty)
    // Column widths of the action's page.
    QIV_STORED(OWN, UNTRACKED, int, ControlWidth_Level2)
    QIV_STORED(OWN, UNTRACKED, int, ControlWidth_Level1)

public:
    using IMorv = ConfigurationObjects::IMorv;
    using IActionOwner = Interfaces::IActionOwner;
    using IDevice = Devices::Interfaces::IDevice;
    using TakeSlots = Tools::SlotCollectionOf<Tools::TakeSlotWrapper, Interfaces::IMorvTake>;
    using ZoneGroupSlots = Tools::SlotCollectionOf<Tools::ZoneGroupSlotWrapper, Interfaces::IZoneGroup>;
    using EmailListSlots = Tools::SlotCollectionOf<Tools::EmailListSlotWrapper, Interfaces::IEmailList>;

    /// The stored play count that repeats until stopped.
    static constexpr quint8 IndefinitePlayCount = 255;
    /// The alternate-source number of the controller's local input.
    static constexpr qint32 MicLocalInput = 65534;
    /// The first number of a custom take list that is a language, not a take.
    static constexpr qint32 FirstLanguageNumber = 49152;

    /// An action without an owner belongs to the root's list only.
    explicit MorvAction(IMorv* system, IActionOwner* parent = nullptr);
    MorvAction(IMorv* system, IActionOwner* parent, std::optional<qint32> entryCode);
    ~MorvAction() override;

    // Owner and root.
    IMorv* ParentSystem() const { return m_system; }
    /// The ID as stored: 0 while unnumbered, -1 while the root searches one for it.
    qint32 StoredID() const { return m_ID; }
    /// Gives an unnumbered action its ID without asking the root (which is numbering it).
    void TakeFreeID(qint32 id)
    {
        if (m_ID == 0)
            m_ID = id;
    }
    /// The owner, or none once the owner has been destroyed.
    IActionOwner* Parent() const;
    /// The owner as a device, an event, a scheduled or a global action, or none when it is not one.
    /// The answer is remembered for the owner it was worked out for.
    template <class Owner> Owner* ParentAs() const;
    void SetParent(IActionOwner* owner);
    bool IsDefaultAction();

    // Identity and type.
    std::optional<QString> Description() const { return m_description; }
    void SetDescription(const std::optional<QString>& value);
    Types::ActionTypes Type() const { return m_type; }
    void SetType(Types::ActionTypes value);
    bool HasDestinations() const;
    bool SingleZoneSelection() const;

    // Gated settings.
    std::optional<quint8> PlayCount();
    void SetPlayCount(const std::optional<quint8>& value);
    bool IsPlayCountIndefinite();
    void SetIsPlayCountIndefinite(bool value);
    std::optional<QString> PlayCountString();
    void SetPlayCountString(const std::optional<QString>& value);
    std::optional<QString> RepeatIntervalString() const;
    void SetRepeatIntervalString(const std::optional<QString>& value);
    std::optional<qint32> ChimeId() const;
    void SetChimeId(const std::optional<qint32>& value);
    /// Types that play no chime see an emptied slot.
    const std::shared_ptr<Tools::TakeSlotWrapper>& ChimeSlot();
    std::optional<QString> ToneIntervalString() const;
    void SetToneIntervalString(const std::optional<QString>& value);
    std::optional<Types::LogicStates> LogicState();
    void SetLogicState(const std::optional<Types::LogicStates>& value);
    std::optional<qint32> LogicID() const { return m_logicId; }
    void SetLogicID(const std::optional<qint32>& value);
    QString Ip() const { return m_ip.value_or(QString(QLatin1String(""))); }
    void SetIp(const QString& value);
    QString StartDelayString() const;
    void SetStartDelayString(const std::optional<QString>& value);

    // Resolved references.
    std::shared_ptr<Interfaces::IMorvTake> Tone() const;
    void SetTone(const std::shared_ptr<Interfaces::IMorvTake>& take);
    std::shared_ptr<Interfaces::IMorvTake> DialoutTone() const;
    void SetDialoutTone(const std::shared_ptr<Interfaces::IMorvTake>& take);
    std::shared_ptr<Interfaces::IMorvTake> RecordTake() const;
    void SetRecordTake(const std::shared_ptr<Interfaces::IMorvTake>& take);
    std::shared_ptr<IDevice> AlternateSource() const;
    void SetAlternateSource(const std::shared_ptr<IDevice>& device);
    std::shared_ptr<IDevice> StopMic() const;
    void SetStopMic(const std::shared_ptr<IDevice>& device);
    std::shared_ptr<Interfaces::IEvent> Event() const;
    void SetEvent(const std::shared_ptr<Interfaces::IEvent>& event);
    std::shared_ptr<Interfaces::IAnnouncementClass> AnncClass();
    void SetAnncClass(const std::shared_ptr<Interfaces::IAnnouncementClass>& cls);
    std::shared_ptr<Interfaces::IZoneGroup> BlankingZG() const;
    void SetBlankingZG(const std::shared_ptr<Interfaces::IZoneGroup>& group);
    std::shared_ptr<Interfaces::IZoneGroup> DefaultZoneGroup() const;
    void SetDefaultZoneGroup(const std::shared_ptr<Interfaces::IZoneGroup>& group);
    std::shared_ptr<Interfaces::IAlertImageCategory> AlertCategory() const;
    void SetAlertCategory(const std::shared_ptr<Interfaces::IAlertImageCategory>& category);
    std::shared_ptr<Interfaces::IGlobalAction> GlobalAction() const;
    void SetGlobalAction(const std::shared_ptr<Interfaces::IGlobalAction>& action);
    std::shared_ptr<MorvAction> StopAction();
    void SetStopAction(const std::shared_ptr<MorvAction>& action);
    std::optional<GenderLanguagePair> TtsLanguageAndGender() const;
    void SetTtsLanguageAndGender(const std::optional<GenderLanguagePair>& pair);
    /// The actions a stop action may stop; a new list on each read.
    QList<std::shared_ptr<MorvAction>> StopActionList();

    /// The default-device action this action of an ordinary device replaces, when there is one.
    /// Reading only looks: nothing is added to the default device.
    std::shared_ptr<MorvAction> OverriddenAction();
    /// The same, created on the default device (as an unused action with this action's entry code
    /// and logic input) when it has none; the editor calls this when the operator edits the override.
    std::shared_ptr<MorvAction> EnsureOverriddenAction();
    bool OverridesDefaultAction();

    // Lists.
    const GUI::ReadOnlyObservableList<qint32>& TakeIDs() const { return m_takeIds.view(); }
    const GUI::ReadOnlyObservableList<qint32>& ZoneGroupIDs() const { return m_zoneGroupIds.view(); }
    const GUI::ReadOnlyObservableList<qint32>& EmailListIDs() const { return m_emailListIds.view(); }
    /// Single-zone types keep only their newest zone.
    const GUI::ReadOnlyObservableList<qint32>& ZoneNumbers();
    TakeSlots& Takes();
    ZoneGroupSlots& ZoneGroups();
    EmailListSlots& EmailLists();
    std::shared_ptr<Tools::EmailListSlotWrapper> CurrentlySelectedEmailSlot() const { return m_selectedEmailSlot; }
    void SetCurrentlySelectedEmailSlot(const std::shared_ptr<Tools::EmailListSlotWrapper>& slot);
    bool EmailListAvailable(const std::shared_ptr<Interfaces::IEmailList>& list);
    GUI::RelayCommand& AddTakeCommand() { return *m_addTakeCommand; }
    GUI::RelayCommand& AddZoneGroupCommand() { return *m_addZoneGroupCommand; }
    GUI::RelayCommand& AddEmailListCommand() { return *m_addEmailListCommand; }

    void AddZoneNumber(qint32 number) { AddZone(number); }
    void RemoveTake(qint32 id) { RemoveTakeId(id); }

    // Destinations, prompts and entry codes.
    QList<Types::ActionDestinationTypes> AvailableDestinationTypes();
    std::optional<Types::ActionDestinationTypes> DestinationType();
    void SetDestinationType(const std::optional<Types::ActionDestinationTypes>& value);
    bool CanHaveZones();
    bool CanHaveZoneGroups();
    bool CanPromptForZone();
    bool CanPromptForZoneGroup();
    bool CanPromptForAccessCode();
    bool CanPromptForEvent();
    bool OwnedByZoneGroupPickerButton();
    bool OwnedByAccessCodePickerButton();
    void UpdateEntryCodeForZoneGroups();
    QString ButtonNumber();
    void SetButtonNumber(const QString& text);

    QString ToString();
    QString ActionSlotString();
    QString OverriddenActionSlotString();
    QString OverriddenActionInfo();
    QString VisualTextPreview();
    static QString ConvertEnum(Types::ActionTypes value);

    /// The first rule the action breaks, or none when it is complete.
    static GUI::DataAnnotations::ValidationResultPtr ValidateAction(MorvAction& action);

    // Records, copies and edits.
    void ParseModel(const Model::MorvAction& record) override;
    void ApplyToModel(Model::MorvAction& record) override;
    std::shared_ptr<MorvAction> Clone();
    /// Takes every setting of `other` as stored (references that resolve to nothing and settings
    /// its type hides included); the action's ID, device and input type stay. An error stops the
    /// copying and is reported to the operator; what was copied stays.
    void MergeFrom(GUI::QivViewModelBase& other) override;
    /// An edit of the description also names the scheduled action that owns the action: a cancel
    /// gives that one back its own description too.
    void BeginEdit() override;
    void CancelEdit() override;
    void EndEdit() override;

    /// The destination type before the entry code: its setter may renumber the entry code.
    QList<QMetaProperty> EditedProperties() const override;
    /// The edited properties but the ID, the device and the input type.
    QList<QMetaProperty> MergedProperties() const override;
    /// The zone groups, e-mail lists, takes and zones, after the type (which clears some of them).
    const QList<GUI::EditedPart>& EditedParts() const override;

    GUI::ViewModelList OwnedObjects() override { return {}; }

private:
    /// Which types show a gated setting.
    enum class Gate { Fault, Play, SingleZone, AlternateSource, ActivateEntryCode, Event, TTS, Blanking, Visual,
                      StopAnnouncement, Email, CustomTakes, RecordTake, GlobalAction };
    bool gateOpen(Gate gate) const;
    /// The steps and per-type rows of ValidateAction.
    struct Validation;
    static const GUI::RecordBinding<MorvAction, Model::MorvAction> recordBinding;
    /// A list the record holds replaces the action's.
    template <std::optional<QList<qint32>> Model::MorvAction::*Field, GUI::ChildListOfValues<qint32> MorvAction::*List>
    void parseIds(const Model::MorvAction& record)
    {
        if (record.*Field)
            (this->*List).Assign(*(record.*Field));
    }
    void applyEmailLists(Model::MorvAction& record);
    void parseTakes(const Model::MorvAction& record);
    void applyTakes(Model::MorvAction& record);
    void applyZoneNumbers(Model::MorvAction& record);
    void applyStopEntryCode(Model::MorvAction& record);

    bool typeIn(std::initializer_list<Types::ActionTypes> types) const;
    IDevice* ownerDevice() const;
    std::optional<Types::DeviceTypes> ownerDeviceType() const;
    bool ownerIs(Types::DeviceTypes type) const;
    bool ownerIsTouchStation() const;
    bool ownerIsGlobalAction() const;
    bool ownerIsScheduledOrEvent() const;
    bool telephoneExclusion();
    bool promptExcludedByDevice(IDevice* device) const;
    bool pickerButtonRunsThis(bool zoneGroupPicker);
    std::shared_ptr<IActionOwner> findDefaultOwner(IDevice*& defaultDevice);
    std::shared_ptr<MorvAction> findOverriddenAction(bool create);
    void raiseTypeChangeOnOwner();
    void zoneNumbersChanged(const GUI::ListChange<qint32>& change);
    void idListChanged(GUI::RelayCommand& command, const QString& property);
    template <class W, class Slots>
    void addEmptySlot(Slots& column, const typename Slots::Source* source);
    template <class Slots>
    static bool everySlotFilled(const Slots& collection);

    IMorv* m_system;
    IActionOwner* m_parent = nullptr;
    // The parent as each kind of owner an action asks about.
    mutable GUI::CachedCast<Devices::Interfaces::IDevice> m_ownerDevice;
    mutable GUI::CachedCast<Interfaces::IScheduledAction> m_ownerScheduledAction;
    mutable GUI::CachedCast<Interfaces::IGlobalAction> m_ownerGlobalAction;
    mutable GUI::CachedCast<Interfaces::IEvent> m_ownerEvent;
    // Every owner is an object of the tree: the guard tells when it has gone.
    QPointer<QObject> m_parentObject;
    bool m_parentGuarded = false;
    /// The owning scheduled action's description when the edit began; none outside an edit or
    /// without such an owner.
    std::optional<std::optional<QString>> m_scheduledDescriptionAtBeginEdit;

    std::shared_ptr<EmailListSlots> m_emailLists;
    std::shared_ptr<ZoneGroupSlots> m_zoneGroups;
    std::shared_ptr<TakeSlots> m_takes;
    std::shared_ptr<Tools::TakeSlotWrapper> m_chimeSlot;
    std::shared_ptr<Tools::EmailListSlotWrapper> m_selectedEmailSlot;
    std::unique_ptr<GUI::RelayCommand> m_addTakeCommand;
    std::unique_ptr<GUI::RelayCommand> m_addZoneGroupCommand;
    std::unique_ptr<GUI::RelayCommand> m_addEmailListCommand;

    std::optional<QString> m_description;
    Types::ActionTypes m_type = Types::ActionTypes::Unused;
    bool m_typeSet = false;
    std::optional<quint8> m_playCount = 1;
    std::optional<qint32> m_logicId;
    std::optional<QString> m_ip;
    std::optional<Types::ActionDestinationTypes> m_destinationType;

public:
    QIV_PROPERTY_NAME(AlertCategory)
    QIV_PROPERTY_NAME(AlternateSource)
    QIV_PROPERTY_NAME(AnncClass)
    QIV_PROPERTY_NAME(AvailableDestinationTypes)
    QIV_PROPERTY_NAME(BlankingZG)
    QIV_PROPERTY_NAME(ButtonNumber)
    QIV_PROPERTY_NAME(ChimeId)
    QIV_PROPERTY_NAME(CurrentlySelectedEmailSlot)
    QIV_PROPERTY_NAME(DefaultZoneGroup)
    QIV_PROPERTY_NAME(Description)
    QIV_PROPERTY_NAME(DestinationType)
    QIV_PROPERTY_NAME(DialoutTone)
    QIV_PROPERTY_NAME(Event)
    QIV_PROPERTY_NAME(GlobalAction)
    QIV_PROPERTY_NAME(Ip)
    QIV_PROPERTY_NAME(IsPlayCountIndefinite)
    QIV_PROPERTY_NAME(LogicID)
    QIV_PROPERTY_NAME(LogicState)
    QIV_PROPERTY_NAME(Parent)
    QIV_PROPERTY_NAME(PlayCount)
    QIV_PROPERTY_NAME(PlayCountString)
    QIV_PROPERTY_NAME(RecordTake)
    QIV_PROPERTY_NAME(RepeatIntervalString)
    QIV_PROPERTY_NAME(StartDelayString)
    QIV_PROPERTY_NAME(StopAction)
    QIV_PROPERTY_NAME(StopActionList)
    QIV_PROPERTY_NAME(StopMic)
    QIV_PROPERTY_NAME(Takes)
    QIV_PROPERTY_NAME(Tone)
    QIV_PROPERTY_NAME(ToneIntervalString)
    QIV_PROPERTY_NAME(TtsLanguageAndGender)
    QIV_PROPERTY_NAME(Type)
    QIV_PROPERTY_NAME(VisualTextPreview)
    QIV_PROPERTY_NAME(ZoneNumbers)
    QIV_PROPERTY_NAME(SingleZoneSelection)
    QIV_PROPERTY_NAME(EmailLists)
};

template <> Devices::Interfaces::IDevice* MorvAction::ParentAs<Devices::Interfaces::IDevice>() const;
template <> Interfaces::IEvent* MorvAction::ParentAs<Interfaces::IEvent>() const;
template <> Interfaces::IScheduledAction* MorvAction::ParentAs<Interfaces::IScheduledAction>() const;
template <> Interfaces::IGlobalAction* MorvAction::ParentAs<Interfaces::IGlobalAction>() const;

} // namespace ConfigurationObjects
