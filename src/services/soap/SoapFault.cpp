#include "services/soap/SoapFault.h"

namespace DomainServices {

SoapFault::SoapFault(QString operation, QString code, QString reason, std::optional<DomainServiceFault> detail, std::source_location where)
    : LocatedException(QStringLiteral("The controller refused %1: %2").arg(operation, reason), where), m_operation(std::move(operation)),
      m_code(std::move(code)), m_reason(std::move(reason)), m_detail(std::move(detail))
{
}

} // namespace DomainServices
