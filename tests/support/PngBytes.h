#pragma once
// A small picture of one colour as PNG bytes, for the image answers and files of the tests.
#include <QBuffer>
#include <QByteArray>
#include <QImage>

namespace TestSupport {

inline QByteArray PngBytes(Qt::GlobalColor colour)
{
    QImage image(4, 4, QImage::Format_ARGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

} // namespace TestSupport
