#pragma once
#include <QString>
#include <QtGlobal>
#include <optional>

namespace Model::MicTemplates {

// One choice of a button/LCD station's scroll box.
struct MicM33ScrollItem {
    std::optional<QString> Text;
    std::optional<qint32> ItemActionID;
    std::optional<qint32> EntryCode;

    template <class V> void Fields(V& v)
    {
        v("Text", Text);
        v("ItemActionID", ItemActionID);
        v("EntryCode", EntryCode);
    }
};

} // namespace Model::MicTemplates
