#pragma once
// The instance key of an activation: the text that names the console process that must handle it.
//
//   launch, file                 -> "primary" (the start page's instance)
//   "wqr:" + a controller address -> the canonical text of the GUID stored on that controller (a
//                                    new random one when its record has none), so two addresses
//                                    of one controller meet in one instance
//   "wqr:" + a system GUID       -> its canonical text, whatever its notation
//   anything else, any failure   -> "primary"
//
// The GUID of a controller comes from `fetch`, given the address's canonical text; it fails (the
// controller did not answer, the answer is no record) by throwing, and gives none for a record
// without one. Text that is neither an address nor a GUID goes to the primary instance, whose
// start page tells the operator; it is never taken for a key or a controller address.

#include "app/entry/Activation.h"
#include "app/entry/UriTarget.h"

#include <QCoro/QCoroTask>
#include <QString>
#include <QUuid>

#include <functional>
#include <optional>

namespace Shell {

class InstanceKey {
public:
    InstanceKey() = delete;

    static constexpr const char* Primary = "primary";

    /// The stored GUID of the controller at an address (UriTarget::AddressText).
    using UidFetch = std::function<QCoro::Task<std::optional<QUuid>>(QString address)>;

    static QCoro::Task<QString> SelectAsync(Activation activation, UidFetch fetch);
};

} // namespace Shell
