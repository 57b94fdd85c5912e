#include "services/soap/SoapReadError.h"

namespace DomainServices {

SoapReadError::SoapReadError(QString problem) : m_problem(std::move(problem)) { update(); }

QString SoapReadError::message() const
{
    QString text;
    if (!m_operation.isEmpty())
        text = QStringLiteral("operation `%1`").arg(m_operation);
    if (!m_path.isEmpty())
        text += (text.isEmpty() ? QString() : QStringLiteral(", ")) + QStringLiteral("member `%1`").arg(m_path);
    return text.isEmpty() ? m_problem : text + QStringLiteral(": ") + m_problem;
}

void SoapReadError::prependMember(std::string_view name)
{
    const QString member = QString::fromUtf8(name.data(), qsizetype(name.size()));
    m_path = m_path.isEmpty() || m_path.startsWith(u'[') ? member + m_path : member + u'.' + m_path;
    update();
}

void SoapReadError::prependIndex(qsizetype index)
{
    m_path = QStringLiteral("[%1]").arg(index) + (m_path.isEmpty() || m_path.startsWith(u'[') ? m_path : u'.' + m_path);
    update();
}

void SoapReadError::setOperation(const QString& operation)
{
    m_operation = operation;
    update();
}

void SoapReadError::update() { m_what = message().toUtf8(); }

} // namespace DomainServices
