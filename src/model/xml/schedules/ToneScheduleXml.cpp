#include "model/xml/schedules/ToneScheduleXml.h"

#include "model/xml/common/ArgumentError.h"

#include <cstring>

namespace Model::Serialization::ToneSchedules {

void ToneScheduleXml::CheckName(pugi::xml_node element, const char* expected)
{
    if (std::strcmp(element.name(), expected) != 0)
        throw ArgumentError(QStringLiteral("expected a `%1` element, not `%2`")
                                .arg(QLatin1String(expected), QString::fromUtf8(element.name())),
                            QStringLiteral("el"));
}

} // namespace Model::Serialization::ToneSchedules
