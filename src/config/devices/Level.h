#pragma once
// A named adjustable level of a device input, a zone or an audio source: an integer within a fixed
// range, with a boost and an enable flag. The stored value may lie outside the range (a record can
// carry anything); every read brings it back into the range.

#include "config/devices/interfaces/ILevel.h"
#include "core/CachedCast.h"
#include "core/Forward.h"
#include "core/IModelParser.h"
#include "core/PropertyDeclaration.h"
#include "core/QivViewModelBase.h"
#include "model/records/Level.h"

#include <QList>
#include <QString>

#include <memory>

namespace ConfigurationObjects::Devices {

namespace Interfaces {
class IAudioSource;
}

class Level : public GUI::QivViewModelBase,
              public Interfaces::ILevel,
              public ConfigurationObjects::Interfaces::IModelParser<Model::Level> {
    Q_OBJECT
    QIV_COMPUTED_AS(CONST_OVERRIDE, qint32, Minimum, m_minimum)
    QIV_COMPUTED_AS(CONST_OVERRIDE, qint32, Maximum, m_maximum)
    QIV_WRITABLE(qint32, CurrentValue)
    QIV_STORED(CONST_OVERRIDE, QUIET, QList<qint32>, AvailableBoosts)
    QIV_STORED(CONST_OVERRIDE, TRACKED, qint32, CurrentBoost)
    QIV_COMPUTED_AS(CONST_OVERRIDE, QString, Name, m_name)
    QIV_STORED(CONST_OVERRIDE, TRACKED, bool, IsEnabled)
    QIV_COMPUTED_AS(OVERRIDE, QString, DisplayString, m_name)

public:
    /// `owner` is non-owning: the owner holds its levels. Throws ArgumentError for "maximum" when
    /// `maximum` is less than `minimum`.
    Level(GUI::IQivViewModelBase* owner, QString name, qint32 minimum, qint32 maximum);

    /// The stored value clamped into the range; the clamped value is kept, without a notification.
    qint32 CurrentValue() override;
    /// Stores the value as given. An audio source that owns the level hears first, since its
    /// phantom-power switch follows the level.
    void SetCurrentValue(qint32 value) override;
    GUI::IQivViewModelBase* Owner() const override { return m_owner; }
    /// Plain value: nothing in the system fills it.

    GUI::ViewModelList OwnedObjects() override { return {}; }

    /// The record's value is cut toward zero; a value no 32-bit number holds (NaN, infinite, huge)
    /// ends up at the nearer end of the range.
    void ParseModel(const Model::Level& record) override;
    void ApplyToModel(Model::Level& record) override;

    std::shared_ptr<Level> Clone();

    /// Range, clamped value, boost, name and enable flag are equal. (The base's identity test stays
    /// for callers that hold only the base.)
    using GUI::QivViewModelBase::Equals;
    bool Equals(Level& other);
    /// Agrees with Equals.
    qint32 GetHashCode();

    /// A record value as the level stores it: truncated toward zero, saturated to 32 bits, NaN as
    /// the lowest value (so that it reads as the minimum).
    static qint32 FromRecordValue(double value);

private:
    static const GUI::RecordBinding<Level, Model::Level> recordBinding;

    GUI::IQivViewModelBase* m_owner;
    GUI::CachedCast<Interfaces::IAudioSource> m_ownerSource;
    QString m_name;
    qint32 m_minimum;
    qint32 m_maximum;
    qint32 m_currentValue = 0;
};

} // namespace ConfigurationObjects::Devices
