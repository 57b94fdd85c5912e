#pragma once
// A list of sections: one family's cascades of every order, or one custom section. The setters
// write their value into every section, in list order.

#include "ui/editors/eq/FilterSection.h"

#include <vector>

namespace Controls::Devices::EQ {

class Filter {
public:
    using FilterClass = FilterSectionConstants::FilterClass;

    explicit Filter(std::vector<FilterSection> sections) : m_sections(std::move(sections)) {}

    FilterClass Class() const { return m_class; }
    void SetClass(FilterClass value);
    double DBGain() const { return m_dbGain; }
    void SetDBGain(double value);
    double CenterFrequency() const { return m_centerFrequency; }
    void SetCenterFrequency(double value);
    double Frequency() const { return m_frequency; }
    void SetFrequency(double value);

    const std::vector<FilterSection>& Sections() const { return m_sections; }
    std::vector<FilterSection>& Sections() { return m_sections; }

private:
    template <class Write>
    void writeEach(Write write)
    {
        for (auto& section : m_sections)
            write(section.Constants);
    }

    std::vector<FilterSection> m_sections;
    FilterClass m_class = FilterClass::None;
    double m_dbGain = 0;
    double m_centerFrequency = 0;
    double m_frequency = 0;
};

} // namespace Controls::Devices::EQ
