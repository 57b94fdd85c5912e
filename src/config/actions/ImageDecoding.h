#pragma once
// Pictures that objects keep for the controller's images: decoding their bytes, and telling a
// picture from another one.

#include <QByteArray>
#include <QImage>

#include <stdexcept>

namespace ConfigurationObjects {

/// Throws std::runtime_error when the bytes are no picture of a known format.
inline QImage DecodeImage(const QByteArray& bytes)
{
    QImage decoded;
    if (!decoded.loadFromData(bytes))
        throw std::runtime_error("The image data could not be decoded");
    return decoded;
}

/// Whether two pictures are the same one (not merely equal pixels).
inline bool SameImage(const QImage& a, const QImage& b)
{
    return a.isNull() == b.isNull() && a.cacheKey() == b.cacheKey();
}

} // namespace ConfigurationObjects
