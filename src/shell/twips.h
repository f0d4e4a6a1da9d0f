#pragma once
// Window geometry is kept in twips (1440 to the inch); the screen counts
// pixels. 15 twips make a pixel at 96 dots per inch.
#include <cmath>

namespace shell {

class Twips {
public:
    static void setDotsPerInch(double dpi) { perPixel() = dpi > 0 ? 1440.0 / dpi : 15.0; }
    static int toPixels(int twips) { return static_cast<int>(std::lround(twips / perPixel())); }
    static int fromPixels(int pixels) { return static_cast<int>(std::lround(pixels * perPixel())); }

private:
    static double& perPixel() {
        static double value = 15.0;
        return value;
    }
};

}  // namespace shell
