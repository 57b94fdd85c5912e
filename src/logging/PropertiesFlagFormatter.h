#pragma once
// The pattern flag "%*": the fixed properties of a logger and the ambient properties of the event
// being written, as " {Name: value, ...}" (nothing when there are none).

#include "logging/LogProperty.h"

#include <QList>

#include <spdlog/pattern_formatter.h>

namespace Logging {

class PropertiesFlagFormatter : public spdlog::custom_flag_formatter
{
public:
    explicit PropertiesFlagFormatter(QList<LogProperty> fixedProperties);

    void format(const spdlog::details::log_msg& message, const std::tm& time, spdlog::memory_buf_t& destination) override;
    std::unique_ptr<spdlog::custom_flag_formatter> clone() const override;

private:
    QList<LogProperty> m_fixedProperties;
};

} // namespace Logging
