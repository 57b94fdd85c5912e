#pragma once

#include "printing/Html.h"

namespace Printing {

/// The class names of the report's style sheet. Only the separator and the three property-table
/// names are written into reports; the object classes exist as rules of the sheet alone.
struct CssPrintClasses {
    static constexpr Html::Markup ObjectSeparator{
        u"********************************************************<br />"};
    static constexpr Html::Markup ObjTypeHeader{u"objTypeHdr"};
    static constexpr Html::Markup ObjHeader{u"objHeader"};
    static constexpr Html::Markup ObjDesc{u"objDesc"};
    static constexpr Html::Markup PropName{u"propName"};
    static constexpr Html::Markup PropValue{u"propVal"};
    static constexpr Html::Markup PropTable{u"propTbl"};
};

} // namespace Printing
