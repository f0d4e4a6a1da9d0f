#pragma once
// The earlier settings window's values and the radio rows they travel in:
// the 64-byte settings record (rows 0 to 3) and the two VFO records (a
// frequency row and a parameter row each). A write and a file put VFO A in
// rows 6 and 7 and VFO B in rows 8 and 9; a read brings whole 64-byte blocks,
// which leave them in rows 10 to 13. No window, no messages: the window sets
// its controls from a decoded value set in its own order, so its interlocks
// act as they do on a user's change.
#include <array>
#include <cstdint>
#include <string>

#include "editors/options/option_image.h"

namespace editors::options_early {

// The window's own 16 rows of 16 byte values.
using EarlyImage = options::ImageRows;

// Where the VFO rows lie in each layout.
inline constexpr int kWriteVfoRow = 6;
inline constexpr int kReadVfoRow = 10;
// The record byte of the voice compander: one of the bytes the layout
// leaves free, right after the backlight colours.
inline constexpr int kCompanderOffset = 38;

// A tone list: an entry (index 0 to 260), or a text with no entry selected
// (index -1), as a tone read back from a record shows.
struct ToneChoice {
    int index = 0;
    std::string text;
    bool operator==(const ToneChoice&) const = default;
};

struct VfoValues {
    std::string frequency;  // the frequency box
    int offset = 0;         // list indexes
    ToneChoice rxTone;
    ToneChoice txTone;
    int sftD = 0;
    int sInfo = 0;
    int spmute = 0;
    int optsig = 0;
    int step = 0;
    int scr = 0;
    int txp = 0;
    int wn = 0;
    bool operator==(const VfoValues&) const = default;
};

struct EarlySettings {
    // List indexes.
    int sql = 0, tdrAb = 0, tot = 0, save = 0, vox = 0, abr = 0, ring = 0, dtmfst = 0, scRev = 0, pttId = 0,
        pttLt = 0, mdfA = 0, mdfB = 0, wtLed = 0, rxLed = 0, txLed = 0, voice = 0, pf1 = 0, pf2 = 0;
    // Check boxes, 0 or 1.
    int tdr = 0, beep = 0, ani = 0, bcl = 0, autolk = 0, lock = 0, comp = 0, channMenu = 0, channInit = 0,
        alarmSound = 0, radio = 0, channSyn = 0, alarm09old = 0;
    // Option buttons: channel mode (else frequency mode), band B (else band A).
    bool optionChann = false;
    bool bandB = false;
    // Text boxes.
    std::string channTotal, password, pvfoD0, pvfoD1, pvfoT0, pvfoT1;
    VfoValues vfoA, vfoB;
    bool operator==(const EarlySettings&) const = default;
};

// The window's defaults for a band (lowest MHz, highest whole MHz + 1) and a
// channel count.
EarlySettings earlyDefaults(double bandLowMHz, double bandHighMHz, int channelCount);

// Rows 0 to 10 in the write layout; rows 4, 5 and 10 to 15 zero.
EarlyImage encodeEarlyImage(const EarlySettings& s);

// The values rows 0 to 3 and the VFO rows from `vfoRow` (kReadVfoRow after a
// read, kWriteVfoRow for a file) name. List indexes are within their lists;
// a CTCSS tone comes back as its text.
EarlySettings decodeEarlyImage(const EarlyImage& rows, int vfoRow);

}  // namespace editors::options_early
