#pragma once
#include <QString>
#include <QtGlobal>
#include <optional>

namespace Model::MicTemplates {

// One text of a button/LCD station's LCD text table.
struct MicM33TextTableEntry {
    qint32 ID = 0;
    std::optional<QString> Text;

    template <class V> void Fields(V& v)
    {
        v("ID", ID);
        v("Text", Text);
    }
};

} // namespace Model::MicTemplates
