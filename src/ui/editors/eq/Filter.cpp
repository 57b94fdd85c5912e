/*
 * Stores each design value for the getters and writes it into all sections; the class must be set
 * before the centre frequency, because a section scales its W0 by the class it holds then.
 */
#include "ui/editors/eq/Filter.h"

namespace Controls::Devices::EQ {

void Filter::SetClass(FilterClass value)
{
    m_class = value;
    writeEach([value](FilterSectionConstants& c) { c.Class = value; });
}

void Filter::SetDBGain(double value)
{
    m_dbGain = value;
    writeEach([value](FilterSectionConstants& c) { c.DBGain = value; });
}

void Filter::SetCenterFrequency(double value)
{
    m_centerFrequency = value;
    writeEach([value](FilterSectionConstants& c) { c.SetCenterFreq(value); });
}

void Filter::SetFrequency(double value)
{
    m_frequency = value;
    writeEach([value](FilterSectionConstants& c) { c.SetFrequencyHz(value); });
}

} // namespace Controls::Devices::EQ
