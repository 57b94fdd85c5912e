#pragma once
// The one question a page asks of the repository of known systems: which context is open for a
// system identifier. The repository implements it (online systems first, then offline ones); a
// page is given it by the frame that shows it.
//
// Called on the UI thread; the look-up may wait on the repository's own lock, so it is awaited.

#include "services/contexts/IMorvContext.h"

#include <QCoro/QCoroTask>
#include <QUuid>

#include <memory>

namespace Repositories {

class IMorvLookup {
public:
    virtual ~IMorvLookup() = default;
    /// The known system whose configuration root has the identifier `id`; null when none has.
    virtual QCoro::Task<std::shared_ptr<IMorvContext>> GetMorvAsync(QUuid id) = 0;
};

} // namespace Repositories
