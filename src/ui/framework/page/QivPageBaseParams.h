#pragma once
// The navigation parameter of every page of a system window: which system, and what the page
// itself was asked to show. Made once with both values and not changed afterwards.

#include <QMetaType>
#include <QUuid>
#include <QVariant>

namespace Controls::Page {

class QivPageBaseParams {
public:
    QivPageBaseParams() = default;
    QivPageBaseParams(QUuid systemId, QVariant parameters) : m_systemId(systemId), m_parameters(std::move(parameters)) {}

    /// `Uid` of the open system: the key of the repository look-up.
    QUuid SystemId() const { return m_systemId; }
    /// The page's own parameter (an object to edit, a list of arguments); may be invalid.
    QVariant Parameters() const { return m_parameters; }

private:
    QUuid m_systemId;
    QVariant m_parameters;
};

} // namespace Controls::Page

Q_DECLARE_METATYPE(Controls::Page::QivPageBaseParams)
