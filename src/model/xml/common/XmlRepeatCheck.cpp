/*
 * Keeps a per-thread stack of open checks, linked through the objects themselves.
 */
#include "model/xml/common/XmlRepeatCheck.h"

namespace Model::Serialization {

// The previous check is saved before this one replaces it.
XmlRepeatCheck::XmlRepeatCheck(Counted counted) : m_counted(counted), m_outer(s_open) { s_open = this; }

XmlRepeatCheck::~XmlRepeatCheck() { s_open = m_outer; }

} // namespace Model::Serialization
