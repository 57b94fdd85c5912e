#pragma once
// One bell of a tone template or of a single day: at `Time` the take or chime plays to the zone
// group. References are kept as IDs and resolved against the root on reading.

#include "config/schedules/interfaces/ITone.h"
#include "config/schedules/interfaces/IToneOwner.h"
#include "core/Forward.h"
#include "core/IModelParser.h"
#include "core/PropertyDeclaration.h"
#include "core/QivViewModelBase.h"
#include "core/types/ScheduleEnumerations.h"
#include "model/records/Tone.h"

#include <QDateTime>

#include <chrono>
#include <memory>
#include <optional>

namespace ConfigurationObjects::ToneSchedules {

class Tone : public GUI::QivViewModelBase,
             public Interfaces::ITone,
             public ConfigurationObjects::Interfaces::IModelParser<Model::ToneSchedules::Tone> {
    Q_OBJECT
    QIV_WRITABLE(qint32, ID)
    QIV_STORED(OVERRIDE, TRACKED, std::optional<QString>, Name)
    QIV_STORED(OVERRIDE, TRACKED, Model::TimeSpan, Time, TimeDisplayStringProperty)
    QIV_STORED(OVERRIDE, TRACKED, std::optional<qint32>, TakeID, TakeProperty, TakeStringProperty)
    QIV_STORED(OVERRIDE, TRACKED, std::optional<qint32>, ChimeID, ChimeProperty, ChimeStringProperty)
    QIV_STORED(OVERRIDE, TRACKED, std::optional<qint32>, ZoneGroupID, ZoneGroupProperty, ZoneGroupStringProperty)
    QIV_STORED(OVERRIDE, TRACKED, bool, IsEnabled)
    QIV_PROPERTY(Types::BellStatus, Status)
    /// 12-hour clock text without seconds: 00:05 reads "12:05 AM".
    QIV_COMPUTED(OVERRIDE, QString, TimeDisplayString)
    QIV_COMPUTED(OVERRIDE, QString, DisplayString)

public:
    /// `owner` is a non-owning back-link: the owner's list holds the tone.
    explicit Tone(Interfaces::IToneOwner* owner = nullptr);

    /// Asks the owner for the next free ID on the first read while unset.
    qint32 ID() override;
    void SetID(qint32 value);
    bool HasID() const { return m_id.has_value(); }

    Interfaces::IToneOwner* Owner() override { return m_owner; }
    void SetOwner(Interfaces::IToneOwner* value) override { m_owner = value; }
    IMorv* ParentSystem() { return m_owner ? m_owner->ParentSystem() : nullptr; }

    TakePtr Take() override;
    /// A take numbered 0 or below is refused: the previous choice is set again after a moment so
    /// that a picker bound to `Take` shows it.
    void SetTake(const TakePtr& value) override;
    TakePtr Chime() override;
    void SetChime(const TakePtr& value) override;
    ZoneGroupPtr ZoneGroup() override;
    void SetZoneGroup(const ZoneGroupPtr& value) override;
    std::optional<QString> TakeString() override;
    std::optional<QString> ChimeString() override;
    std::optional<QString> ZoneGroupString() override;

    static QString TwelveHourText(const Model::TimeSpan& time);

    /// For date-and-time pickers: the earliest date at the tone's time; setting keeps only the time.
    QDateTime DateAndTime() const;
    void SetDateAndTime(const QDateTime& value);

    /// "No Take or Chime selected" / "No Zone Group selected" for the grid's columns.
    std::optional<QString> DataError(const QString& propertyName);

    GUI::ViewModelList OwnedObjects() override { return {}; }

    void ParseModel(const Model::ToneSchedules::Tone& m) override;
    void ApplyToModel(Model::ToneSchedules::Tone& m) override;
    /// A copy for duplicating: same owner and values, a new ID on first read, `Scheduled`.
    std::shared_ptr<Tone> Clone();

    /// The largest ID among `tones` (0 when none is higher) plus 1; unnumbered tones get theirs on
    /// the way.
    static qint32 NextIdAmong(const QList<std::shared_ptr<Tone>>& tones);

    /// How long a refused take waits before the previous one is set again (500 ms).
    std::chrono::milliseconds TakeRestoreDelay() const { return m_takeRestoreDelay; }
    void SetTakeRestoreDelay(std::chrono::milliseconds value) { m_takeRestoreDelay = value; }

private:
    static const GUI::RecordBinding<Tone, Model::ToneSchedules::Tone> recordBinding;

    Interfaces::IToneOwner* m_owner;
    std::optional<qint32> m_id;
    std::chrono::milliseconds m_takeRestoreDelay{500};

public:
    QIV_PROPERTY_NAME(ChimeString)
    QIV_PROPERTY_NAME(TakeString)
    QIV_PROPERTY_NAME(ZoneGroupString)
};

} // namespace ConfigurationObjects::ToneSchedules
