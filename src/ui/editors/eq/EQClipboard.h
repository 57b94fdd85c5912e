#pragma once
// What Copy in an EQ control keeps: the settings of one EQ as plain values, detached from the EQ
// and its owner (the copy outlives the zone it came from), and the EQ's kind. Paste writes them
// into an EQ of the same kind only: a sound-masking EQ (a level of -40 dB, fixed third-octave
// bands) and a parametric or line-out EQ do not fit each other.

#include "config/Forward.h"
#include "config/devices/eq/EQBand.h"

#include <QList>

#include <optional>

namespace Controls::Devices::EQ {

class EQClipboard {
public:
    using IEQObject = ConfigurationObjects::Devices::EQ::Interfaces::IEQObject;

    /// The kinds that paste into each other: parametric and line-out EQs are one kind.
    enum class Kind { Parametric, SoundMasking };

    /// One band's settings as its getters answer them; Paste writes type, bandwidth, centre,
    /// class, gain and slope (IEQBand::Merge's order) and leaves ID and IsEnabled.
    using Band = ConfigurationObjects::Devices::EQ::EQBand::Values;

    static Kind KindOf(IEQObject& eq);

    /// `eq`'s bypass, gain and bands as its getters answer them now.
    static EQClipboard Copy(IEQObject& eq);

    Kind EQKind() const { return m_kind; }
    bool Bypass() const { return m_bypass; }
    double Gain() const { return m_gain; }
    const QList<Band>& Bands() const { return m_bands; }

    /// Whether the copy may be pasted into `eq`: the same kind.
    bool Fits(IEQObject& eq) const { return KindOf(eq) == m_kind; }
    /// Writes bypass and gain, then each band at a position both have (type, bandwidth, centre,
    /// class, gain, slope), through `eq`'s setters; surplus bands on either side are left alone.
    /// Writes nothing and answers false when the copy does not fit.
    bool PasteInto(IEQObject& eq) const;

private:
    Kind m_kind = Kind::Parametric;
    bool m_bypass = false;
    double m_gain = 0;
    QList<Band> m_bands;
};

} // namespace Controls::Devices::EQ
