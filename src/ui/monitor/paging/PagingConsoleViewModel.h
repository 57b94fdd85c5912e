#pragma once
// The paging console of an online system: plays one recorded message into one zone or one zone
// group with an announcement class, stops it again, and lists the events marked for the console.
// The take, zone group and class chosen last are shared by every console of the process (each
// system runs in a process of its own), so that they are still chosen when the page opens again;
// the process keeps them only while their system does.
//
// The console learns that its message ended from the live feed: one subscription per console,
// made at the first Play while the context has a feed, and ended with the console. Play and Stop
// are started and not awaited; each catches its own failure and reports it.
//
// A view model, not a configuration object: it is never dirty. UI thread only.

#include "config/Forward.h"
#include "core/ObservableList.h"
#include "core/QivViewModelBase.h"
#include "core/RelayCommand.h"
#include "LiveFeed/LiveDataFeed.h"
#include "services/Forward.h"
#include "services/soap/contracts/GenericResponse.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>

#include <array>
#include <memory>
#include <optional>

namespace ViewModels {

class EventViewModel;

class PagingConsoleViewModel : public GUI::QivViewModelBase {
    Q_OBJECT

public:
    using ContextPtr = std::shared_ptr<Repositories::IMorvContext>;
    using TakePtr = std::shared_ptr<ConfigurationObjects::Interfaces::IMorvTake>;
    using ZoneGroupPtr = std::shared_ptr<ConfigurationObjects::Interfaces::IZoneGroup>;
    using AnnouncementClassPtr = std::shared_ptr<ConfigurationObjects::Interfaces::IAnnouncementClass>;
    using ZonePtr = std::shared_ptr<ConfigurationObjects::Devices::Interfaces::IZone>;
    using EventRow = std::shared_ptr<EventViewModel>;

    /// Play and Stop need it.
    static constexpr const char* UserRole = "WQR Users";
    /// CanPlayAdhocEvent needs it.
    static constexpr const char* InstallerRole = "WQR Installers";
    /// The local-microphone zone groups, which the console never offers.
    static const std::array<qint32, 4> miclocals;

    /// `context` must be an online context (std::invalid_argument otherwise).
    explicit PagingConsoleViewModel(ContextPtr context);
    ~PagingConsoleViewModel() override;

    Repositories::IConnectedMorvContext& Context() const { return *m_online; }
    QString DisplayString() override { return QStringLiteral("Paging Console"); }
    GUI::ViewModelList OwnedObjects() override { return {}; }

    // The shared choices. Each setter stores, raises its change, then re-asks PlayTake.
    TakePtr CurrentTake() const;
    void SetCurrentTake(const TakePtr& value);
    ZoneGroupPtr CurrentZoneGroup() const;
    void SetCurrentZoneGroup(const ZoneGroupPtr& value);
    AnnouncementClassPtr CurrentAnnouncementClass() const;
    void SetCurrentAnnouncementClass(const AnnouncementClassPtr& value);
    /// This console's own zone; a zone wins over a zone group.
    ZonePtr CurrentZone() const { return m_currentZone; }
    void SetCurrentZone(const ZonePtr& value);

    /// The root's zone groups without the local-microphone ones, in list order, as they were when
    /// the console was made.
    const GUI::ReadOnlyObservableList<ZoneGroupPtr>& filteredZGs() const { return m_filteredZGsView; }
    void SetfilteredZGs(const QList<ZoneGroupPtr>& value);

    /// The controller's ID of the message this console started; none while none plays.
    std::optional<qint32> CurrentAnnouncementId() const { return m_currentAnnouncementId; }

    EventRow CurrentlySelectedEvent() const { return m_currentlySelectedEvent; }
    void SetCurrentlySelectedEvent(const EventRow& value);
    /// New rows at every read: one per event of the root marked for the console, in list order.
    /// The caller owns them; a change notification "Events" says to read again.
    QList<EventRow> Events();

    /// The signed-in user holds the installer role.
    bool CanPlayAdhocEvent();

    GUI::RelayCommand& PlayTake() { return m_playTake; }
    GUI::RelayCommand& StopTake() { return m_stopTake; }

    /// Takes the controller's answer to a play.
    void PlayTakeCallback(const DomainServices::GenericResponse& reply);

private:
    bool canPlay();
    QCoro::Task<> playAsync();
    void stop();
    void setCurrentAnnouncementId(std::optional<qint32> value);
    void subscribeToFeed();
    void liveDataFeed_AnnouncementReceived(const LiveFeed::FeedMessages::LiveAnnouncementMessage& message);
    void messageEnded(qint32 announcementId);
    void authenticationChanged();

    ContextPtr m_context;
    Repositories::IConnectedMorvContext* m_online = nullptr;
    ZonePtr m_currentZone;
    GUI::ObservableList<ZoneGroupPtr> m_filteredZGs;
    GUI::ReadOnlyObservableList<ZoneGroupPtr> m_filteredZGsView{m_filteredZGs};
    std::optional<qint32> m_currentAnnouncementId;
    EventRow m_currentlySelectedEvent;
    GUI::RelayCommand m_playTake;
    GUI::RelayCommand m_stopTake;
    // The one feed subscription, on the feed that was current when it was made.
    std::weak_ptr<LiveFeed::LiveDataFeed> m_subscribedFeed;
    std::optional<LiveFeed::LiveDataFeed::Subscription> m_feedSubscription;
    /// The root's zone groups without the local-microphone groups.
    void filterZoneGroups();
    GUI::ListSubscription m_eventsSubscription;
    GUI::ListSubscription m_zoneGroupsSubscription;
};

} // namespace ViewModels
