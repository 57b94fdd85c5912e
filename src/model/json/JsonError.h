#pragma once
#include <QByteArray>
#include <QString>
#include <exception>
#include <string_view>

namespace Model::Json {

// A failed read: which member (a path such as "Devices[3].Type") and what was wrong with it.
class JsonError : public std::exception {
public:
    explicit JsonError(QString problem);

    const QString& path() const { return m_path; }
    const QString& problem() const { return m_problem; }
    // "member `Devices[3].Type`: 'Foo' is not a device type", or the problem alone.
    QString message() const;
    const char* what() const noexcept override { return m_what.constData(); }

    // Called while the error leaves each level of the record tree.
    void prependMember(std::string_view name);
    void prependIndex(qsizetype index);
    void prependKey(const QString& key);

private:
    void prependSegment(const QString& segment);
    QString m_path;
    QString m_problem;
    QByteArray m_what;
};

} // namespace Model::Json
