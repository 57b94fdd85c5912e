/*
 * Keeps a stored colour in one normal form, since both reading and writing pass through the same
 * helper.
 */
#include "config/stations/touch/ChosenColor.h"

#include "config/tools/colours/ColorSerializer.h"

namespace ConfigurationObjects::MicTemplates::Touch {

namespace {

QColor kept(const QColor& value)
{
    return value.alpha() == 0 ? Tools::ColorSerializer::Transparent() : value;
}

} // namespace

QColor ChosenColor::Read()
{
    m_chosen = kept(m_chosen.value_or(m_default));
    return *m_chosen;
}

bool ChosenColor::Write(const QColor& value)
{
    // While nothing is stored, even a value equal to the default is stored and reported as a
    // change.
    if (m_chosen && m_chosen->rgba() == value.rgba())
        return false;
    m_chosen = kept(value);
    return true;
}

} // namespace ConfigurationObjects::MicTemplates::Touch
