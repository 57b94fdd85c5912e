#pragma once
// The caller's position written in front of every log message.

#include <QString>

#include <source_location>

namespace Logging {

struct CallerInfo {
    QString FilePath;   ///< the full source path as the compiler gives it
    QString MemberName; ///< the bare function name; empty when not known
    int LineNumber = 0;
    int ColumnNumber = 0;

    static CallerInfo FromLocation(const std::source_location& where);

    /// The bare name of the function in a compiler's signature text: "Load" for
    /// "QCoro::Task<void> Repositories::MorvRepository::Load(const QString&) const"; the enclosing
    /// function for a lambda; "operator()" and the like for operators.
    static QString MemberNameOf(QStringView functionSignature);
};

} // namespace Logging
