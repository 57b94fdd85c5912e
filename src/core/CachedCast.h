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
#include <typeinfo>

namespace GUI {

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
