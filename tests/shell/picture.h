#pragma once
// How many colours a window's picture holds, sampled every third pixel: a
// blank or half-drawn window has very few.
#include <QImage>

#include <cstddef>
#include <set>

namespace shelltest {

inline std::size_t sampledColours(const QImage& image) {
    std::set<QRgb> colours;
    for (int y = 0; y < image.height(); y += 3)
        for (int x = 0; x < image.width(); x += 3) colours.insert(image.pixel(x, y));
    return colours.size();
}

}  // namespace shelltest
