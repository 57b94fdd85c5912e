#pragma once
// A fault the controller sent instead of an answer: the fault's code and text and, when it came
// with one, the DomainServiceFault detail with every field.
#include "logging/LocatedException.h"
#include "services/soap/contracts/DomainServiceFault.h"

#include <optional>

namespace DomainServices {

class SoapFault : public Logging::LocatedException {
public:
    SoapFault(QString operation, QString code, QString reason, std::optional<DomainServiceFault> detail,
              std::source_location where = std::source_location::current());

    const QString& Operation() const { return m_operation; }
    const QString& Code() const { return m_code; }
    const QString& Reason() const { return m_reason; }
    const std::optional<DomainServiceFault>& Detail() const { return m_detail; }

private:
    QString m_operation;
    QString m_code;
    QString m_reason;
    std::optional<DomainServiceFault> m_detail;
};

} // namespace DomainServices
