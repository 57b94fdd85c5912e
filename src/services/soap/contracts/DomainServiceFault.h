/*
 * Carries the detail of a service fault as a plain record. Fields hands each member, paired with
 * its name, to whatever visitor is passed in, so one member list serves any visitor, and equality
 * is left to Model::FieldsEqual. Validation errors nest as an optional list of
 * ValidationResultInfo.
 */
#pragma once
// The detail of every fault the three services send.
#include "model/records/Record.h"
#include "services/soap/SoapNamespaces.h"
#include "services/soap/contracts/ValidationResultInfo.h"

#include <QString>
#include <QList>
#include <QtGlobal>
#include <optional>
#include <array>
#include <string_view>

namespace DomainServices {

struct DomainServiceFault {
    static constexpr const char* DataContractName = "DomainServiceFault";
    static constexpr const char* DataContractNamespace = Namespaces::DomainServices;
    // Each name here has to match a string passed in Fields; ErrorMessage and IsDomainException
    // are not listed.
    static constexpr std::array<std::string_view, 3> OmittedWhenDefault{"ErrorCode", "OperationErrors", "StackTrace"};

    qint32 ErrorCode = 0;
    std::optional<QString> ErrorMessage;
    bool IsDomainException = false;
    std::optional<QList<ValidationResultInfo>> OperationErrors;
    std::optional<QString> StackTrace;

    template <class V> void Fields(V& v)
    {
        v("ErrorCode", ErrorCode);
        v("ErrorMessage", ErrorMessage);
        v("IsDomainException", IsDomainException);
        v("OperationErrors", OperationErrors);
        v("StackTrace", StackTrace);
    }
    friend bool operator==(const DomainServiceFault& a, const DomainServiceFault& b) { return ::Model::FieldsEqual(a, b); }
};

} // namespace DomainServices
