/*
 * Implements the configuration interfaces with in-memory objects whose getters return stored
 * members or fixed values and whose setters mostly drop what they are given. The classes that own
 * actions take the system pointer in their constructor and hand it back from ParentSystem();
 * announcement classes and alert categories answer null there. Action lists are returned as
 * references to read-only views inside the same object, so such a reference must not outlive the
 * object. Only the event changes its action list, while the global and the scheduled action keep
 * theirs empty. The voice and the two controllers derive from the real classes instead and fill
 * themselves through inherited setters while being constructed.
 */
#pragma once
// The objects an action refers to, reduced to what an action reads: announcement classes, alert
// categories, events, global actions, scheduled actions, the local controller and its voices.

#include "config/controllers/MorvSkerrit.h"
#include "config/controllers/LocalMorvController.h"
#include "config/controllers/TtsVoice.h"
#include "config/interfaces/IAlertImageCategory.h"
#include "config/interfaces/IAnnouncementClass.h"
#include "config/interfaces/IEvent.h"
#include "config/interfaces/IGlobalAction.h"
#include "config/interfaces/IActionOwner.h"
#include "config/interfaces/IScheduledAction.h"
#include "core/QivViewModelBase.h"

namespace TestSupport {

// Only the ID, the priority and the description survive a set followed by a get. The other setters
// discard their argument, and their getters keep answering unset, false or an invalid colour, so a
// test cannot check such a setting by writing it here and reading it back.
class FakeAnnouncementClass : public GUI::QivViewModelBase, public ConfigurationObjects::Interfaces::IAnnouncementClass {
    Q_OBJECT

public:
    // The priority arrives as a plain number, so a new object has one; only
    // SetPriority(std::nullopt) can take it away later.
    FakeAnnouncementClass(qint32 id, qint32 priority, QString description) : m_id(id), m_priority(priority), m_description(std::move(description)) {}

    ConfigurationObjects::IMorv* ParentSystem() override { return nullptr; }
    qint32 ID() override { return m_id; }
    void SetID(qint32 value) override { m_id = value; }
    std::optional<QString> Description() override { return m_description; }
    // An unset description is stored as empty text. After SetDescription(std::nullopt) the getter
    // returns an optional that holds an empty string, not an unset one, so has_value() stays true.
    void SetDescription(const std::optional<QString>& value) override { m_description = value.value_or(QString()); }
    std::optional<qint32> GainAdj() override { return std::nullopt; }
    void SetGainAdj(const std::optional<qint32>&) override {}
    std::optional<qint32> Priority() override { return m_priority; }
    // Stored as given, unset included, which differs from the description: Priority() can return
    // std::nullopt afterwards.
    void SetPriority(const std::optional<qint32>& value) override { m_priority = value; }
    std::optional<qint32> ReadyTime() override { return std::nullopt; }
    void SetReadyTime(const std::optional<qint32>&) override {}
    std::optional<qint32> WarnTime() override { return std::nullopt; }
    void SetWarnTime(const std::optional<qint32>&) override {}
    std::optional<qint32> MaxTime() override { return std::nullopt; }
    void SetMaxTime(const std::optional<qint32>&) override {}
    std::optional<bool> PartialAct() override { return std::nullopt; }
    void SetPartialAct(const std::optional<bool>&) override {}
    std::optional<bool> PreemptAll() override { return std::nullopt; }
    void SetPreemptAll(const std::optional<bool>&) override {}
    std::optional<bool> PreemptKill() override { return std::nullopt; }
    void SetPreemptKill(const std::optional<bool>&) override {}
    std::optional<bool> RecoverZones() override { return std::nullopt; }
    void SetRecoverZones(const std::optional<bool>&) override {}
    std::optional<bool> RequirePTT() override { return std::nullopt; }
    void SetRequirePTT(const std::optional<bool>&) override {}
    std::optional<bool> Duck() override { return std::nullopt; }
    void SetDuck(const std::optional<bool>&) override {}
    std::optional<bool> PartialCont() override { return std::nullopt; }
    void SetPartialCont(const std::optional<bool>&) override {}
    std::optional<qint32> MuteFlag() override { return std::nullopt; }
    void SetMuteFlag(const std::optional<qint32>&) override {}
    std::optional<bool> EmergencyFlag() override { return std::nullopt; }
    void SetEmergencyFlag(const std::optional<bool>&) override {}
    // A default-constructed QColor is invalid, which is not equal to transparent black; callers
    // have to test isValid() to tell the two apart.
    QColor StrobeColor() override { return {}; }
    void SetStrobeColor(const QColor&) override {}
    bool HasStrobe() override { return false; }
    void SetHasStrobe(bool) override {}

