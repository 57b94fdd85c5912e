#pragma once
// One configured action: what the controller does when a button, an entry code, a logic input, an
// event, a global or a scheduled action triggers it.
//
// Its type decides which settings take part: a gated getter answers none outside its types while
// the stored value is kept, so switching back brings it back. References to other objects are kept
// as IDs and resolved against the root on every read; nothing is cached.
//
// The root and the owner are reached through non-owning pointers: both outlive the action (the owner
// holds it, the root holds the owner).

#include "config/tools/EmailListSlotWrapper.h"
#include "config/tools/SlotCollectionOf.h"
#include "config/tools/TakeSlotWrapper.h"
#include "config/tools/ZoneGroupSlotWrapper.h"
#include "core/GenderLanguagePair.h"
#include "core/IModelParser.h"
#include "core/ObservableList.h"
#include "core/QivViewModelBase.h"
#include "core/RelayCommand.h"
#include "core/annotations/ValidationResult.h"
#include "core/types/Enumerations.h"
#include "model/records/MorvAction.h"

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
}
namespace Devices::Interfaces {
class IDevice;
}

class MorvAction : public GUI::QivViewModelBase, public Interfaces::IModelParser<Model::MorvAction> {
    Q_OBJECT
    Q_PROPERTY(std::optional<Types::DeviceTypes> InputType READ InputType WRITE SetInputType)
    Q_PROPERTY(std::optional<int> DeviceID READ DeviceID WRITE SetDeviceID)
    Q_PROPERTY(QString DisplayString READ DisplayString)
    Q_PROPERTY(QString ExtraInfo READ ExtraInfo)
    Q_PROPERTY(int ID READ ID WRITE SetID)
    Q_PROPERTY(std::optional<QString> Description READ Description WRITE SetDescription)
    Q_PROPERTY(Types::ActionTypes Type READ Type WRITE SetType)
    Q_PROPERTY(std::optional<int> FaultNumber READ FaultNumber WRITE SetFaultNumber)
    Q_PROPERTY(std::optional<int> FaultType READ FaultType WRITE SetFaultType)
    Q_PROPERTY(std::optional<quint8> PlayCount READ PlayCount WRITE SetPlayCount)
    Q_PROPERTY(bool IsPlayCountIndefinite READ IsPlayCountIndefinite WRITE SetIsPlayCountIndefinite)
    Q_PROPERTY(std::optional<int> RepeatInterval READ RepeatInterval WRITE SetRepeatInterval)
    Q_PROPERTY(std::optional<int> ChimeId READ ChimeId WRITE SetChimeId)
    Q_PROPERTY(std::optional<int> ActivatedEntryCode READ ActivatedEntryCode WRITE SetActivatedEntryCode)
    Q_PROPERTY(std::optional<int> ToneID READ ToneID WRITE SetToneID)
    Q_PROPERTY(std::optional<int> DialoutToneID READ DialoutToneID WRITE SetDialoutToneID)
    Q_PROPERTY(std::optional<int> AlternateMicNumber READ AlternateMicNumber WRITE SetAlternateMicNumber)
    Q_PROPERTY(std::optional<int> EventID READ EventID WRITE SetEventID)
    Q_PROPERTY(std::optional<QString> SignText READ SignText WRITE SetSignText)
    Q_PROPERTY(std::optional<QString> TTSText READ TTSText WRITE SetTTSText)
    Q_PROPERTY(std::optional<Types::Genders> TTSGender READ TTSGender WRITE SetTTSGender)
    Q_PROPERTY(std::optional<QString> TTSLanguageCode READ TTSLanguageCode WRITE SetTTSLanguageCode)
    Q_PROPERTY(std::optional<int> BlankingZGID READ BlankingZGID WRITE SetBlankingZGID)
    Q_PROPERTY(std::optional<int> ToneInterval READ ToneInterval WRITE SetToneInterval)
    Q_PROPERTY(std::optional<int> DefaultZoneGroupID READ DefaultZoneGroupID WRITE SetDefaultZoneGroupID)
    Q_PROPERTY(std::optional<int> QC READ QC WRITE SetQC)
    Q_PROPERTY(std::optional<Types::LogicStates> LogicState READ LogicState WRITE SetLogicState)
    Q_PROPERTY(std::optional<int> VisualDurationOverrideSeconds READ VisualDurationOverrideSeconds WRITE SetVisualDurationOverrideSeconds)
    Q_PROPERTY(std::optional<bool> UseTakeText READ UseTakeText WRITE SetUseTakeText)
    Q_PROPERTY(std::optional<double> DelayAudioSeconds READ DelayAudioSeconds WRITE SetDelayAudioSeconds)
    Q_PROPERTY(std::optional<int> LogicID READ LogicID WRITE SetLogicID)
    Q_PROPERTY(std::optional<Types::AudioVisual> AvFlag READ AvFlag WRITE SetAvFlag)
    Q_PROPERTY(std::optional<int> StopMicNumber READ StopMicNumber WRITE SetStopMicNumber)
    Q_PROPERTY(std::optional<int> StopActionID READ StopActionID WRITE SetStopActionID)
    Q_PROPERTY(bool PromptForEvent READ PromptForEvent WRITE SetPromptForEvent)
    Q_PROPERTY(std::optional<int> Login READ Login WRITE SetLogin)
    Q_PROPERTY(std::optional<int> LoginPromptID READ LoginPromptID WRITE SetLoginPromptID)
    Q_PROPERTY(QString Ip READ Ip WRITE SetIp)
    Q_PROPERTY(std::optional<int> StartDelay READ StartDelay WRITE SetStartDelay)
    Q_PROPERTY(std::optional<int> EntryCode READ EntryCode WRITE SetEntryCode)
    Q_PROPERTY(std::optional<int> EndEntryCode READ EndEntryCode WRITE SetEndEntryCode)
    Q_PROPERTY(std::optional<int> AnncClassID READ AnncClassID WRITE SetAnncClassID)
    Q_PROPERTY(std::optional<int> ActionGroupID READ ActionGroupID WRITE SetActionGroupID)
    Q_PROPERTY(std::optional<int> AlertCategoryID READ AlertCategoryID WRITE SetAlertCategoryID)
    Q_PROPERTY(std::optional<QString> EmailBody READ EmailBody WRITE SetEmailBody)
    Q_PROPERTY(std::optional<QString> TakesText READ TakesText WRITE SetTakesText)
    Q_PROPERTY(std::optional<int> RecordTakeID READ RecordTakeID WRITE SetRecordTakeID)
    Q_PROPERTY(std::optional<Types::ActionDestinationTypes> DestinationType READ DestinationType WRITE SetDestinationType)
    Q_PROPERTY(bool CanChangeDestination READ CanChangeDestination WRITE SetCanChangeDestination)
    Q_PROPERTY(std::optional<int> GlobalActionID READ GlobalActionID WRITE SetGlobalActionID)
    Q_PROPERTY(int ControlWidth_Level2 READ ControlWidth_Level2 WRITE SetControlWidth_Level2)
    Q_PROPERTY(int ControlWidth_Level1 READ ControlWidth_Level1 WRITE SetControlWidth_Level1)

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

