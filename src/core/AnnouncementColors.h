#pragma once
// The colours announcements are drawn in: one per announcement status (the background of the zone
// and input tiles an announcement occupies) and a wheel of ten that tells announcements apart by
// their number (borders). A table, looked up by the status number as the live feed carries it, so
// that the model layer needs no feed types; GetColor also takes any record with a Status.
//
// Statuses without a row (RequestRemote to RoutingDanteChime, and numbers of no member) are drawn
// dark grey. The finished statuses take the console's object colour, "QIVObjectColor".

#include <QColor>

#include <array>

namespace sets {

class AnnouncementColors {
public:
    AnnouncementColors() = delete;

    struct Row {
        /// The announcement status's number (`AnnouncementStatus`).
        quint8 Status;
        const char* Field;
        QRgb Argb;
    };

    /// The console's colour of objects that are done ("QIVObjectColor").
    static constexpr QRgb QIVObjectColor = 0xFFB8C2CC;
    /// The colour of a status without a row: the named colour DarkGray.
    static constexpr QRgb DarkGray = 0xFFA9A9A9;

    static constexpr std::array<Row, 11> Table{{
        {0, "Active", 0xFFAE7FB8},
        {1, "Busy", 0xFFDD2235},
        {9, "TTSWaiting", 0xFFDD2235},
        {2, "Ready", 0xFF72BF44},
        {4, "Inactive", 0xFFC2E6E8},
        {7, "ActiveChime", 0xFFC2E6E8},
        {8, "ReadyChime", 0xFFC2E6E8},
        {6, "Killed", 0xFF21A8D5},
        {3, "Dying", QIVObjectColor},
        {5, "Finished", QIVObjectColor},
        {255, "Gone", QIVObjectColor},
    }};

    static constexpr std::array<QRgb, 10> Wheel{0xFF754C29, 0xFFC4B430, 0xFF1C75BC, 0xFF81D1E1, 0xFF66BC46,
                                                0xFF357D3C, 0xFF7F3F98, 0xFFE07D9A, 0xFFF7941E, 0xFFE41E26};

    /// The colour of an announcement status.
    static QColor GetColor(quint8 status);
    /// The colour of a record's `Status` (an announcement message).
    template <class Message>
    static QColor GetColor(const Message& message)
    {
        return GetColor(static_cast<quint8>(message.Status));
    }
    /// The wheel's colour for an announcement number; a negative number counts back from the end.
    static QColor ColorWheel(int index);
};

} // namespace sets
