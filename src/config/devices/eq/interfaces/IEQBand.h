#pragma once
// One filter band of an equaliser as the EQ editor, the curve renderer and the report see it.
// Values of types other than the band's stay stored; the getters show what the type has.

#include "core/IQivViewModelBase.h"
#include "core/PropertyDeclaration.h"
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
    QIV_INTERFACE_PROPERTY(Types::EQType, Type)
    /// The types the band may take, fetched from the owner once and kept.
    virtual QList<Types::EQType> Types() = 0;
    virtual bool HasCenterFrequency() = 0;
    QIV_INTERFACE_PROPERTY(std::optional<qint32>, CenterFrequency)
    virtual bool HasGain() = 0;
    QIV_INTERFACE_PROPERTY(std::optional<double>, Gain)
    virtual bool HasBandwidth() = 0;
    QIV_INTERFACE_PROPERTY(std::optional<double>, Bandwidth)
    virtual bool HasClass() = 0;
    QIV_INTERFACE_PROPERTY(std::optional<Types::EQClass>, Class)
    virtual QList<Types::EQClass> Classes() = 0;
    virtual bool HasSlope() = 0;
    QIV_INTERFACE_PROPERTY(std::optional<qint32>, Slope)
    virtual QList<qint32> Slopes() = 0;
    QIV_INTERFACE_PROPERTY(bool, IsSelected)
    QIV_INTERFACE_PROPERTY(bool, IsEnabled)
    /// Takes over type and values of `other` through the setters; ID and flags stay.
    virtual void Merge(IEQBand& other) = 0;
    /// Back to the type's defaults (and disabled, where the band may be).
    virtual void Reset() = 0;
    virtual QColor IdColor() = 0;
};

} // namespace ConfigurationObjects::Devices::EQ::Interfaces