    QString DisplayString() override { return m_description; }
    GUI::ViewModelList OwnedObjects() override { return {}; }

private:
    qint32 m_id;
    std::optional<qint32> m_priority;
    QString m_description;
};

// The ID is the whole state of a category, and the name stays unset even after SetName().
class FakeAlertImageCategory : public GUI::QivViewModelBase, public ConfigurationObjects::Interfaces::IAlertImageCategory {
    Q_OBJECT

public:
    explicit FakeAlertImageCategory(qint32 id) : m_id(id) {}
    ConfigurationObjects::IMorv* ParentSystem() override { return nullptr; }
    qint32 ID() override { return m_id; }
    void SetID(qint32 value) override { m_id = value; }
    std::optional<QString> Name() override { return std::nullopt; }
    void SetName(const std::optional<QString>&) override {}
    bool CanHaveAlertImages() override { return true; }
    // With no name to show, the ID serves as the text: category 3 is displayed as "3".
    QString DisplayString() override { return QString::number(m_id); }
    GUI::ViewModelList OwnedObjects() override { return {}; }

private:
    qint32 m_id;
};

// One object plays two parts: it is the event an action refers to and also the owner that collects
// actions. Code holding either interface reaches the same ID, description, system and lists.
class FakeEvent : public GUI::QivViewModelBase,
                  public ConfigurationObjects::Interfaces::IEvent,
                  public ConfigurationObjects::Interfaces::IActionOwner {
    Q_OBJECT

public:
    // The system is kept as a raw pointer and is not owned, so it has to outlive every use of
    // ParentSystem(). Null is stored like any other value.
    FakeEvent(ConfigurationObjects::IMorv* system, qint32 id, QString description)
        : m_system(system), m_id(id), m_description(std::move(description))
    {
    }

    // Nothing in this class fills the list behind this view, so it stays empty even after
    // AddAction(); read Actions() to see what was added.
    const GUI::ReadOnlyObservableList<qint32>& ActionIDs() override { return m_actionIdView; }
    QString HostAbsoluteAddress() override { return {}; }
    qint32 ID() override { return m_id; }
    void SetID(qint32 value) override { m_id = value; }
    std::optional<QString> Description() override { return m_description; }
    void SetDescription(const std::optional<QString>& value) override { m_description = value.value_or(QString()); }
    bool ShowOnPagingConsole() override { return false; }
    void SetShowOnPagingConsole(bool) override {}
    bool RequiresAcknowledgement() override { return false; }
    void SetRequiresAcknowledgement(bool) override {}
    // No selection is remembered: this stays null whatever was passed to the setter below.
    std::shared_ptr<ConfigurationObjects::MorvAction> CurrentlySelectedAction() override { return nullptr; }
    void SetCurrentlySelectedAction(const std::shared_ptr<ConfigurationObjects::MorvAction>&) override {}
    QColor DefaultShortIdentifierColor() override { return {}; }
    QString DefaultShortIdentifier() override { return {}; }
    // The body is a lone co_return, so the bytes are ignored and nothing in the event changes.
    QCoro::Task<void> LoadImageBytesAsync(QByteArray) override;

    ConfigurationObjects::IMorv* ParentSystem() override { return m_system; }
    void BuildActionSlots() override {}
    const GUI::ReadOnlyObservableList<std::shared_ptr<ConfigurationObjects::MorvAction>>& Actions() override { return m_actionView; }
    // Appends without looking at the action first: neither null nor an action that is already
    // listed is turned away here. The list holds a shared pointer and so keeps the action alive
    // until it is removed or the event is destroyed.
    void AddAction(const std::shared_ptr<ConfigurationObjects::MorvAction>& action) override { m_actions.Append(action); }
    void RemoveAction(const std::shared_ptr<ConfigurationObjects::MorvAction>& action) override { m_actions.Remove(action); }

    QString DisplayString() override { return m_description; }
    GUI::ViewModelList OwnedObjects() override { return {}; }

private:
    ConfigurationObjects::IMorv* m_system;
    qint32 m_id;
    QString m_description;
    // Exists only so that ActionIDs() has a list to refer to.
    GUI::ObservableList<qint32> m_actionIds;
    // Must stay declared after the list it wraps. Members are initialised in declaration order,
    // and this initialiser takes the list above, which would not be constructed yet if the two
    // were swapped.
    GUI::ReadOnlyObservableList<qint32> m_actionIdView{m_actionIds};
    GUI::ObservableList<std::shared_ptr<ConfigurationObjects::MorvAction>> m_actions;
    // The same order rule holds for this pair. Actions() returns this view, while adding and
    // removing go through m_actions.
    GUI::ReadOnlyObservableList<std::shared_ptr<ConfigurationObjects::MorvAction>> m_actionView{m_actions};
};

// Apart from the system pointer everything here is constant, so two instances built for one system
// give the same answers.
class FakeGlobalAction : public GUI::QivViewModelBase,
                         public ConfigurationObjects::Interfaces::IGlobalAction,
                         public ConfigurationObjects::Interfaces::IActionOwner {
    Q_OBJECT

public:
    explicit FakeGlobalAction(ConfigurationObjects::IMorv* system) : m_system(system) {}

    qint32 ID() override { return 1; }
    void SetID(qint32) override {}
    std::optional<QString> Description() override { return std::nullopt; }
    void SetDescription(const std::optional<QString>&) override {}
    // Stays 0 and goes with the null OwnedAction() below: the object never leads to an action,
    // even after SetActionID().
    qint32 ActionID() override { return 0; }
    void SetActionID(qint32) override {}
    std::shared_ptr<ConfigurationObjects::MorvAction> OwnedAction() override { return nullptr; }

    ConfigurationObjects::IMorv* ParentSystem() override { return m_system; }
    void BuildActionSlots() override {}
    const GUI::ReadOnlyObservableList<std::shared_ptr<ConfigurationObjects::MorvAction>>& Actions() override { return m_actionView; }
    // The action is dropped and no reference to it is kept, unlike in FakeEvent. A test that needs
    // the owner's list to grow has to use the event.
    void AddAction(const std::shared_ptr<ConfigurationObjects::MorvAction>&) override {}
    void RemoveAction(const std::shared_ptr<ConfigurationObjects::MorvAction>&) override {}

    QString DisplayString() override { return QStringLiteral("Global"); }
    GUI::ViewModelList OwnedObjects() override { return {}; }

private:
    ConfigurationObjects::IMorv* m_system;
    // Never filled; it is here because Actions() returns a reference and therefore needs a list
    // and a view that live as long as the object.
    GUI::ObservableList<std::shared_ptr<ConfigurationObjects::MorvAction>> m_actions;
    GUI::ReadOnlyObservableList<std::shared_ptr<ConfigurationObjects::MorvAction>> m_actionView{m_actions};
};

// Describes one unchanging schedule: daily, enabled, with no start, stop or interval, and no
// weekday chosen. The description is the only part a test can vary.
class FakeScheduledAction : public GUI::QivViewModelBase,
                            public ConfigurationObjects::Interfaces::IScheduledAction,
                            public ConfigurationObjects::Interfaces::IActionOwner {
    Q_OBJECT

public:
    explicit FakeScheduledAction(ConfigurationObjects::IMorv* system) : m_system(system) {}

    // Public, so a test may assign it directly; that has the same effect as SetDescription().
    // Unset stays unset here, whereas FakeEvent turns it into empty text.
    std::optional<QString> Text;

    qint32 ID() override { return 1; }
    void SetID(qint32) override {}
    std::optional<QString> Description() override { return Text; }
    void SetDescription(const std::optional<QString>& value) override { Text = value; }
    // The mode stays Daily, so the weekday and monthly getters further down only have to give
    // neutral answers: false for the days and unset for the monthly values.
    Types::ScheduleMode Mode() override { return Types::ScheduleMode::Daily; }
    void SetMode(Types::ScheduleMode) override {}
    bool Enabled() override { return true; }
    void SetEnabled(bool) override {}
    std::optional<QDateTime> StartTime() override { return std::nullopt; }
    void SetStartTime(const std::optional<QDateTime>&) override {}
    std::optional<QDateTime> StopTime() override { return std::nullopt; }
    void SetStopTime(const std::optional<QDateTime>&) override {}
    std::optional<QDateTime> StartDate() override { return std::nullopt; }
    void SetStartDate(const std::optional<QDateTime>&) override {}
    std::optional<QDateTime> StopDate() override { return std::nullopt; }
    void SetStopDate(const std::optional<QDateTime>&) override {}
    bool AllDay() override { return false; }
    void SetAllDay(bool) override {}
    bool OneTime() override { return false; }
    void SetOneTime(bool) override {}
    std::optional<float> Interval() override { return std::nullopt; }
    void SetInterval(const std::optional<float>&) override {}
    std::optional<qint32> MonthlyDayNumber() override { return std::nullopt; }
    void SetMonthlyDayNumber(const std::optional<qint32>&) override {}
    std::optional<qint32> MonthlyWeek() override { return std::nullopt; }
    void SetMonthlyWeek(const std::optional<qint32>&) override {}
    bool Sunday() override { return false; }
    void SetSunday(bool) override {}
    bool Monday() override { return false; }
    void SetMonday(bool) override {}
    bool Tuesday() override { return false; }
    void SetTuesday(bool) override {}
    bool Wednesday() override { return false; }
    void SetWednesday(bool) override {}
    bool Thursday() override { return false; }
    void SetThursday(bool) override {}
    bool Friday() override { return false; }
    void SetFriday(bool) override {}
    bool Saturday() override { return false; }
    void SetSaturday(bool) override {}
    // Null, and ActionID() is unset as well, so both ways of asking for the action agree that
    // there is none.
    std::shared_ptr<ConfigurationObjects::MorvAction> Action() override { return nullptr; }
    std::optional<qint32> ActionID() override { return std::nullopt; }
    void SetActionID(const std::optional<qint32>&) override {}
    QString ScheduleDescription() override { return {}; }

    ConfigurationObjects::IMorv* ParentSystem() override { return m_system; }
    void BuildActionSlots() override {}
    const GUI::ReadOnlyObservableList<std::shared_ptr<ConfigurationObjects::MorvAction>>& Actions() override { return m_actionView; }
    void AddAction(const std::shared_ptr<ConfigurationObjects::MorvAction>&) override {}
    void RemoveAction(const std::shared_ptr<ConfigurationObjects::MorvAction>&) override {}

    // A fixed text that does not follow Text: after setting the description to something else the
    // object is still displayed as "Nightly".
    QString DisplayString() override { return QStringLiteral("Nightly"); }
    GUI::ViewModelList OwnedObjects() override { return {}; }

private:
    ConfigurationObjects::IMorv* m_system;
    // Stays empty, as AddAction() ignores its argument; declared ahead of the view that is
    // initialised from it.
    GUI::ObservableList<std::shared_ptr<ConfigurationObjects::MorvAction>> m_actions;
    GUI::ReadOnlyObservableList<std::shared_ptr<ConfigurationObjects::MorvAction>> m_actionView{m_actions};
};

/// A voice of a language and gender, without an owner.
class FakeTtsVoice : public ConfigurationObjects::TtsVoice {
public:
    // Sets the gender and the language only. A test that matches voices by name has to set the
    // name itself.
    FakeTtsVoice(Types::Genders gender, const QString& language)
    {
        SetGender(gender);
        SetLanguageCode(language);
    }
};

/// The local controller of a system: ID 1, "Local", at 10.0.0.1.
class FakeLocalController : public ConfigurationObjects::Controllers::LocalMorvController {
public:
    // The system may be left out, in which case null is handed to the base class. The ID,
    // description and address are set after the base is constructed, so they replace whatever it
    // began with.
    explicit FakeLocalController(ConfigurationObjects::IMorv* system = nullptr);
    // Declared here and defaulted in the source file, so the destructor is compiled once there
    // instead of in each test source that includes this header.
    ~FakeLocalController() override;
};

/// A stand-by system of the local controller: ID 2, "Stand-by". Its devices are the root's devices
/// owned by the local stand-by system while the local controller names it.
class FakeStandbyController : public ConfigurationObjects::Controllers::MorvSkerrit {
public:
    // Derives from the general controller class, not from the local one, and its constructor sets
    // no IP address. A test that needs one has to call SetIP() itself.
    explicit FakeStandbyController(ConfigurationObjects::IMorv* system = nullptr);
    ~FakeStandbyController() override;
};

} // namespace TestSupport
