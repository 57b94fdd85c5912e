#pragma once
// A reply the console cannot read: what was wrong and where, e.g.
// "operation `GetOnlineDevices`, member `[3].Type`: 'Foo' is not a device type".
#include <QByteArray>
#include <QString>
#include <exception>
#include <string_view>

namespace DomainServices {

class SoapReadError : public std::exception {
public:
    explicit SoapReadError(QString problem);

    const QString& operation() const { return m_operation; }
    const QString& path() const { return m_path; }
    const QString& problem() const { return m_problem; }
    QString message() const;
    const char* what() const noexcept override { return m_what.constData(); }

    // Called while the error leaves each level of the value.
    void prependMember(std::string_view name);
    void prependIndex(qsizetype index);
    void setOperation(const QString& operation);

private:
    void update();
    QString m_operation;
    QString m_path;
    QString m_problem;
    QByteArray m_what;
};

} // namespace DomainServices
