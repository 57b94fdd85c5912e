#pragma once
#include <QList>
#include <QString>
#include <QtGlobal>
#include <optional>

namespace Model::Devices {

// One playlist offered by a visual-alert display speaker.
struct GlimsyPlaylist {
    qint32 Id = 0;
    std::optional<QString> Description;
    bool HasText = false;
    bool HasDirection = false;

    template <class V> void Fields(V& v)
    {
        v("Id", Id);
        v("Description", Description);
        v("HasText", HasText);
        v("HasDirection", HasDirection);
    }
};

} // namespace Model::Devices
