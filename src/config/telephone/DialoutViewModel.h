#pragma once
// The dial-out settings as one form: the announcement class, chimes and tones of the intercom
// calls and of the live and delayed announcements the telephone interface starts on calls it dials
// out, and its two dial-out time-outs. Nothing is stored here: every property reads and writes the
// root's three dial-out actions (input the telephone interface, entry codes 113, 114 and 115) and
// the local telephone interface, looked up again on every access. Without its action or device a
// property reads none (the time-outs 60 and 5) and a write changes nothing.
//
// The root keeps one for its lifetime; the back-link to it is non-owning.

#include "config/interfaces/IAnnouncementClass.h"
#include "config/interfaces/IMorvTake.h"
#include "core/IMorv.h"
#include "core/PropertyDeclaration.h"
#include "core/QivViewModelBase.h"

#include <memory>
#include <optional>

namespace ConfigurationObjects::Telephone {

class DialoutViewModel : public GUI::QivViewModelBase {
    Q_OBJECT
    QIV_COMPUTED_AS(OWN, ConfigurationObjects::IMorv*, ParentSystem, m_parentSystem)
    QIV_WRITABLE(float, DialoutRingingTimeoutSeconds)
    Q_PROPERTY(float DialoutUserInactivityTimeoutSeconds READ DialoutUserInactivityTimeoutSeconds WRITE
                   SetDialoutUserInactivityTimeoutSeconds)
    QIV_COMPUTED_AS(OVERRIDE, QString, DisplayString, QStringLiteral("Dialout"))
    QIV_COMPUTED(OWN, QList<std::shared_ptr<ConfigurationObjects::Interfaces::IMorvTake>>, Chimes)
    QIV_COMPUTED(OWN, QList<std::shared_ptr<ConfigurationObjects::Interfaces::IMorvTake>>, Prompts)
    QIV_COMPUTED(OWN, QList<std::shared_ptr<ConfigurationObjects::Interfaces::IAnnouncementClass>>, AnnouncementClasses)
    Q_PROPERTY(std::shared_ptr<ConfigurationObjects::Interfaces::IAnnouncementClass> IntercomAnnouncementClass READ
                   IntercomAnnouncementClass WRITE SetIntercomAnnouncementClass)
    Q_PROPERTY(std::shared_ptr<ConfigurationObjects::Interfaces::IMorvTake> IntercomDialoutChime READ IntercomDialoutChime WRITE
                   SetIntercomDialoutChime)
    Q_PROPERTY(std::shared_ptr<ConfigurationObjects::Interfaces::IMorvTake> IntercomDialoutMonitoringTone READ
                   IntercomDialoutMonitoringTone WRITE SetIntercomDialoutMonitoringTone)
    Q_PROPERTY(std::shared_ptr<ConfigurationObjects::Interfaces::IMorvTake> IntercomDialoutTone READ IntercomDialoutTone WRITE
                   SetIntercomDialoutTone)
    Q_PROPERTY(std::shared_ptr<ConfigurationObjects::Interfaces::IAnnouncementClass> LiveAnnouncementClass READ
                   LiveAnnouncementClass WRITE SetLiveAnnouncementClass)
    Q_PROPERTY(std::shared_ptr<ConfigurationObjects::Interfaces::IMorvTake> LiveDialoutChime READ LiveDialoutChime WRITE
                   SetLiveDialoutChime)
    Q_PROPERTY(std::shared_ptr<ConfigurationObjects::Interfaces::IAnnouncementClass> DelayedAnnouncementClass READ
                   DelayedAnnouncementClass WRITE SetDelayedAnnouncementClass)
    Q_PROPERTY(std::shared_ptr<ConfigurationObjects::Interfaces::IMorvTake> DelayedDialoutChime READ DelayedDialoutChime WRITE
                   SetDelayedDialoutChime)
    QIV_WRITABLE(std::optional<quint8>, DelayedPlayCount)
    QIV_WRITABLE(std::optional<qint32>, DelayedRepeatInterval)

public:
    using TakePtr = std::shared_ptr<Interfaces::IMorvTake>;
    using ClassPtr = std::shared_ptr<Interfaces::IAnnouncementClass>;

    /// What the time-outs read without a telephone interface.
    static constexpr float FallbackRingingTimeoutSeconds = 60;
    static constexpr float FallbackUserInactivityTimeoutSeconds = 5;

    explicit DialoutViewModel(IMorv* system);


    float DialoutRingingTimeoutSeconds();
    void SetDialoutRingingTimeoutSeconds(float value);
    float DialoutUserInactivityTimeoutSeconds();
    void SetDialoutUserInactivityTimeoutSeconds(float value);


    ClassPtr IntercomAnnouncementClass();
    void SetIntercomAnnouncementClass(const ClassPtr& value);
    TakePtr IntercomDialoutChime();
    void SetIntercomDialoutChime(const TakePtr& value);
    TakePtr IntercomDialoutMonitoringTone();
    void SetIntercomDialoutMonitoringTone(const TakePtr& value);
    TakePtr IntercomDialoutTone();
    void SetIntercomDialoutTone(const TakePtr& value);
    ClassPtr LiveAnnouncementClass();
    void SetLiveAnnouncementClass(const ClassPtr& value);
    TakePtr LiveDialoutChime();
    void SetLiveDialoutChime(const TakePtr& value);
    ClassPtr DelayedAnnouncementClass();
    void SetDelayedAnnouncementClass(const ClassPtr& value);
    TakePtr DelayedDialoutChime();
    void SetDelayedDialoutChime(const TakePtr& value);
    /// What the delayed action answers: none for types that are not played back.
    std::optional<quint8> DelayedPlayCount();
    void SetDelayedPlayCount(const std::optional<quint8>& value);
    std::optional<qint32> DelayedRepeatInterval();
    void SetDelayedRepeatInterval(const std::optional<qint32>& value);

    GUI::ViewModelList OwnedObjects() override { return {}; }

private:
    using ActionLookup = std::shared_ptr<MorvAction> (IMorv::*)();
    std::shared_ptr<MorvAction> action(ActionLookup lookup) const;
    ClassPtr announcementClass(ActionLookup lookup) const;
    void setAnnouncementClass(ActionLookup lookup, const ClassPtr& value, const QString& name);
    TakePtr chime(ActionLookup lookup) const;
    void setChime(ActionLookup lookup, const TakePtr& value, const QString& name);
    /// Writes through `write` to the action `lookup` finds, when there is one; raises `name` when
    /// what `read` answers changed.
    template <class Read, class Write>
    void writeAction(ActionLookup lookup, Read read, Write write, const QString& name);

    IMorv* m_parentSystem;

public:
    QIV_PROPERTY_NAME(DelayedAnnouncementClass)
    QIV_PROPERTY_NAME(DelayedDialoutChime)
    QIV_PROPERTY_NAME(DialoutUserInactivityTimeoutSeconds)
    QIV_PROPERTY_NAME(IntercomAnnouncementClass)
    QIV_PROPERTY_NAME(IntercomDialoutChime)
    QIV_PROPERTY_NAME(IntercomDialoutMonitoringTone)
    QIV_PROPERTY_NAME(IntercomDialoutTone)
    QIV_PROPERTY_NAME(LiveAnnouncementClass)
    QIV_PROPERTY_NAME(LiveDialoutChime)
};

} // namespace ConfigurationObjects::Telephone