    MorvAction(IMorv* system, IActionOwner* parent);
    MorvAction(IMorv* system, IActionOwner* parent, std::optional<qint32> entryCode);
    ~MorvAction() override;

    // Owner and root.
    IMorv* ParentSystem() const { return m_system; }
    IActionOwner* Parent() const { return m_parent; }
    void SetParent(IActionOwner* owner);
    bool IsDefaultAction();
    std::optional<Types::DeviceTypes> InputType() const { return m_inputType; }
    void SetInputType(const std::optional<Types::DeviceTypes>& value);
    std::optional<qint32> DeviceID() const { return m_deviceId; }
    void SetDeviceID(const std::optional<qint32>& value);

    // Identity and type.
    qint32 ID();
    void SetID(qint32 value);
    std::optional<QString> Description() const { return m_description; }
    void SetDescription(const std::optional<QString>& value);
    Types::ActionTypes Type() const { return m_type; }
    void SetType(Types::ActionTypes value);
    bool HasDestinations() const;
    bool SingleZoneSelection() const;

    // Gated settings.
    std::optional<qint32> FaultNumber() const;
    void SetFaultNumber(const std::optional<qint32>& value);
    std::optional<qint32> FaultType() const;
    void SetFaultType(const std::optional<qint32>& value);
    std::optional<quint8> PlayCount();
    void SetPlayCount(const std::optional<quint8>& value);
    bool IsPlayCountIndefinite();
    void SetIsPlayCountIndefinite(bool value);
    std::optional<QString> PlayCountString();
    void SetPlayCountString(const std::optional<QString>& value);
    std::optional<qint32> RepeatInterval() const;
    void SetRepeatInterval(const std::optional<qint32>& value);
    std::optional<QString> RepeatIntervalString() const;
    void SetRepeatIntervalString(const std::optional<QString>& value);
    std::optional<qint32> ChimeId() const;
    void SetChimeId(const std::optional<qint32>& value);
    /// Types that play no chime see an emptied slot.
    const std::shared_ptr<Tools::TakeSlotWrapper>& ChimeSlot();
    std::optional<qint32> ActivatedEntryCode() const;
    void SetActivatedEntryCode(const std::optional<qint32>& value);
    std::optional<qint32> ToneID() const;
    void SetToneID(const std::optional<qint32>& value);
    std::optional<qint32> DialoutToneID() const;
    void SetDialoutToneID(const std::optional<qint32>& value);
    std::optional<qint32> AlternateMicNumber() const;
    void SetAlternateMicNumber(const std::optional<qint32>& value);
    std::optional<qint32> EventID() const;
    void SetEventID(const std::optional<qint32>& value);
    std::optional<QString> SignText();
    void SetSignText(const std::optional<QString>& value);
    std::optional<QString> TTSText() const;
    void SetTTSText(const std::optional<QString>& value);
    std::optional<Types::Genders> TTSGender() const;
    void SetTTSGender(const std::optional<Types::Genders>& value);
    std::optional<QString> TTSLanguageCode() const;
    void SetTTSLanguageCode(const std::optional<QString>& value);
    std::optional<qint32> BlankingZGID() const;
    void SetBlankingZGID(const std::optional<qint32>& value);
    std::optional<qint32> ToneInterval() const;
    void SetToneInterval(const std::optional<qint32>& value);
    std::optional<QString> ToneIntervalString() const;
    void SetToneIntervalString(const std::optional<QString>& value);
    std::optional<qint32> DefaultZoneGroupID() const { return m_defaultZoneGroupId; }
    void SetDefaultZoneGroupID(const std::optional<qint32>& value);
    std::optional<qint32> QC() const { return m_qc; }
    void SetQC(const std::optional<qint32>& value) { m_qc = value; }
    std::optional<Types::LogicStates> LogicState();
    void SetLogicState(const std::optional<Types::LogicStates>& value);
    std::optional<qint32> VisualDurationOverrideSeconds() const;
    void SetVisualDurationOverrideSeconds(const std::optional<qint32>& value);
    std::optional<bool> UseTakeText();
    void SetUseTakeText(const std::optional<bool>& value);
    std::optional<double> DelayAudioSeconds() const;
    void SetDelayAudioSeconds(const std::optional<double>& value);
    std::optional<qint32> LogicID() const { return m_logicId; }
    void SetLogicID(const std::optional<qint32>& value);
    std::optional<Types::AudioVisual> AvFlag();
    void SetAvFlag(const std::optional<Types::AudioVisual>& value);
    std::optional<qint32> StopMicNumber() const;
    void SetStopMicNumber(const std::optional<qint32>& value);
    std::optional<qint32> StopActionID() const;
    void SetStopActionID(const std::optional<qint32>& value);
    bool PromptForEvent();
    void SetPromptForEvent(bool value);
    std::optional<qint32> Login() const { return m_login; }
    void SetLogin(const std::optional<qint32>& value);
    std::optional<qint32> LoginPromptID() const { return m_loginPromptId; }
    void SetLoginPromptID(const std::optional<qint32>& value);
    QString Ip() const { return m_ip.value_or(QString(QLatin1String(""))); }
    void SetIp(const QString& value);
    std::optional<qint32> StartDelay() const { return m_startDelay.value_or(0); }
    void SetStartDelay(const std::optional<qint32>& value);
    QString StartDelayString() const;
    void SetStartDelayString(const std::optional<QString>& value);
    std::optional<qint32> EntryCode() const { return m_entryCode; }
    void SetEntryCode(const std::optional<qint32>& value);
    std::optional<qint32> EndEntryCode() const { return m_endEntryCode; }
    void SetEndEntryCode(const std::optional<qint32>& value);
    std::optional<qint32> AnncClassID();
    void SetAnncClassID(const std::optional<qint32>& value);
    std::optional<qint32> ActionGroupID() const { return m_actionGroupId; }
    void SetActionGroupID(const std::optional<qint32>& value);
    std::optional<qint32> AlertCategoryID() const { return m_alertCategoryId; }
    void SetAlertCategoryID(const std::optional<qint32>& value);
    std::optional<QString> EmailBody() const;
    void SetEmailBody(const std::optional<QString>& value);
    std::optional<QString> TakesText() const;
    void SetTakesText(const std::optional<QString>& value);
    std::optional<qint32> RecordTakeID() const;
    void SetRecordTakeID(const std::optional<qint32>& value);
    std::optional<qint32> GlobalActionID() const;
    void SetGlobalActionID(const std::optional<qint32>& value);
    bool CanChangeDestination() const { return m_canChangeDestination; }
    void SetCanChangeDestination(bool value) { m_canChangeDestination = value; }
    int ControlWidth_Level2() const { return m_controlWidthLevel2; }
    void SetControlWidth_Level2(int value) { m_controlWidthLevel2 = value; }
    int ControlWidth_Level1() const { return m_controlWidthLevel1; }
    void SetControlWidth_Level1(int value) { m_controlWidthLevel1 = value; }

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
    const GUI::ReadOnlyObservableList<qint32>& TakeIDs() const { return m_takeIdView; }
    const GUI::ReadOnlyObservableList<qint32>& ZoneGroupIDs() const { return m_zoneGroupIdView; }
    const GUI::ReadOnlyObservableList<qint32>& EmailListIDs() const { return m_emailListIdView; }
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

