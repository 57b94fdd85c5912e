#pragma once
// A prompt of a root's telephone-prompt library, found by the take ID a setting keeps or by the
// file name a record carries; the first one when several match.
//   if (auto take = TelephonePromptLibrary::WithFileName(root, record.Greeting)) ...

#include <QString>

#include <memory>
#include <optional>

namespace ConfigurationObjects {

class IMorv;
namespace Interfaces {
class IMorvTake;
}

namespace Telephone {

class TelephonePromptLibrary {
public:
    using TakePtr = std::shared_ptr<Interfaces::IMorvTake>;

    /// None without a root or an ID.
    static TakePtr WithID(IMorv* root, std::optional<qint32> id);
    /// None without a root or a name.
    static TakePtr WithFileName(IMorv* root, const std::optional<QString>& fileName);
};

} // namespace Telephone
} // namespace ConfigurationObjects
