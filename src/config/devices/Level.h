#pragma once
// A named adjustable level of a device input, a zone or an audio source: an integer within a fixed
// range, with a boost and an enable flag. The stored value may lie outside the range (a record can
// carry anything); every read brings it back into the range.

#include "config/devices/interfaces/ILevel.h"
#include "core/IModelParser.h"
#include "core/QivViewModelBase.h"
#include "model/records/Level.h"

#include <QList>
#include <QString>

#include <memory>

namespace GUI {
template <class Object, class Record>
class RecordBinding;
}

namespace ConfigurationObjects::Devices {

class Level : public GUI::QivViewModelBase,
              public Interfaces::ILevel,
              public ConfigurationObjects::Interfaces::IModelParser<Model::Level> {
    Q_OBJECT
    Q_PROPERTY(qint32 Minimum READ Minimum)
    Q_PROPERTY(qint32 Maximum READ Maximum)
    Q_PROPERTY(qint32 CurrentValue READ CurrentValue WRITE SetCurrentValue)
    Q_PROPERTY(QList<qint32> AvailableBoosts READ AvailableBoosts WRITE SetAvailableBoosts)
    Q_PROPERTY(qint32 CurrentBoost READ CurrentBoost WRITE SetCurrentBoost)
    Q_PROPERTY(QString Name READ Name)
    Q_PROPERTY(bool IsEnabled READ IsEnabled WRITE SetIsEnabled)
    Q_PROPERTY(QString DisplayString READ DisplayString)

public:
    /// `owner` is non-owning: the owner holds its levels. Throws ArgumentError for "maximum" when
    /// `maximum` is less than `minimum`.
    Level(GUI::IQivViewModelBase* owner, QString name, qint32 minimum, qint32 maximum);

    qint32 Minimum() const override { return m_minimum; }
    qint32 Maximum() const override { return m_maximum; }
    /// The stored value clamped into the range; the clamped value is kept, without a notification.
    qint32 CurrentValue() override;
    /// Stores the value as given. An audio source that owns the level hears first, since its
    /// phantom-power switch follows the level.
    void SetCurrentValue(qint32 value) override;
    GUI::IQivViewModelBase* Owner() const override { return m_owner; }
    /// Plain value: nothing in the system fills it.
    QList<qint32> AvailableBoosts() const override { return m_availableBoosts; }
    void SetAvailableBoosts(const QList<qint32>& value) override { m_availableBoosts = value; }
    qint32 CurrentBoost() const override { return m_currentBoost; }
    void SetCurrentBoost(qint32 value) override;
    QString Name() const override { return m_name; }
    bool IsEnabled() const override { return m_isEnabled; }
    void SetIsEnabled(bool value) override;

    QString DisplayString() override { return m_name; }
    GUI::ViewModelList OwnedObjects() override { return {}; }

    /// The record's value is cut toward zero; a value no 32-bit number holds (NaN, infinite, huge)
    /// ends up at the nearer end of the range.
    void ParseModel(const Model::Level& record) override;
    void ApplyToModel(Model::Level& record) override;

    std::shared_ptr<Level> Clone();

    /// Range, clamped value, boost, name and enable flag are equal.
    bool Equals(Level& other);
    /// Agrees with Equals.
    qint32 GetHashCode();

    /// A record value as the level stores it: truncated toward zero, saturated to 32 bits, NaN as
    /// the lowest value (so that it reads as the minimum).
    static qint32 FromRecordValue(double value);

private:
    static const GUI::RecordBinding<Level, Model::Level> recordBinding;

    GUI::IQivViewModelBase* m_owner;
    QString m_name;
    qint32 m_minimum;
    qint32 m_maximum;
    qint32 m_currentValue = 0;
    qint32 m_currentBoost = 0;
    QList<qint32> m_availableBoosts;
    bool m_isEnabled = true;
};

} // namespace ConfigurationObjects::Devices
