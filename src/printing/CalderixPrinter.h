#pragma once

#include "printing/ICalderixPrinter.h"
#include "printing/PrintableHtmlExtensions.h"
#include "printing/Values.h"

#include <memory>
#include <stdexcept>
#include <utility>

namespace Printing {

/// The base of every per-kind printer: it keeps the object it prints. The object is not const:
/// reading the ID of an object that has none yet numbers it.
template <class T>
class CalderixPrinter : public ICalderixPrinter {
public:
    explicit CalderixPrinter(std::shared_ptr<T> model) : m_model(std::move(model))
    {
        if (!m_model)
            throw std::invalid_argument("a printer needs an object to print");
    }

    T& Model() const { return *m_model; }

    /// The display text of an enumeration value, as the pages show it.
    template <class E>
    static QString ConvertEnum(E value)
    {
        QString text;
        Values::appendDisplayText(text, value);
        return text;
    }

protected:
    /// The heading most objects open with: "ID: DisplayString", level 2, with separator.
    template <class O>
    static void ObjectHeading(QString& sb, O& object)
    {
        PrintableHtmlExtensions::Header(
            sb, 2,
            [&](QString& out) {
                Values::appendWhole(out, object.ID());
                out.append(u": ");
                Values::appendText(out, Html::Text(object.DisplayString()));
            },
            true);
    }

private:
    std::shared_ptr<T> m_model;
};

} // namespace Printing
