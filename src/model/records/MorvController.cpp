#include "model/records/MorvController.h"

#include "model/records/Record.h"
#include "model/records/RecordHash.h"

namespace Model {

MORV_RECORD_MEMBERS_DEFAULTED(MorvController)

namespace {

struct ControllerFieldsEqual {
    const detail::FieldAddresses& other;
    qsizetype index = 0;
    bool equal = true;
    template <class T> void operator()(std::string_view, T& field)
    {
        const T& counterpart = *static_cast<const T*>(other.addresses[index++]);
        if (!equal)
            return;
        if constexpr (RecordHash::IsOptionalList<T>::value)
            equal = RecordHash::sameList(field, counterpart);
        else
            equal = field == counterpart;
    }
};

struct ControllerFieldsHash {
    RecordHash hash;
    template <class T> void operator()(std::string_view, T& field) { hash.add(field); }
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
    return visitor.hash.value();
}

} // namespace Model
