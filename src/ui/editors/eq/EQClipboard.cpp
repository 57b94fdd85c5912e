/*
 * Takes an EQ's settings as plain values and writes them into another EQ through its setters. The
 * kind comes from a single interface cast, and both the copy and the check before a paste go
 * through it, so the two cannot disagree.
 */
#include "ui/editors/eq/EQClipboard.h"

#include "config/devices/eq/interfaces/IEQBand.h"
#include "config/devices/eq/interfaces/IEQObject.h"
#include "config/devices/eq/interfaces/ISoundMaskEQObject.h"

namespace Controls::Devices::EQ {

using ConfigurationObjects::Devices::EQ::Interfaces::ISoundMaskEQObject;

EQClipboard::Kind EQClipboard::KindOf(IEQObject& eq)
{
    return dynamic_cast<ISoundMaskEQObject*>(&eq) ? Kind::SoundMasking : Kind::Parametric;
}

EQClipboard EQClipboard::Copy(IEQObject& eq)
{
    EQClipboard copy;
    copy.m_kind = KindOf(eq);
    copy.m_bypass = eq.Bypass();
    copy.m_gain = eq.Gain();
    for (const auto& band : eq.Bands())
        copy.m_bands.append({band->ID(), band->Type(), band->Bandwidth(), band->CenterFrequency(), band->Class(), band->Gain(),
                             band->Slope(), band->IsEnabled()});
    return copy;
}

bool EQClipboard::PasteInto(IEQObject& eq) const
{
    if (!Fits(eq))
        return false;
    eq.SetBypass(m_bypass);
    eq.SetGain(m_gain);
    const auto& bands = eq.Bands();
    // Bands are matched by position, not by ID: five copied bands pasted into an EQ of three write
    // the first three, and three pasted into five leave the last two as they were.
    const qsizetype common = std::min(bands.size(), m_bands.size());
    for (qsizetype i = 0; i < common; ++i) {
        const Band& from = m_bands.at(i);
        auto& to = *bands.at(i);
        to.SetType(from.Type);
        to.SetBandwidth(from.Bandwidth);
        to.SetCenterFrequency(from.CenterFrequency);
        to.SetClass(from.Class);
        to.SetGain(from.Gain);
        to.SetSlope(from.Slope);
    }
    return true;
}

} // namespace Controls::Devices::EQ
