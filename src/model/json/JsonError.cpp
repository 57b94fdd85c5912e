#include "model/json/JsonError.h"

namespace Model::Json {

JsonError::JsonError(QString problem) : m_problem(std::move(problem)), m_what(message().toUtf8()) {}

QString JsonError::message() const
{
    if (m_path.isEmpty())
        return m_problem;
    return QStringLiteral("member `%1`: %2").arg(m_path, m_problem);
}

void JsonError::prependSegment(const QString& segment)
{
    if (m_path.isEmpty() || m_path.startsWith(u'['))
        m_path = segment + m_path;
    else
        m_path = segment + u'.' + m_path;
    m_what = message().toUtf8();
}

void JsonError::prependMember(std::string_view name)
{
    prependSegment(QString::fromUtf8(name.data(), qsizetype(name.size())));
}

void JsonError::prependIndex(qsizetype index)
{
    prependSegment(u'[' + QString::number(index) + u']');
}

void JsonError::prependKey(const QString& key)
{
    prependSegment(u'[' + key + u']');
}

} // namespace Model::Json
