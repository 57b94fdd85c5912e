#pragma once
// One filter band of an equaliser as the EQ editor, the curve renderer and the report see it.
// Values of types other than the band's stay stored; the getters show what the type has.

#include "core/IQivViewModelBase.h"
#include "core/types/AudioEnumerations.h"

#include <QColor>
#include <QList>

#include <optional>

namespace ConfigurationObjects::Devices::EQ::Interfaces {

class IEQObject;

class IEQBand : public virtual GUI::IQivViewModelBase {
public:
    /// The EQ the band belongs to; non-owning.
    virtual IEQObject* Owner() = 0;
    virtual qint32 ID() = 0;
    virtual Types::EQType Type() = 0;
    virtual void SetType(Types::EQType value) = 0;
    /// The types the band may take, fetched from the owner once and kept.
    virtual QList<Types::EQType> Types() = 0;
    virtual bool HasCenterFrequency() = 0;
    virtual std::optional<qint32> CenterFrequency() = 0;
    virtual void SetCenterFrequency(const std::optional<qint32>& value) = 0;
    virtual bool HasGain() = 0;
    virtual std::optional<double> Gain() = 0;
    virtual void SetGain(const std::optional<double>& value) = 0;
    virtual bool HasBandwidth() = 0;
    virtual std::optional<double> Bandwidth() = 0;
    virtual void SetBandwidth(const std::optional<double>& value) = 0;
    virtual bool HasClass() = 0;
    virtual std::optional<Types::EQClass> Class() = 0;
    virtual void SetClass(const std::optional<Types::EQClass>& value) = 0;
    virtual QList<Types::EQClass> Classes() = 0;
    virtual bool HasSlope() = 0;
    virtual std::optional<qint32> Slope() = 0;
    virtual void SetSlope(const std::optional<qint32>& value) = 0;
    virtual QList<qint32> Slopes() = 0;
    virtual bool IsSelected() = 0;
    virtual void SetIsSelected(bool value) = 0;
    virtual bool IsEnabled() = 0;
    virtual void SetIsEnabled(bool value) = 0;
    /// Takes over type and values of `other` through the setters; ID and flags stay.
    virtual void Merge(IEQBand& other) = 0;
    /// Back to the type's defaults (and disabled, where the band may be).
    virtual void Reset() = 0;
    virtual QColor IdColor() = 0;
};

} // namespace ConfigurationObjects::Devices::EQ::Interfaces
