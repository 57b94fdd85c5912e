#pragma once
// Every conversion of a real number to an integer goes through here: a real outside the
// integer's range (or not a number) gives no value instead of undefined behaviour.
//
//   RealToInteger::Truncate<qint32>(1000.7)   // 1000
//   RealToInteger::Round<qint64>(1e30)        // none
#include <cmath>
#include <limits>
#include <optional>
#include <type_traits>

namespace Model {

class RealToInteger {
public:
    // The whole part of `value` (toward zero), when it lies in I's range.
    template <class I> static std::optional<I> Truncate(double value) { return inRange<I>(std::trunc(value)); }
    // The nearest whole number (halves away from zero), when it lies in I's range.
    template <class I> static std::optional<I> Round(double value) { return inRange<I>(std::round(value)); }
    // `value` itself, when it is a whole number in I's range.
    template <class I> static std::optional<I> Exact(double value)
    {
        return std::trunc(value) == value ? inRange<I>(value) : std::nullopt;
    }

private:
    // `whole` has no fraction; both bounds are powers of two, which doubles hold exactly.
    template <class I> static std::optional<I> inRange(double whole)
    {
        static_assert(std::is_integral_v<I> && sizeof(I) <= 8);
        constexpr int bits = std::numeric_limits<I>::digits; // without the sign bit
        const double upper = std::ldexp(1.0, bits);          // one past the largest value
        const double lower = std::is_signed_v<I> ? -upper : 0.0;
        if (!(whole >= lower && whole < upper)) // also false for NaN
            return std::nullopt;
        return I(whole);
    }
};

} // namespace Model