    void AddZone(qint32 number);
    void AddZoneNumber(qint32 number) { AddZone(number); }
    void RemoveZone(qint32 number);
    void ClearZoneNumbers();
    void ClearZoneGroupIds();
    void ClearTakeIds();
    void ClearEmailListIds();
    void AddZoneGroup(qint32 id);
    void AddEmailListId(qint32 id);
    void AddTakeId(qint32 id);
    void RemoveTakeId(qint32 id);
    void RemoveTake(qint32 id);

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

    // Texts.
    QString DisplayString() override;
    QString ExtraInfo();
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
    void MergeFrom(MorvAction& other);
    void BeginEdit() override;
    void CancelEdit() override;
    void EndEdit() override;

    GUI::ViewModelList OwnedObjects() override { return {}; }

private:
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

    GUI::ObservableList<qint32> m_zoneNumbers;
    GUI::ObservableList<qint32> m_emailListIds;
    GUI::ObservableList<qint32> m_takeIds;
    GUI::ObservableList<qint32> m_zoneGroupIds;
    GUI::ReadOnlyObservableList<qint32> m_takeIdView{m_takeIds};
    GUI::ReadOnlyObservableList<qint32> m_zoneNumberView{m_zoneNumbers};
    GUI::ReadOnlyObservableList<qint32> m_zoneGroupIdView{m_zoneGroupIds};
    GUI::ReadOnlyObservableList<qint32> m_emailListIdView{m_emailListIds};
    std::shared_ptr<EmailListSlots> m_emailLists;
    std::shared_ptr<ZoneGroupSlots> m_zoneGroups;
    std::shared_ptr<TakeSlots> m_takes;
    std::shared_ptr<Tools::TakeSlotWrapper> m_chimeSlot;
    std::shared_ptr<Tools::EmailListSlotWrapper> m_selectedEmailSlot;
    std::unique_ptr<GUI::RelayCommand> m_addTakeCommand;
    std::unique_ptr<GUI::RelayCommand> m_addZoneGroupCommand;
    std::unique_ptr<GUI::RelayCommand> m_addEmailListCommand;
    std::shared_ptr<MorvAction> m_snapshot;

