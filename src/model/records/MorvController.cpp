#include "model/records/MorvController.h"

#include "model/records/Record.h"
#include "model/records/RecordHash.h"

namespace Model {
namespace {

template <class T> struct IsOptionalList : std::false_type {};
template <class T> struct IsOptionalList<std::optional<QList<T>>> : std::true_type {};

struct ControllerFieldsEqual {
    const detail::FieldAddresses& other;
    qsizetype index = 0;
    bool equal = true;
    template <class T> void operator()(std::string_view, T& field)
    {
        const T& counterpart = *static_cast<const T*>(other.addresses[index++]);
        if (!equal)
            return;
        if constexpr (IsOptionalList<T>::value)
            equal = RecordHash::sameList(field, counterpart);
        else
            equal = field == counterpart;
    }
};

struct ControllerFieldsHash {
    std::optional<RecordHash> hash;
    template <class T> void operator()(std::string_view, T& field)
    {
        if (hash)
            hash->add(field);
        else
            hash.emplace(field);
    }
};

} // namespace

bool operator==(const MorvController& a, const MorvController& b)
{
    if (&a == &b)
        return true;
    detail::FieldAddresses addressesOfB;
    visitFields(b, addressesOfB);
    ControllerFieldsEqual visitor{addressesOfB};
    visitFields(a, visitor);
    return visitor.equal;
}

qint32 MorvController::GetHashCode() const
{
    ControllerFieldsHash visitor;
    visitFields(*this, visitor);
    return visitor.hash->value();
}

} // namespace Model
