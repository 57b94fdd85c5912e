#pragma once
#include "model/records/RemoteMorvSystem.h"

#include <QList>
#include <QString>
#include <QtGlobal>
#include <optional>

namespace Model {

// The systems that this system stands by for.
struct SkerritConfig {
    std::optional<QList<RemoteMorvSystem>> RemoteSystems;

    template <class V> void Fields(V& v)
    {
        v("RemoteSystems", RemoteSystems);
    }
};

} // namespace Model
