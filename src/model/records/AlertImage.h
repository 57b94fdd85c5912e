#pragma once
#include <QList>
#include <QString>
#include <QtGlobal>
#include <optional>

namespace Model {

// One alert image; `ImageUri` is the image's file name.
struct AlertImage {
    std::optional<qint32> ID;
    std::optional<QString> ImageUri;
    std::optional<qint32> CategoryID;
    std::optional<QString> Description;

    template <class V> void Fields(V& v)
    {
        v("ID", ID);
        v("ImageUri", ImageUri);
        v("CategoryID", CategoryID);
        v("Description", Description);
    }
};

} // namespace Model
