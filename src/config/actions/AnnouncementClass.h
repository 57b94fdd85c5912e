#pragma once
// A named set of announcement attributes (priority, timing, how the announcement competes for
// zones, flasher colour) that the controller applies to every announcement started with it.

#include "core/IMorv.h"
#include "core/QivViewModelBase.h"
#include "core/annotations/ValidationResult.h"
#include "model/records/AnnouncementClass.h"

#include <QColor>

#include <memory>
#include <optional>

namespace ConfigurationObjects {

class AnnouncementClass : public GUI::QivViewModelBase {
    Q_OBJECT
    Q_PROPERTY(ConfigurationObjects::IMorv* ParentSystem READ ParentSystem)
    Q_PROPERTY(QString DisplayString READ DisplayString)
    Q_PROPERTY(qint32 ID READ ID WRITE SetID)
    Q_PROPERTY(std::optional<QString> Description READ Description WRITE SetDescription)
    Q_PROPERTY(qint32 Priority READ Priority WRITE SetPriority)
    Q_PROPERTY(qint32 ReadyTime READ ReadyTime WRITE SetReadyTime)
    Q_PROPERTY(qint32 WarnTime READ WarnTime WRITE SetWarnTime)
    Q_PROPERTY(qint32 MaxTime READ MaxTime WRITE SetMaxTime)
    Q_PROPERTY(bool PartialAct READ PartialAct WRITE SetPartialAct)
    Q_PROPERTY(bool PreemptAll READ PreemptAll WRITE SetPreemptAll)
    Q_PROPERTY(bool RecoverZones READ RecoverZones WRITE SetRecoverZones)
    Q_PROPERTY(bool PartialCont READ PartialCont WRITE SetPartialCont)
    Q_PROPERTY(bool PreemptKill READ PreemptKill WRITE SetPreemptKill)
    Q_PROPERTY(bool EmergencyFlag READ EmergencyFlag WRITE SetEmergencyFlag)
    Q_PROPERTY(QColor StrobeColor READ StrobeColor WRITE SetStrobeColor)
    Q_PROPERTY(bool HasStrobe READ HasStrobe WRITE SetHasStrobe)
    Q_PROPERTY(qint32 GainAdj READ GainAdj WRITE SetGainAdj)
    Q_PROPERTY(bool RequirePTT READ RequirePTT WRITE SetRequirePTT)
    Q_PROPERTY(bool Duck READ Duck WRITE SetDuck)
    Q_PROPERTY(qint32 MuteFlag READ MuteFlag WRITE SetMuteFlag)

public:
    /// `system` is a non-owning back-link: the root owns its classes.
    explicit AnnouncementClass(IMorv* system);

    GUI::ViewModelList OwnedObjects() override { return {}; }
    IMorv* ParentSystem() const { return m_parentSystem; }
    QString DisplayString() override;

    /// Allocates the lowest free class number on the first read while unset.
    qint32 ID();
    void SetID(qint32 value);
    std::optional<QString> Description() const { return m_description; }
    void SetDescription(const std::optional<QString>& value);
    qint32 Priority() const { return m_priority; }
    void SetPriority(qint32 value);
    qint32 ReadyTime() const { return m_readyTime; }
    void SetReadyTime(qint32 value);
    qint32 WarnTime() const { return m_warnTime; }
    void SetWarnTime(qint32 value);
    qint32 MaxTime() const { return m_maxTime; }
    void SetMaxTime(qint32 value);
    bool PartialAct() const { return m_partialAct; }
    void SetPartialAct(bool value);
    bool PreemptAll() const { return m_preemptAll; }
    void SetPreemptAll(bool value);
    bool RecoverZones() const { return m_recoverZones; }
    void SetRecoverZones(bool value);
    bool PartialCont() const { return m_partialCont; }
    void SetPartialCont(bool value);
    bool PreemptKill() const { return m_preemptKill; }
    void SetPreemptKill(bool value);
    bool EmergencyFlag() const { return m_emergencyFlag; }
    void SetEmergencyFlag(bool value);
    /// An emergency class without a colour of its own flashes white.
    QColor StrobeColor() const;
    /// Any colour but transparent is kept fully opaque.
    void SetStrobeColor(const QColor& value);
    bool HasStrobe() const;
    void SetHasStrobe(bool value);
    qint32 GainAdj() const { return m_gainAdj; }
    void SetGainAdj(qint32 value);
    bool RequirePTT() const { return m_requirePTT; }
    void SetRequirePTT(bool value);
    bool Duck() const { return m_duck; }
    void SetDuck(bool value);
    qint32 MuteFlag() const { return m_muteFlag; }
    void SetMuteFlag(qint32 value);

    /// Throws when the record's colour text is malformed; the fields before it keep their values.
    void ParseModel(const Model::AnnouncementClass& m);
    void ApplyToModel(Model::AnnouncementClass& m);

    void BeginEdit() override;
    void CancelEdit() override;
    void EndEdit() override;

    static GUI::DataAnnotations::ValidationResultPtr ValidateAnnouncementClass(AnnouncementClass& cls);

private:
    IMorv* m_parentSystem;
    qint32 m_id = 0;
    std::optional<QString> m_description;
    qint32 m_priority = 1;
    qint32 m_readyTime = 5;
    qint32 m_warnTime = 5;
    qint32 m_maxTime = 0;
    bool m_partialAct = false;
    bool m_preemptAll = false;
    bool m_recoverZones = false;
    bool m_partialCont = true;
    bool m_preemptKill = false;
    bool m_emergencyFlag = false;
    QColor m_strobeColor;
    qint32 m_gainAdj = 0;
    bool m_requirePTT = false;
    bool m_duck = true;
    qint32 m_muteFlag = 7;
    std::shared_ptr<AnnouncementClass> m_snapshot;
};

} // namespace ConfigurationObjects
