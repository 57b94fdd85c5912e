#pragma once

#include <QString>

#include <stdexcept>

namespace GUI {

/// A programming error of a page: a call the control cannot make sense of (an items source set
/// directly, a sort or group path that names no property). Thrown only into the page's own call,
/// never across the event loop.
class InvalidOperationError : public std::logic_error {
public:
    explicit InvalidOperationError(const QString& message) : std::logic_error(message.toStdString()) {}
    QString message() const { return QString::fromStdString(what()); }
};

} // namespace GUI
