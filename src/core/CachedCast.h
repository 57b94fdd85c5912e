#pragma once
// A dynamic_cast remembered for the object it was made from. A cast across the interfaces of the
// configuration's classes searches the whole hierarchy of the object's class, comparing type
// names on the way (a few thousand instructions), and a zone, a level or an action asks for its
// owner as another interface at nearly every read and write: a load of a large site spent half
// its time in such casts.
//
//   mutable GUI::CachedCast<Interfaces::IDevice> m_ownerDevice;
//   Interfaces::IDevice* ownerDevice() const { return m_ownerDevice(m_owner); }
//
// Asked again for the same object of the same dynamic type, it answers without casting. The
// dynamic type is read each time, so an object under construction or being destroyed, whose
// dynamic type is then one of its bases, is cast afresh, as a plain dynamic_cast would be.
//
// Not shared between threads, like the objects that hold one.
//
// TypeCast is the same cast remembered for the object's dynamic type instead, for a cast made
// once per object of a large list (each zone as the record writer of its record, each band as
// its class): the answer of a cast depends only on the dynamic type of the object and on which
// of its subobjects the pointer names (its distance from the whole object), so it is kept as the
// distance from the pointer to the answer, per thread and per pair of types, for the last few
// dynamic types asked about. Only for a whole object, not one under construction or being
// destroyed: the layout of a class's virtual bases inside one of its kinds being built is not
// that of an object of the class itself.
//
//   auto* parser = GUI::TypeCast<Interfaces::IModelParser<Model::Zone>>(zone.get());
//   auto object = GUI::TypePointerCast<GUI::QivViewModelBase>(level);
#include <array>
#include <cstddef>
#include <memory>
#include <type_traits>
#include <typeinfo>

namespace GUI {

namespace CastDetail {

/// The last few answers of one pair of types, by dynamic type and subobject.
struct TypeAnswers {
    struct Answer {
        const std::type_info* Type = nullptr;
        std::ptrdiff_t FromTop = 0;
        /// From the pointer cast to its answer; meaningless when there is none.
        std::ptrdiff_t Shift = 0;
        bool Found = false;
    };
    std::array<Answer, 8> Answers{};
    std::size_t Next = 0;
};

} // namespace CastDetail

template <class To, class From>
To* TypeCast(From* from)
{
    static_assert(std::is_polymorphic_v<From>);
    using Byte = std::conditional_t<std::is_const_v<From>, const char, char>;
    if (!from)
        return nullptr;
    const std::type_info* type = &typeid(*from);
    const auto* bytes = reinterpret_cast<const char*>(from);
    const std::ptrdiff_t fromTop = bytes - static_cast<const char*>(dynamic_cast<const void*>(from));
    thread_local CastDetail::TypeAnswers answers;
    for (const auto& answer : answers.Answers) {
        if (answer.Type == type && answer.FromTop == fromTop)
            return answer.Found ? reinterpret_cast<To*>(reinterpret_cast<Byte*>(from) + answer.Shift) : nullptr;
    }
    To* cast = dynamic_cast<To*>(from);
    auto& kept = answers.Answers[answers.Next];
    answers.Next = (answers.Next + 1) % answers.Answers.size();
    kept.Type = type;
    kept.FromTop = fromTop;
    kept.Found = cast != nullptr;
    kept.Shift = cast ? reinterpret_cast<const char*>(cast) - bytes : 0;
    return cast;
}

/// TypeCast of a shared object, sharing its ownership: an object a live shared pointer holds is a
/// whole object (not one being built or destroyed), so this is safe wherever the pointer is.
template <class To, class From>
std::shared_ptr<To> TypePointerCast(const std::shared_ptr<From>& from)
{
    if (To* cast = TypeCast<To>(from.get()))
        return std::shared_ptr<To>(from, cast);
    return nullptr;
}

template <class To> class CachedCast {
public:
    template <class From> To* operator()(From* from)
    {
        if (!from)
            return nullptr;
        const std::type_info* type = &typeid(*from);
        if (from != m_from || type != m_type) {
            m_result = dynamic_cast<To*>(from);
            m_from = from;
            m_type = type;
        }
        return m_result;
    }

private:
    const void* m_from = nullptr;
    const std::type_info* m_type = nullptr;
    To* m_result = nullptr;
};

} // namespace GUI
