#pragma once
// One entry of the button/LCD station's colour palette: the palette number a template stores and
// the colour the console shows for it.
//
// A value type. Two entries are the same entry when their numbers are equal, whatever their
// colours say: several numbers share a colour (black at 0, 16, 232 and 248 to 255), and a
// template only ever stores the number.

#include <QColor>
#include <QHashFunctions>
#include <QMetaType>
#include <QtGlobal>

namespace ConfigurationObjects::MicTemplates::StationM33 {

class MicM33ColorRecord {
public:
    /// Entry 0, black (the value a QVariant starts from).
    MicM33ColorRecord() = default;
    MicM33ColorRecord(qint32 qivColor, const QColor& realColor) : m_qivColor(qivColor), m_realColor(realColor) {}

    /// The palette number.
    qint32 QivColor() const { return m_qivColor; }
    /// The colour shown for it.
    QColor RealColor() const { return m_realColor; }
    /// Perceived brightness of the colour over channel values 0 to 255, the green, red and blue
    /// weights of the sRGB luminance.
    double Brightness() const;

    friend bool operator==(const MicM33ColorRecord& a, const MicM33ColorRecord& b)
    {
        return a.m_qivColor == b.m_qivColor;
    }

private:
    qint32 m_qivColor = 0;
    QColor m_realColor{0, 0, 0};
};

inline size_t qHash(const MicM33ColorRecord& record, size_t seed = 0) noexcept
{
    return ::qHash(record.QivColor(), seed);
}

} // namespace ConfigurationObjects::MicTemplates::StationM33
