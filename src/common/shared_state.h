#pragma once
// The process-wide variables every window shares. One object is created at
// start-up and handed to every window; tests make a fresh one per test.
// Field names are the system's own; bounds are inclusive upper indexes + 1.
// Everything starts at zero, false or empty: start-up sets what it sets.
#include <array>
#include <cstdint>
#include <string>

#include "common/file_request.h"

namespace common {

template <typename T, std::size_t Rows, std::size_t Cols>
using Grid = std::array<std::array<T, Cols>, Rows>;

struct SharedState {
    // Transfer scratch areas.
    Grid<std::int16_t, 261, 51> WriteImage{};     // rows 0..260 x columns 0..50
    Grid<std::int16_t, 71, 71> RxBlockBuffer{};   // rows 0..70 x columns 0..70
    Grid<std::int16_t, 71, 71> RxNameBuffer{};    // the channel editor's name-area replies
    bool NamePhase = false;
    std::uint8_t BaseAddrHi = 0;
    std::uint8_t BaseAddrLo = 0;

    // Serial link.
    std::array<std::uint8_t, 10> HandshakeBytes{};  // 0..7 used
    std::int16_t CommPortNumber = 0;
    bool PortOpenFailed = false;

    // Bands and models.
    std::int16_t BandIndex = 0;
    std::array<std::string, 11> ModelNames{};  // 0..6 used
    Grid<std::int16_t, 11, 2> BandLimits{};    // column 0 lowest MHz, column 1 highest whole MHz + 1
    double BandLowMHz = 0;
    double BandHighMHz = 0;
    double BandALow = 0;
    double BandAHigh = 0;
    double BandBLow = 0;
    double BandBHigh = 0;
    std::int16_t ChannelCount = 0;

    // Language and texts.
    bool LanguageChinese = false;
    std::array<std::string, 6> AboutTexts{};
    std::array<std::string, 4> ResponseTexts{};
    std::array<std::string, 9> FunctionTexts{};

    // Value tables.
    std::array<std::string, 2301> ToneCodeList{};  // 0..260 used
    double TonePeriodUnit = 0;
    Grid<std::int16_t, 17, 17> AlignmentTable{};
    Grid<std::int16_t, 17, 17> AlignmentDefaults{};
    std::array<std::int16_t, 61> OptionOffsets{};

    // Working storage of the signalling editors.
    Grid<std::int16_t, 16, 16> PageBuffer{};
    Grid<std::string, 16, 16> FiveToneFreqText{};
    Grid<std::int16_t, 16, 16> FiveToneFreqLo{};
    Grid<std::int16_t, 16, 16> FiveToneFreqHi{};
    Grid<std::int16_t, 16, 16> FiveToneDivLo{};
    Grid<std::int16_t, 16, 16> FiveToneDivHi{};

    // File hand-off between the file dialogs and the editors.
    std::string ChosenFileName;
    bool SettingsOpenRequest = false;
    bool SettingsSaveRequest = false;
    bool ChannelOpenRequest = false;
    bool ChannelSaveRequest = false;
    // The confirmed names behind the flags, each addressed to its editor.
    FileRequestQueue fileRequests;
};

}  // namespace common
