#pragma once
// One running announcement as the console shows it: the controller's latest record of it, its
// texts for display, the zones it plays in and was asked for, and the colours and times derived
// from the record. The window's feed handling creates and fills the rows and keeps them in the
// online context's AnnouncementList; pages and tiles read them. The row never talks to the feed.
//
// Every setter raises PropertyChanged only when the value changes. UI thread only.

#include "LiveFeed/FeedMessages/LiveAnnouncementMessage.h"
#include "core/ObservableList.h"

#include <QColor>
#include <QDateTime>
#include <QObject>
#include <QString>

#include <memory>
#include <optional>

namespace Repositories {
class IConnectedMorvContext;
}

namespace GUI {

class DisplayAnnc : public QObject {
    Q_OBJECT

public:
    using Message = LiveFeed::FeedMessages::LiveAnnouncementMessage;
    using MessagePtr = std::shared_ptr<Message>;

    /// `context` is not owned: the context holds its rows.
    explicit DisplayAnnc(Repositories::IConnectedMorvContext* context);

    Repositories::IConnectedMorvContext* Context() const { return m_context; }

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
    const ReadOnlyObservableList<qint32>& ZoneIDs() const { return m_zoneIDsView; }
    const ReadOnlyObservableList<qint32>& RequestedZoneIDs() const { return m_requestedZoneIDsView; }
    /// Empties the list and adds the numbers one by one.
    void RefillZoneIDs(const QList<qint32>& zones) { refill(m_zoneIDs, zones); }
    void RefillRequestedZoneIDs(const QList<qint32>& zones) { refill(m_requestedZoneIDs, zones); }
    /// The lists' numbers joined with ",".
    QString ZoneListString() const { return m_zoneListString; }
    QString RequestedZoneListString() const { return m_requestedZoneListString; }

    // ---- Derived from RealAnnc ----
    /// The record's status is Dying, Inactive, Finished, Killed or Gone.
    bool IsAnnouncementDone() const;
    /// The wheel colour of the announcement while it runs; transparent once it is done.
    QColor BorderColor() const;
    /// The colour of the record's status; transparent without a record.
    QColor StatusColor() const;
    /// The oldest and newest status change of the record; the smallest date-time without one.
    QDateTime FirstEntry() const;
    QDateTime LatestEntry() const;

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
    void refill(ObservableList<qint32>& list, const QList<qint32>& zones);

    Repositories::IConnectedMorvContext* m_context;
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
    ObservableList<qint32> m_zoneIDs;
    ObservableList<qint32> m_requestedZoneIDs;
    ReadOnlyObservableList<qint32> m_zoneIDsView{m_zoneIDs};
    ReadOnlyObservableList<qint32> m_requestedZoneIDsView{m_requestedZoneIDs};
    QString m_zoneListString;
    QString m_requestedZoneListString;
    QDateTime m_arrived;
};

} // namespace GUI
