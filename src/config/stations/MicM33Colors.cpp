#include "config/stations/MicM33Colors.h"

#include "config/stations/MicM33ColorRecordSorter.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

namespace ConfigurationObjects::MicTemplates::StationM33 {

namespace {

struct Rgb {
    int Red;
    int Green;
    int Blue;
};

/// Numbers 0 to 15. Entry 7 is 192 on every channel where its neighbours use 191.
constexpr std::array<Rgb, 16> baseColors{{
    {0, 0, 0},
    {191, 0, 0},
    {0, 191, 0},
    {191, 191, 0},
    {0, 0, 191},
    {191, 0, 191},
    {0, 191, 191},
    {192, 192, 192},
    {128, 128, 128},
    {255, 0, 0},
    {0, 255, 0},
    {255, 255, 0},
    {0, 0, 255},
    {255, 0, 255},
    {0, 255, 255},
    {255, 255, 255},
}};

constexpr int cubeStart = 16;
constexpr int cubeSteps = 6;
constexpr int cubeStep = 51;
constexpr int greyStart = cubeStart + cubeSteps * cubeSteps * cubeSteps; // 232
constexpr int greySteps = 16;
constexpr int greyStep = 17;

/// The base colours, a 6 × 6 × 6 cube with red varying fastest, sixteen greys from black to white,
/// and black for the eight numbers left.
constexpr std::array<Rgb, MicM33Colors::PaletteSize> paletteChannels = [] {
    std::array<Rgb, MicM33Colors::PaletteSize> palette{};
    for (std::size_t n = 0; n < baseColors.size(); ++n)
        palette[n] = baseColors[n];
    for (int blue = 0; blue < cubeSteps; ++blue) {
        for (int green = 0; green < cubeSteps; ++green) {
            for (int red = 0; red < cubeSteps; ++red)
                palette[cubeStart + cubeSteps * cubeSteps * blue + cubeSteps * green + red] =
                    Rgb{cubeStep * red, cubeStep * green, cubeStep * blue};
        }
    }
    for (int k = 0; k < greySteps; ++k)
        palette[greyStart + k] = Rgb{greyStep * k, greyStep * k, greyStep * k};
    return palette;
}();

static_assert(greyStart + greySteps == MicM33Colors::ListedColors);

constexpr int rowLength = 16;

} // namespace

const std::array<QColor, MicM33Colors::PaletteSize>& MicM33Colors::QivColorVals()
{
    static const std::array<QColor, PaletteSize> colors = [] {
        std::array<QColor, PaletteSize> made;
        for (std::size_t n = 0; n < made.size(); ++n)
            made[n] = QColor(paletteChannels[n].Red, paletteChannels[n].Green, paletteChannels[n].Blue);
        return made;
    }();
    return colors;
}

const QList<MicM33ColorRecord>& MicM33Colors::QivColorList()
{
    static const QList<MicM33ColorRecord> list = BuildColorList();
    return list;
}

std::optional<MicM33ColorRecord> MicM33Colors::GetColor(qint32 number)
{
    // The list holds each listed number once, with its palette colour: the entry is that pair.
    if (number < 0 || number >= ListedColors)
        return std::nullopt;
    return MicM33ColorRecord(number, QivColorVals()[static_cast<std::size_t>(number)]);
}

QList<MicM33ColorRecord> MicM33Colors::BuildColorList()
{
    QList<MicM33ColorRecord> list;
    list.reserve(ListedColors);
    for (qint32 n = 0; n < ListedColors; ++n)
        list.append(MicM33ColorRecord(n, QivColorVals()[static_cast<std::size_t>(n)]));

    // Many colours share hue, saturation and lightness (black and every grey, for one); the
    // stable sort leaves those in palette order, so the list is the same on every run.
    std::stable_sort(list.begin(), list.end(), Helpers::MicM33ColorRecordSorter());

    // Each row of 16 from dark to bright by an exchange pass (entries of equal brightness never
    // swap); the last row holds the 8 entries left.
    const qsizetype count = list.size();
    for (qsizetype rowStart = 0; rowStart < count; rowStart += rowLength) {
        const qsizetype rowEnd = std::min(rowStart + rowLength, count);
        for (qsizetype i = rowStart; i + 1 < rowEnd; ++i) {
            for (qsizetype j = i + 1; j < rowEnd; ++j) {
                if (list[i].Brightness() > list[j].Brightness())
                    list.swapItemsAt(i, j);
            }
        }
    }
    return list;
}

MicM33ColorRecord MicM33Colors::ColorOrDefault(std::optional<MicM33ColorRecord>& stored, qint32 defaultNumber)
{
    if (!stored) {
        stored = GetColor(defaultNumber);
        if (!stored)
            throw std::logic_error("palette number " + std::to_string(defaultNumber) + " is no default colour");
    }
    return *stored;
}

} // namespace ConfigurationObjects::MicTemplates::StationM33
