#pragma once
// Hands the check for attributes given twice to the row readers, so that an element they read is
// walked once, not once for the check and once for the read.
//
// While a check is open on a thread, every row reader on that thread that walks its element's
// attributes refuses the element when one comes twice (XmlReadError) instead of reading the
// first, and counts the elements that `counted` takes. A reader of a whole document leaves the
// elements `counted` takes out of its own check, reads under a check, and compares the counts:
// when fewer were looked at than were left out, it checks them itself after all.
//
//   XmlRepeatCheck check(isZone);
//   DeviceXmlSerializer(device).LoadXml(element); // throws for a zone with an attribute twice
//   zonesLookedAt += check.count();
//
// A check belongs to the thread that opened it (work handed to other threads opens its own);
// checks nest, and the innermost counts.
#include <cstddef>
#include <pugixml.hpp>

namespace Model::Serialization {

class XmlRepeatCheck {
public:
    using Counted = bool (*)(pugi::xml_node element);
    explicit XmlRepeatCheck(Counted counted);
    ~XmlRepeatCheck();
    XmlRepeatCheck(const XmlRepeatCheck&) = delete;
    XmlRepeatCheck& operator=(const XmlRepeatCheck&) = delete;

    // The elements taken by `counted` whose attributes a reader has walked.
    size_t count() const { return m_count; }

    // The check open on this thread, or null.
    static XmlRepeatCheck* current() { return s_open; }
    // A reader has walked every attribute of `element` and found none twice.
    void lookedAt(pugi::xml_node element)
    {
        if (m_counted(element))
            ++m_count;
    }

private:
    // The innermost check of this thread. Every row reader asks for it: in the initial-exec model
    // the question is one load, where the general model is a call into the dynamic loader. The
    // library is linked by the programs that use it, never loaded on the way.
    __attribute__((tls_model("initial-exec"))) static inline thread_local XmlRepeatCheck* s_open = nullptr;
    Counted m_counted;
    size_t m_count = 0;
    XmlRepeatCheck* m_outer;
};

} // namespace Model::Serialization
