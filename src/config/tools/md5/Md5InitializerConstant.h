#pragma once
// The initial MD5 state words of RFC 1321.

#include <QtGlobal>

namespace ConfigurationObjects::Tools {

enum class Md5InitializerConstant : quint32 {
    A = 0x67452301u,
    B = 0xEFCDAB89u,
    C = 0x98BADCFEu,
    D = 0x10325476u,
};

} // namespace ConfigurationObjects::Tools
