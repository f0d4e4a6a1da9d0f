#pragma once
// The shared value tables and the procedures start-up uses to fill them.
#include "common/shared_state.h"

namespace common {

// The unit, in milliseconds, of the 2-tone decoder period counts.
inline constexpr double kTonePeriodUnit = 0.000434028;

// Number of entries of ToneCodeList in use: OFF, 50 CTCSS tones, 105 DCS
// codes with N and the same 105 with I.
inline constexpr int kToneCodeCount = 261;
inline constexpr int kCtcssCount = 50;
inline constexpr int kDcsCount = 105;

// Fills ToneCodeList 0..260.
void BuildToneTables(SharedState& s);
// Fills ModelNames 0..6 and BandLimits rows 0..6, then BandLowMHz and
// BandHighMHz from the entry BandIndex names.
void BuildModelTable(SharedState& s);
// Fills AboutTexts, ResponseTexts and FunctionTexts in the language
// LanguageChinese selects.
void LoadLanguageTexts(SharedState& s);
// Sets OptionOffsets k to k for k = 0..60.
void InitOptionOffsets(SharedState& s);
// Fills AlignmentDefaults rows 0..15 x columns 0..15 by rule; row and
// column 16 are left as they are.
void FillAlignmentDefaults(SharedState& s);

}  // namespace common