    std::optional<Types::DeviceTypes> m_inputType;
    std::optional<qint32> m_deviceId;
    qint32 m_id = 0;
    std::optional<QString> m_description;
    Types::ActionTypes m_type = Types::ActionTypes::Unused;
    bool m_typeSet = false;
    std::optional<qint32> m_faultNumber;
    std::optional<qint32> m_faultType;
    std::optional<quint8> m_playCount = 1;
    std::optional<qint32> m_repeatInterval;
    std::optional<qint32> m_activatedEntryCode;
    std::optional<qint32> m_toneId;
    std::optional<qint32> m_dialoutToneId;
    std::optional<qint32> m_alternateMicNumber;
    std::optional<qint32> m_eventId;
    std::optional<QString> m_signText;
    std::optional<QString> m_ttsText;
    std::optional<Types::Genders> m_ttsGender;
    std::optional<QString> m_ttsLanguageCode;
    std::optional<qint32> m_blankingZgId;
    std::optional<qint32> m_toneInterval;
    std::optional<qint32> m_defaultZoneGroupId;
    std::optional<qint32> m_qc;
    std::optional<qint32> m_visualDurationOverrideSeconds;
    std::optional<bool> m_useTakeText;
    std::optional<double> m_delayAudioSeconds;
    std::optional<qint32> m_logicId;
    std::optional<Types::AudioVisual> m_avFlag = Types::AudioVisual::Both;
    std::optional<qint32> m_stopMicNumber;
    std::optional<qint32> m_stopActionId;
    bool m_promptForEvent = false;
    std::optional<qint32> m_login;
    std::optional<qint32> m_loginPromptId;
    std::optional<QString> m_ip;
    std::optional<qint32> m_startDelay;
    std::optional<qint32> m_entryCode;
    std::optional<qint32> m_endEntryCode;
    std::optional<qint32> m_anncClassId;
    std::optional<qint32> m_actionGroupId;
    std::optional<qint32> m_alertCategoryId;
    std::optional<QString> m_emailBody;
    std::optional<QString> m_takesText;
    std::optional<qint32> m_recordTakeId;
    std::optional<Types::ActionDestinationTypes> m_destinationType;
    bool m_canChangeDestination = true;
    std::optional<qint32> m_globalActionId;
    int m_controlWidthLevel2 = 300;
    int m_controlWidthLevel1 = 125;
};

} // namespace ConfigurationObjects
