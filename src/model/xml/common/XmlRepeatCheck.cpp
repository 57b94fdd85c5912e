#include "model/xml/common/XmlRepeatCheck.h"

namespace Model::Serialization {

namespace {
thread_local XmlRepeatCheck* open = nullptr; // the innermost check of this thread
} // namespace

XmlRepeatCheck::XmlRepeatCheck(Counted counted) : m_counted(counted), m_outer(open) { open = this; }

XmlRepeatCheck::~XmlRepeatCheck() { open = m_outer; }

XmlRepeatCheck* XmlRepeatCheck::current() { return open; }

} // namespace Model::Serialization
