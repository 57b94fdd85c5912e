#include "ui/editors/eq/Filters.h"

#include <array>
#include <cmath>
#include <numbers>

namespace Controls::Devices::EQ {

namespace {

/// One section of a prototype: a second-order section of quality Q, or a first-order one.
struct Row {
    int Order;
    double Q;
    double Gamma;
};
constexpr Row second(double q, double gamma = 1) { return {2, q, gamma}; }
constexpr Row first(double gamma = 1) { return {1, 0.5, gamma}; }

using Rows = std::vector<Row>;

void addCascade(std::vector<FilterSection>& sections, int order, const Rows& rows)
{
    int position = 0;
    for (const Row& row : rows)
        sections.push_back({FilterSectionConstants(row.Order, row.Q, row.Gamma), order, ++position});
}

template <class RowsOfOrder>
Filter build(RowsOfOrder rowsOf)
{
    std::vector<FilterSection> sections;
    for (int n = 1; n <= Filters::MaxOrder; ++n)
        addCascade(sections, n, rowsOf(n));
    return Filter(std::move(sections));
}

/// ⌊n/2⌋ second-order sections of quality `q(k)`, k = 1 … ⌊n/2⌋, then a first-order one for odd n.
template <class QOf>
Rows pairsThenFirst(int n, QOf q)
{
    Rows rows;
    for (int k = 1; k <= n / 2; ++k)
        rows.push_back(second(q(k)));
    if (n % 2 != 0)
        rows.push_back(first());
    return rows;
}

Rows butterworth(int n)
{
    return pairsThenFirst(n, [n](int k) { return 1 / (2 * std::sin((2 * k - 1) * std::numbers::pi / (2 * n))); });
}

// Bessel prototype normalised to −3 dB at the corner: (Q, 1 / frequency scaling) per section,
// second-order sections in ascending Q, the first-order section last.
const std::array<Rows, Filters::MaxOrder> besselRows{{
    {first()},
    {second(0.5773502691896258, 0.7861552)},
    {second(0.69104509, 0.6907894), first(0.75604233)},
    {second(0.52192991, 0.69921384), second(0.80554166, 0.62369063)},
    {second(0.56353562, 0.64253018), second(0.91647737, 0.56967794), first(0.66563880)},
    {second(0.51032001, 0.623065), second(0.61119294, 0.59161643), second(1.02330965, 0.52467133)},
    {second(0.53235570, 0.58262970), second(0.66082139, 0.54872169), second(1.12625754, 0.48792605),
     first(0.59369443)},
    {second(0.50598971, 0.56228107), second(0.55950959, 0.54572887), second(0.71085517, 0.51198633),
     second(1.22566642, 0.45689167)},
}};

/// Each second-order section of the Butterworth cascade of half the (even) order, twice; its two
/// first-order sections as one second-order section of Q ½.
Rows linkwitzRiley(int n)
{
    Rows rows;
    for (const Row& row : butterworth((n + 1) / 2)) {
        if (row.Order == 1) {
            rows.push_back(second(0.5));
        } else {
            rows.push_back(row);
            rows.push_back(row);
        }
    }
    return rows;
}

} // namespace

const Filter& Filters::FcNone()
{
    static const Filter filter = build([](int n) { return pairsThenFirst(n, [](int) { return SqrtHalf; }); });
    return filter;
}

const Filter& Filters::FcButterWorth()
{
    static const Filter filter = build(butterworth);
    return filter;
}

const Filter& Filters::FcBessel()
{
    static const Filter filter = build([](int n) { return besselRows[static_cast<std::size_t>(n - 1)]; });
    return filter;
}

const Filter& Filters::FcLinkwitzRiley()
{
    static const Filter filter = build(linkwitzRiley);
    return filter;
}

} // namespace Controls::Devices::EQ
