/*
 * Holds one validation error with its code, text and the names of the members it concerns.
 * DomainServiceFault carries a list of these, and a visitor reaches the contents through Fields.
 */
#pragma once
// One validation error of a refused request.
#include "model/records/Record.h"
#include "services/soap/SoapNamespaces.h"

#include <QString>
#include <QList>
#include <QtGlobal>
#include <optional>
#include <array>
#include <string_view>

namespace DomainServices {

struct ValidationResultInfo {
    static constexpr const char* DataContractName = "ValidationResultInfo";
    static constexpr const char* DataContractNamespace = Namespaces::DomainServices;
    // All four members are listed here, unlike in DomainServiceFault; a renamed member must change
    // both here and in Fields.
    static constexpr std::array<std::string_view, 4> OmittedWhenDefault{"ErrorCode", "Message", "SourceMemberNames", "StackTrace"};

    qint32 ErrorCode = 0;
    std::optional<QString> Message;
    std::optional<QList<QString>> SourceMemberNames;
    std::optional<QString> StackTrace;

    template <class V> void Fields(V& v)
    {
        v("ErrorCode", ErrorCode);
        v("Message", Message);
        v("SourceMemberNames", SourceMemberNames);
        v("StackTrace", StackTrace);
    }
    friend bool operator==(const ValidationResultInfo& a, const ValidationResultInfo& b) { return ::Model::FieldsEqual(a, b); }
};

} // namespace DomainServices
