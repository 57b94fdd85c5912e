#pragma once
// A parametric equaliser of one audio channel: the output or line-out EQ of an audio zone, or the
// input EQ of an audio source. Its bands follow the owner's band count on every read; what a band
// may be comes from the owner and the owner's device.

#include "config/devices/eq/EQBand.h"
#include "config/devices/eq/interfaces/IEQObject.h"
#include "core/Forward.h"
#include "core/IModelParser.h"
#include "core/PropertyDeclaration.h"
#include "core/QivViewModelBase.h"
#include "model/records/EQ.h"

#include <memory>
#include <optional>

namespace ConfigurationObjects::Devices::EQ {

class EQObject : public GUI::QivViewModelBase,
                 public virtual Interfaces::IEQObject,
                 public ConfigurationObjects::Interfaces::IModelParser<Model::EQ> {
    Q_OBJECT
    QIV_STORED(OVERRIDE, TRACKED, bool, Bypass)
    Q_PROPERTY(double Gain READ Gain WRITE SetGain)
    QIV_STORED(OVERRIDE, QUIET, std::optional<QString>, Tag)
    QIV_COMPUTED(OVERRIDE, QString, GainString)
    /// False on zone processors.
    QIV_COMPUTED(OVERRIDE, bool, HasGain)
    /// False without a device, on network amplifiers and on zone processors.
    QIV_COMPUTED(OVERRIDE, bool, CanBypass)
    QIV_COMPUTED(OVERRIDE, QString, DisplayString)

public:
    /// `owner` is non-owning (the owner holds its EQ); throws an argument error naming "owner"
    /// when it is missing.
    explicit EQObject(Interfaces::IEQOwner* owner);
    ~EQObject() override;

    Devices::Interfaces::IDevice* EQDevice() override;
    const BandList& Bands() override;
    double Gain() override;
    /// A change below 0.05 dB is no change.
    void SetGain(double value) override;
    Interfaces::IEQOwner* EqOwner() override { return m_eqOwner; }
    Devices::Interfaces::IAudioZone* ZoneOwner() override;
    /// A plain value: no notification.
    void Merge(Interfaces::IEQObject& other) override;
    /// An empty, blank or unparsable text leaves the gain as it is.
    void SetGainString(const QString& value) override;

    GUI::ViewModelList OwnedObjects() override;
    /// The bands' values, beside the properties.
    const QList<GUI::EditedPart>& EditedParts() const override;

    /// A new EQ of the same owner.
    virtual std::shared_ptr<EQObject> CreateObject();
    /// A copy with copies of the bands.
    virtual std::shared_ptr<EQObject> Clone();

    /// Record bands are matched to bands by ID; unmatched ones are ignored, and a band no record
    /// band names keeps its values.
    void ParseModel(const Model::EQ& record) override;
    void ApplyToModel(Model::EQ& record) override;

protected:
    GUI::ObservableList<BandPtr>& bandStore() { return m_bands; }
    /// The band list as it stands, without bringing it to the owner's band count.
    const BandList& bandView() const { return m_bandView; }
    /// Parses each record band into the first band of the same ID; an absent list changes nothing.
    void parseBandRecords(const std::optional<QList<Model::EQBand>>& records);
    QList<Model::EQBand> bandRecords();
    /// The stored level, as it is.
    double storedGain() const { return m_gain; }
    std::shared_ptr<EQBand> bandAt(qsizetype index) const;
    /// Fills a copy's band list with copies of this EQ's bands.
    void copyBandsTo(EQObject& copy);

private:
    static const GUI::RecordBinding<EQObject, Model::EQ> recordBinding;
    void parseBands(const Model::EQ& record) { parseBandRecords(record.Bands); }
    void applyBands(Model::EQ& record) { record.Bands = bandRecords(); }
    void applyDevice(Model::EQ& record);
    void applyZone(Model::EQ& record);
    QList<EQBand::Values> bandValues();
    void restoreBandValues(const QList<EQBand::Values>& values);

    GUI::ObservableList<BandPtr> m_bands;
    BandList m_bandView{m_bands};
    double m_gain = 0;
    Interfaces::IEQOwner* m_eqOwner;

public:
    QIV_PROPERTY_NAME(ZoneID)
};

} // namespace ConfigurationObjects::Devices::EQ
