#pragma once
// One filter band of a parametric equaliser. Which values the band shows, their defaults, the
// slopes and families it may take and its gain limits follow its type and the EQ's device; a
// value the type does not have stays stored, so switching the type back shows it again.

#include "config/devices/eq/EQRules.h"
#include "config/devices/eq/interfaces/IEQBand.h"
#include "core/Forward.h"
#include "core/IModelParser.h"
#include "core/PropertyDeclaration.h"
#include "core/QivViewModelBase.h"
#include "model/records/EQBand.h"

#include <QColor>
#include <QList>
#include <QString>

#include <memory>
#include <optional>

namespace ConfigurationObjects::Devices::EQ {

class EQBand : public GUI::QivViewModelBase,
               public virtual Interfaces::IEQBand,
               public ConfigurationObjects::Interfaces::IModelParser<Model::EQBand> {
    Q_OBJECT
    QIV_COMPUTED_AS(OVERRIDE, qint32, ID, m_id)
    // Declared in the order a cancelled edit writes them back.
    /// The first allowed type equal to the stored one, else Peaking (even when not allowed); the
    /// answer is stored without a notification. The setter does not check the value against
    /// Types(); the next read does.
    QIV_SHOWN(OVERRIDE, TRACKED, Types::EQType, Type, ClassProperty, GainProperty, SlopeProperty,
              BandwidthProperty,
              CenterFrequencyProperty, HasClassProperty, HasGainProperty,
              HasSlopeProperty, HasBandwidthProperty, HasCenterFrequencyProperty,
              CanEditCenterFrequencyProperty, CanEditClassProperty, CanEditSlopeProperty,
              IdColorProperty, GainStringProperty, CenterFrequencyStringProperty,
              BandwidthStringProperty)
    /// A stored 0 reads (and is stored as) 0.00125.
    QIV_SHOWN(OVERRIDE, TRACKED, std::optional<double>, Bandwidth, BandwidthStringProperty)
    QIV_SHOWN(OVERRIDE, TRACKED, std::optional<qint32>, CenterFrequency, CenterFrequencyStringProperty)
    QIV_SHOWN(OVERRIDE, TRACKED, std::optional<Types::EQClass>, Class)
    QIV_WRITABLE(std::optional<double>, Gain)
    QIV_SHOWN(OVERRIDE, TRACKED, std::optional<qint32>, Slope)
    QIV_STORED(OVERRIDE, TRACKED, bool, IsEnabled, IdColorProperty)
    // Editor state and text forms: not settings of the band, so copies and snapshots leave them.
    QIV_COMPUTED_AS(OVERRIDE, bool, IsSelected, m_isSelected)
    // Text forms in the current locale. An empty, blank or unparsable text sets the value to none
    // (so the type's default shows again).
    QIV_COMPUTED(NONCONST, QString, CenterFrequencyString)
    QIV_COMPUTED(NONCONST, QString, GainString)
    QIV_COMPUTED(NONCONST, QString, BandwidthString)
    QIV_COMPUTED(OVERRIDE, bool, HasCenterFrequency)
    QIV_COMPUTED(OVERRIDE, bool, HasGain)
    QIV_COMPUTED(OVERRIDE, bool, HasBandwidth)
    QIV_COMPUTED(OVERRIDE, bool, HasClass)
    QIV_COMPUTED(OVERRIDE, bool, HasSlope)
    QIV_COMPUTED(NONCONST, bool, CanEditCenterFrequency)
    QIV_COMPUTED(NONCONST, bool, CanEditClass)
    QIV_COMPUTED(NONCONST, bool, CanEditSlope)
    /// Transparent for a disabled band.
    QIV_COMPUTED(OVERRIDE, QColor, IdColor)
    QIV_COMPUTED(OVERRIDE, QString, DisplayString)

public:
    /// `owner` is non-owning: the EQ holds its bands. The ID and type are stored without a
    /// notification; a band without an owner reads Disabled.
    explicit EQBand(Interfaces::IEQObject* owner, qint32 id = 0, Types::EQType type = Types::EQType::Disabled);
    ~EQBand() override;

    Interfaces::IEQObject* Owner() override { return m_owner; }

    QList<Types::EQType> Types() override;

    std::optional<double> Gain() override;
    /// Held within MinGain … MaxGain after storing.
    void SetGain(const std::optional<double>& value) override;
    QList<Types::EQClass> Classes() override;
    QList<qint32> Slopes() override;

    std::optional<qint32> MinGain();
    std::optional<qint32> MaxGain();

    /// Selecting a band deselects the EQ's other bands; never marks anything changed.
    void SetIsSelected(bool value) override;

    void SetCenterFrequencyString(const QString& value);
    void SetGainString(const QString& value);
    void SetBandwidthString(const QString& value);

    void Merge(Interfaces::IEQBand& other) override;
    void MergeFrom(Interfaces::IEQBand& other) { Merge(other); }
    using GUI::QivViewModelBase::MergeFrom;
    void Reset() override;

    GUI::ViewModelList OwnedObjects() override { return {}; }

    /// A band of the same owner, ID and type, with no values.
    virtual std::shared_ptr<EQBand> CreateObject();
    virtual std::shared_ptr<EQBand> Clone();

    void ParseModel(const Model::EQBand& record) override;
    void ApplyToModel(Model::EQBand& record) override;

    /// What an edit of the EQ keeps of the band: its stored values, as they are.
    struct Values {
        qint32 ID = 0;
        Types::EQType Type = Types::EQType::Disabled;
        std::optional<double> Bandwidth;
        std::optional<qint32> CenterFrequency;
        std::optional<Types::EQClass> Class;
        std::optional<double> Gain;
        std::optional<qint32> Slope;
        bool IsEnabled = true;
        bool operator==(const Values&) const = default;
    };
    virtual Values StoredValues() const;
    /// Writes `values` back through the setters, in the order a cancelled edit does.
    void RestoreValues(const Values& values);
    /// Hands the band to another EQ (a copy's), without a notification.
    void SetOwner(Interfaces::IEQObject* owner) { m_owner = owner; }

protected:
    /// The EQ's device group.
    EQRules::Group deviceGroup();
    bool onCardFrame() { return deviceGroup() == EQRules::Group::CardFrame; }
    Types::EQType storedType() const { return m_Type; }

private:
    static const GUI::RecordBinding<EQBand, Model::EQBand> recordBinding;
    void parseId(const Model::EQBand& record) { m_id = record.ID; }
    void applyId(Model::EQBand& record) { record.ID = m_id; }
    /// A shown value: the stored one, a missing one filled (silently) with `fallback`.
    template <class T>
    std::optional<T> shown(std::optional<T>& field, T fallback);

    Interfaces::IEQObject* m_owner;
    bool m_isSelected = false;
    std::optional<QList<Types::EQType>> m_types;
    std::optional<double> m_gain;
    qint32 m_id = 0;
};

} // namespace ConfigurationObjects::Devices::EQ
