/*
 * Holds an announcement class and passes its members by JSON name to a visitor. JsonWriter leaves
 * out absent optionals, so a record with just ID 7 and Priority 2 set is written with those two
 * members alone.
 */
#pragma once
#include <QList>
#include <QString>
#include <QtGlobal>
#include <optional>

namespace Model {

// One announcement class; every setting optional, so a partial record leaves the others alone.
struct AnnouncementClass {
    // The one member that cannot be absent; 0 is left out when written.
    qint32 ID = 0;
    std::optional<qint32> Priority;
    std::optional<QString> Description;
    // Three states: absent is left out, while false is written as false. A plain bool would lose
    // that difference, since its false is left out too.
    std::optional<bool> EmergencyFlag;
    std::optional<QString> StrobeColor;
    std::optional<qint32> MuteFlag;
    std::optional<bool> Duck;
    std::optional<bool> RequirePTT;
    std::optional<bool> RecoverZones;
    std::optional<bool> PartialCont;
    std::optional<bool> PreemptKill;
    std::optional<bool> PreemptAll;
    std::optional<bool> PartialAct;
    std::optional<qint32> MaxTime;
    std::optional<qint32> WarnTime;
    std::optional<qint32> ReadyTime;
    std::optional<qint32> GainAdj;

    template <class V> void Fields(V& v)
    {
        v("ID", ID);
        v("Priority", Priority);
        v("Description", Description);
        v("EmergencyFlag", EmergencyFlag);
        v("StrobeColor", StrobeColor);
        v("MuteFlag", MuteFlag);
        v("Duck", Duck);
        v("RequirePTT", RequirePTT);
        v("RecoverZones", RecoverZones);
        v("PartialCont", PartialCont);
        v("PreemptKill", PreemptKill);
        v("PreemptAll", PreemptAll);
        v("PartialAct", PartialAct);
        v("MaxTime", MaxTime);
        v("WarnTime", WarnTime);
        v("ReadyTime", ReadyTime);
        v("GainAdj", GainAdj);
    }
};

} // namespace Model
