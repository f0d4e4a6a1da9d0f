#pragma once
// The settings record and the two VFO records of the optional-settings
// editor on a plain struct of values: what the controls hold, turned into
// image rows (the write layout) and back. The window reads its controls into
// the struct before encoding and sets them from it, in its own order, after
// decoding. Record bytes are addressed through OptionOffsets.
#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "editors/options/option_fields.h"
#include "editors/options/option_image.h"

namespace editors::options {

// The fields of the settings record, by their OptionOffsets entry.
enum OptionField : int {
    kSquelch = 0,
    kTdrBand = 2,
    kTdr = 3,
    kTimeout = 5,
    kSave = 7,
    kVox = 8,
    kBacklight = 14,
    kBeep = 15,
    kAni = 16,
    kRing = 20,
    kDtmfSideTone = 21,
    kScanResume = 23,
    kPttId = 24,
    kPttDelay = 25,
    kDisplayA = 26,
    kDisplayB = 27,
    kBcl = 28,
    kAutoLock = 29,
    kWaitLed = 34,
    kRxLed = 35,
    kTxLed = 36,
    kFlags = 42,
    kWorkMode = 44,
    kLock = 45,
    kCount = 46,
    kPassword = 47,  // 47..52
    kLimits = 53,    // 53..60: receive low, receive high, transmit low, transmit high
};
using OptionOffsetTable = std::span<const std::int16_t, 61>;

struct VfoValues {
    std::string frequency;
    std::string offsetText;  // encoded from the item's text
    int offsetIndex = 0;     // decoded as an item
    ToneShown rxTone;        // an item, or a text with no item (index -1)
    ToneShown txTone;
    // List indexes; decoded as stored, for the list to lower to its last item.
    int band = 0;
    int shift = 0;
    int signalCode = 0;
    int speakMute = 0;
    int optionalSignal = 0;
    int step = 0;
    int scrambler = 0;
    int power = 0;
    int bandwidth = 0;
    bool operator==(const VfoValues&) const = default;
};

struct OptionValues {
    // List indexes, decoded as stored.
    int squelch = 0, tdrBand = 0, timeout = 0, save = 0, vox = 0, backlight = 0, ring = 0, dtmfSideTone = 0,
        scanResume = 0, pttId = 0, pttDelay = 0, displayA = 0, displayB = 0, waitLed = 0, rxLed = 0, txLed = 0;
    // Check boxes and the bits of byte 42.
    bool tdr = false, beep = false, ani = false, bcl = false, autoLock = false, lock = false;
    bool channMenu = false, channInit = false, alarmSound = false, radio = false, channSyn = false,
         alarm09Old = false;
    bool bandB = false;        // Option_band_b rather than Option_band_a
    bool channelMode = false;  // Option_chann rather than Option_freq
    // Texts as the boxes hold them.
    std::string count;
    std::string password;
    std::array<std::string, 4> limits;  // Text_pvfo_d0, d1, t0, t1
    std::array<VfoValues, 2> vfo;
    bool operator==(const OptionValues&) const = default;
};

// Rows 0..15 in the write layout: the record in rows 0..3, VFO A in rows 6
// and 7, VFO B in 8 and 9, every other cell 0.
ImageRows encodeOptionImage(const OptionValues& values, OptionOffsetTable offsets);
// The record from rows 0..3 and the VFOs from the given frequency rows (each
// followed by its parameter row): 10 and 12 after a read, 6 and 8 in a file.
OptionValues decodeOptionRecord(const ImageRows& rows, OptionOffsetTable offsets);
VfoValues decodeVfoRows(const ImageRows& rows, int frequencyRow);
void encodeVfoRows(const VfoValues& vfo, ImageRows& rows, int frequencyRow);

}  // namespace editors::options
