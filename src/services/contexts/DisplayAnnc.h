#pragma once
// One running announcement as the console shows it: the controller's latest record of it, its
// texts for display, the zones it plays in and was asked for, and the colours and times derived
// from the record, and the command that stops it. The window's feed handling creates the rows,
// fills them (Fill) and keeps them in the online context's AnnouncementList; pages and tiles read
// them. The row never talks to the feed.
//
// Every setter raises PropertyChanged only when the value changes; a new record recomputes the
// derived values, each raising its own change. The row only watches its context: a row that a
// tile keeps after the context is gone has no Context and its kill does nothing. UI thread only.

#include "LiveFeed/FeedMessages/LiveAnnouncementMessage.h"
#include "core/AsyncCommand.h"
#include "core/ObservableList.h"
#include "services/Forward.h"

#include <QColor>
#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>
#include <optional>

namespace ViewModels {

class DisplayAnnc : public QObject {
    Q_OBJECT

public:
    using Message = LiveFeed::FeedMessages::LiveAnnouncementMessage;
    using MessagePtr = std::shared_ptr<Message>;

    /// `context` is not owned: the context holds its rows, and a row may outlive it.
    explicit DisplayAnnc(Repositories::IConnectedMorvContext* context);

    /// The online context of the row; null once that context is gone.
    Repositories::IConnectedMorvContext* Context() const;

    /// Takes a feed record as RealAnnc and fills the row's texts and zone lists from it, in the
    /// order the page and tiles expect: texts, then the zones (kept by a finished announcement),
    /// the requested zones (only from a record that names some) and the zone groups. Null: nothing.
    void Fill(const MessagePtr& record);

    qint32 AnncID() const { return m_anncID; }
    void SetAnncID(qint32 value) { set(m_anncID, value, "AnncID"); }
    /// The latest record the controller sent for this announcement; none before the first.
    const MessagePtr& RealAnnc() const { return m_realAnnc; }
    void SetRealAnnc(const MessagePtr& value);
    QString Status() const { return m_status; }
    void SetStatus(const QString& value) { set(m_status, value, "Status"); }
    QString AnncType() const { return m_anncType; }
    void SetAnncType(const QString& value) { set(m_anncType, value, "AnncType"); }
    QString AnncClass() const { return m_anncClass; }
    void SetAnncClass(const QString& value) { set(m_anncClass, value, "AnncClass"); }
    QString AVIndicator() const { return m_avIndicator; }
    void SetAVIndicator(const QString& value) { set(m_avIndicator, value, "AVIndicator"); }
    qint32 InputNum() const { return m_inputNum; }
    void SetInputNum(qint32 value) { set(m_inputNum, value, "InputNum"); }
    std::optional<qint32> PlaybackChannel() const { return m_playbackChannel; }
    void SetPlaybackChannel(const std::optional<qint32>& value) { set(m_playbackChannel, value, "PlaybackChannel"); }
    QString TakeList() const { return m_takeList; }
    void SetTakeList(const QString& value) { set(m_takeList, value, "TakeList"); }
    QString VisualTakeList() const { return m_visualTakeList; }
    void SetVisualTakeList(const QString& value) { set(m_visualTakeList, value, "VisualTakeList"); }
    QString VisualText() const { return m_visualText; }
    void SetVisualText(const QString& value) { set(m_visualText, value, "VisualText"); }
    QString ZoneGroupList() const { return m_zoneGroupList; }
    void SetZoneGroupList(const QString& value) { set(m_zoneGroupList, value, "ZoneGroupList"); }

    /// The zones the announcement plays in, and those that were asked for.
    const GUI::ReadOnlyObservableList<qint32>& ZoneIDs() const { return m_zoneIDsView; }
    const GUI::ReadOnlyObservableList<qint32>& RequestedZoneIDs() const { return m_requestedZoneIDsView; }
    /// Empties the list and adds the numbers one by one.
    void RefillZoneIDs(const QList<qint32>& zones) { refill(m_zoneIDs, zones); }
    void RefillRequestedZoneIDs(const QList<qint32>& zones) { refill(m_requestedZoneIDs, zones); }
    /// The lists' numbers joined with ",".
    QString ZoneListString() const { return m_zoneListString; }
    QString RequestedZoneListString() const { return m_requestedZoneListString; }

    // ---- Derived from RealAnnc ----
    /// The record's status is Dying, Inactive, Finished, Killed or Gone.
    bool IsAnnouncementDone() const { return m_done; }
    /// The wheel colour of the announcement while it runs; transparent once it is done.
    QColor BorderBrush() const { return m_borderBrush; }
    /// The colour of the record's status; transparent without a record.
    QColor StatusColor() const;
    /// The oldest and newest status change of the record; the smallest date-time without one.
    QDateTime FirstEntry() const { return m_firstEntry; }
    QDateTime LatestEntry() const { return m_latestEntry; }
    /// The kill button shows while the announcement runs.
    bool KillButtonVisibility() const { return m_killButtonVisibility; }

    /// Stops the announcement at the system's controller, for a user of the role that may; the row
    /// changes only when the feed reports the new status. Without a record or a context: nothing.
    GUI::AsyncCommand& KillCommand() { return m_killCommand; }

    /// The controller's time at which the row's first record arrived.
    QDateTime Arrived() const { return m_arrived; }
    void SetArrived(const QDateTime& value) { m_arrived = value; }
    /// When the row last heard of its announcement: its newest status change, or its arrival
    /// for a record without any.
    QDateTime LastHeard() const;

signals:
    void PropertyChanged(const QString& name);

private:
    template <class T>
    void set(T& member, const T& value, const char* name)
    {
        if (member == value)
            return;
        member = value;
        emit PropertyChanged(QString::fromLatin1(name));
    }
    void refill(GUI::ObservableList<qint32>& list, const QList<qint32>& zones);
    void updateDerived();
    QCoro::Task<> kill();

    // The online context is the same object as its offline one, which is a QObject: watched there.
    QPointer<Repositories::IMorvContext> m_context;
    qint32 m_anncID = 0;
    MessagePtr m_realAnnc;
    QString m_status;
    QString m_anncType;
    QString m_anncClass;
    QString m_avIndicator;
    qint32 m_inputNum = 0;
    std::optional<qint32> m_playbackChannel;
    QString m_takeList;
    QString m_visualTakeList;
    QString m_visualText;
    QString m_zoneGroupList;
    GUI::ObservableList<qint32> m_zoneIDs;
    GUI::ObservableList<qint32> m_requestedZoneIDs;
    GUI::ReadOnlyObservableList<qint32> m_zoneIDsView{m_zoneIDs};
    GUI::ReadOnlyObservableList<qint32> m_requestedZoneIDsView{m_requestedZoneIDs};
    QString m_zoneListString;
    QString m_requestedZoneListString;
    QDateTime m_arrived;
    bool m_done = false;
    QColor m_borderBrush{Qt::transparent};
    QDateTime m_firstEntry;
    QDateTime m_latestEntry;
    bool m_killButtonVisibility = true;
    GUI::AsyncCommand m_killCommand;
};

} // namespace ViewModels
