#pragma once
// An object that carries named levels (a device, a zone): the levels by key, and the levels in the
// order its editor lists them.

#include "config/devices/interfaces/ILevel.h"
#include "model/records/OrderedMap.h"

#include <QList>
#include <QString>

#include <memory>

namespace ConfigurationObjects::Devices::Interfaces {

using LevelPtr = std::shared_ptr<ILevel>;
/// Level key to level, in the order the levels were added.
using LevelDictionary = Model::OrderedMap<QString, LevelPtr>;

class ILevelOwner {
public:
    virtual ~ILevelOwner() = default;
    virtual const LevelDictionary& LevelsDictionary() = 0;
    virtual QList<LevelPtr> Levels() = 0;
};

} // namespace ConfigurationObjects::Devices::Interfaces
