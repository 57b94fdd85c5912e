#pragma once
// A named set of announcement attributes (priority, timing, how the announcement competes for
// zones, flasher colour) that the controller applies to every announcement started with it.

#include "config/interfaces/IAnnouncementClass.h"
#include "core/IMorv.h"
#include "core/IModelParser.h"
#include "core/QivViewModelBase.h"
#include "core/annotations/ValidationResult.h"
#include "model/records/AnnouncementClass.h"

#include <QColor>

#include <memory>
#include <optional>

namespace ConfigurationObjects {

class AnnouncementClass : public GUI::QivViewModelBase,
                          public Interfaces::IAnnouncementClass,
                          public Interfaces::IModelParser<Model::AnnouncementClass> {
    Q_OBJECT
    Q_PROPERTY(ConfigurationObjects::IMorv* ParentSystem READ ParentSystem)
    Q_PROPERTY(QString DisplayString READ DisplayString)
    Q_PROPERTY(qint32 ID READ ID WRITE SetID)
    Q_PROPERTY(std::optional<QString> Description READ Description WRITE SetDescription)
    Q_PROPERTY(std::optional<qint32> Priority READ Priority WRITE SetPriority)
    Q_PROPERTY(std::optional<qint32> ReadyTime READ ReadyTime WRITE SetReadyTime)
    Q_PROPERTY(std::optional<qint32> WarnTime READ WarnTime WRITE SetWarnTime)
    Q_PROPERTY(std::optional<qint32> MaxTime READ MaxTime WRITE SetMaxTime)
    Q_PROPERTY(std::optional<bool> PartialAct READ PartialAct WRITE SetPartialAct)
    Q_PROPERTY(std::optional<bool> PreemptAll READ PreemptAll WRITE SetPreemptAll)
    Q_PROPERTY(std::optional<bool> RecoverZones READ RecoverZones WRITE SetRecoverZones)
    Q_PROPERTY(std::optional<bool> PartialCont READ PartialCont WRITE SetPartialCont)
    Q_PROPERTY(std::optional<bool> PreemptKill READ PreemptKill WRITE SetPreemptKill)
    Q_PROPERTY(std::optional<bool> EmergencyFlag READ EmergencyFlag WRITE SetEmergencyFlag)
    Q_PROPERTY(QColor StrobeColor READ StrobeColor WRITE SetStrobeColor)
    Q_PROPERTY(bool HasStrobe READ HasStrobe WRITE SetHasStrobe)
    Q_PROPERTY(std::optional<qint32> GainAdj READ GainAdj WRITE SetGainAdj)
    Q_PROPERTY(std::optional<bool> RequirePTT READ RequirePTT WRITE SetRequirePTT)
    Q_PROPERTY(std::optional<bool> Duck READ Duck WRITE SetDuck)
    Q_PROPERTY(std::optional<qint32> MuteFlag READ MuteFlag WRITE SetMuteFlag)

public:
    /// `system` is a non-owning back-link: the root owns its classes.
    explicit AnnouncementClass(IMorv* system);

    GUI::ViewModelList OwnedObjects() override { return {}; }
    IMorv* ParentSystem() override { return m_parentSystem; }
    QString DisplayString() override;

    /// Allocates the lowest free class number on the first read while unset.
    qint32 ID() override;
    void SetID(qint32 value) override;
    std::optional<QString> Description() override { return m_description; }
    void SetDescription(const std::optional<QString>& value) override;
    std::optional<qint32> Priority() override { return m_priority; }
    void SetPriority(const std::optional<qint32>& value) override;
    std::optional<qint32> ReadyTime() override { return m_readyTime; }
    void SetReadyTime(const std::optional<qint32>& value) override;
    std::optional<qint32> WarnTime() override { return m_warnTime; }
    void SetWarnTime(const std::optional<qint32>& value) override;
    std::optional<qint32> MaxTime() override { return m_maxTime; }
    void SetMaxTime(const std::optional<qint32>& value) override;
    std::optional<bool> PartialAct() override { return m_partialAct; }
    void SetPartialAct(const std::optional<bool>& value) override;
    std::optional<bool> PreemptAll() override { return m_preemptAll; }
    void SetPreemptAll(const std::optional<bool>& value) override;
    std::optional<bool> RecoverZones() override { return m_recoverZones; }
    void SetRecoverZones(const std::optional<bool>& value) override;
    std::optional<bool> PartialCont() override { return m_partialCont; }
    void SetPartialCont(const std::optional<bool>& value) override;
    std::optional<bool> PreemptKill() override { return m_preemptKill; }
    void SetPreemptKill(const std::optional<bool>& value) override;
    std::optional<bool> EmergencyFlag() override { return m_emergencyFlag; }
    void SetEmergencyFlag(const std::optional<bool>& value) override;
    /// An emergency class without a colour of its own flashes white.
    QColor StrobeColor() override;
    /// Any colour but transparent is kept fully opaque.
    void SetStrobeColor(const QColor& value) override;
    bool HasStrobe() override;
    void SetHasStrobe(bool value) override;
    std::optional<qint32> GainAdj() override { return m_gainAdj; }
    void SetGainAdj(const std::optional<qint32>& value) override;
    std::optional<bool> RequirePTT() override { return m_requirePTT; }
    void SetRequirePTT(const std::optional<bool>& value) override;
    std::optional<bool> Duck() override { return m_duck; }
    void SetDuck(const std::optional<bool>& value) override;
    std::optional<qint32> MuteFlag() override { return m_muteFlag; }
    void SetMuteFlag(const std::optional<qint32>& value) override;

    /// Throws when the record's colour text is malformed; the fields before it keep their values.
    void ParseModel(const Model::AnnouncementClass& m) override;
    void ApplyToModel(Model::AnnouncementClass& m) override;

    void BeginEdit() override;
    void CancelEdit() override;
    void EndEdit() override;

    static GUI::DataAnnotations::ValidationResultPtr ValidateAnnouncementClass(AnnouncementClass& cls);

private:
    QString priorityText() const;

    IMorv* m_parentSystem;
    qint32 m_id = 0;
    std::optional<QString> m_description;
    std::optional<qint32> m_priority = 1;
    std::optional<qint32> m_readyTime = 5;
    std::optional<qint32> m_warnTime = 5;
    std::optional<qint32> m_maxTime = 0;
    std::optional<bool> m_partialAct = false;
    std::optional<bool> m_preemptAll = false;
    std::optional<bool> m_recoverZones = false;
    std::optional<bool> m_partialCont = true;
    std::optional<bool> m_preemptKill = false;
    std::optional<bool> m_emergencyFlag = false;
    QColor m_strobeColor;
    std::optional<qint32> m_gainAdj = 0;
    std::optional<bool> m_requirePTT = false;
    std::optional<bool> m_duck = true;
    std::optional<qint32> m_muteFlag = 7;
    std::shared_ptr<AnnouncementClass> m_snapshot;
};

} // namespace ConfigurationObjects
