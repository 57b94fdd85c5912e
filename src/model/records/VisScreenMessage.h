/*
 * Holds a screen message whose ID is a plain number starting at 0; every other setting is
 * optional, so an absent count, priority or hold time is not confused with a zero.
 */
#pragma once
#include <QList>
#include <QString>
#include <QtGlobal>
#include <optional>

namespace Model {

// One message of a visual-sign screen.
struct VisScreenMessage {
    std::optional<qint32> RefreshRate;
    std::optional<qint32> Priority;
    std::optional<QString> MessageUrl;
    std::optional<qint32> HoldTime;
    std::optional<qint32> Count;
    std::optional<QString> Format;
    qint32 ID = 0;

    template <class V> void Fields(V& v)
    {
        v("RefreshRate", RefreshRate);
        v("Priority", Priority);
        v("MessageUrl", MessageUrl);
        v("HoldTime", HoldTime);
        v("Count", Count);
        v("Format", Format);
        v("ID", ID);
    }
};

} // namespace Model
