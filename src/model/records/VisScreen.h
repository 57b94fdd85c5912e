/*
 * Holds a screen's place and size, its messages, the images for alert categories and the optional
 * IDs that link it to a sign, zone or display.
 */
#pragma once
#include "model/records/OrderedMap.h"
#include "model/records/VisScreenMessage.h"

#include <QList>
#include <QString>
#include <QtGlobal>
#include <optional>

namespace Model {

// One screen of a visual-sign device.
struct VisScreen {
    std::optional<OrderedMap<qint32, qint32>> AlertImageCategoryToImageID;
    // A category can be present without a URI, which differs from the category having no entry and
    // from the whole map being absent.
    std::optional<OrderedMap<qint32, std::optional<QString>>> AlertImageCategoryToImageUri;
    std::optional<QList<VisScreenMessage>> Messages;
    qint32 Height = 0;
    qint32 Width = 0;
    qint32 Left = 0;
    qint32 Top = 0;
    std::optional<qint32> SignID;
    std::optional<qint32> ZoneID;
    std::optional<qint32> DisplayID;

    template <class V> void Fields(V& v)
    {
        v("AlertImageCategoryToImageID", AlertImageCategoryToImageID);
        v("AlertImageCategoryToImageUri", AlertImageCategoryToImageUri);
        v("Messages", Messages);
        v("Height", Height);
        v("Width", Width);
        v("Left", Left);
        v("Top", Top);
        v("SignID", SignID);
        v("ZoneID", ZoneID);
        v("DisplayID", DisplayID);
    }
};

} // namespace Model
