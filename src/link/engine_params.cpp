#include "link/engine_params.h"

#include <array>
#include <stdexcept>

#include "link/settings_write_addresses.h"

namespace radiolink {

namespace {

using O = OpeningSequence;
using R = ReplyForm;
using W = TransferWindow;

const std::array<EngineParams, 9>& table() {
    static const std::array<EngineParams, 9> rows{{
        // window         opening       reply        T   read start  blocks  write start rows  >=     pause  port text
        {W::LinkCheck, O::Handshake, R::Ident, 10, 0x0000, 0, 0x0000, 0, false, 1500, PortTextStyle::Editor, {}, {}},
        // The channel editor's block counts follow ChannelCount; it sets them at each start.
        {W::Chann, O::Handshake, R::Ident, 5, 0x0000, 33, 0x0000, 128, false, 1500, PortTextStyle::ChannelEditor, {}, {}},
        {W::FM, O::BandHandshake, R::BandIdent, 10, 0x3000, 5, 0x3000, 16, false, 1500, PortTextStyle::ChannelEditor,
         AddressSubstitution{0x3100, 0x3F80}, {}},
        {W::Option, O::Handshake, R::Ident, 10, 0x0E20, 5, 0x0E20, 10, false, 1500, PortTextStyle::Editor, {},
         {kSettingsWriteAddresses.begin(), kSettingsWriteAddresses.end()}},
        {W::Dtmf, O::Handshake, R::Ident, 30, 0x0B00, 7, 0x0B00, 28, false, 1500, PortTextStyle::Editor, {}, {}},
        {W::TwoTone, O::BandHandshake, R::LongIdent, 0, 0x2D00, 12, 0x2D00, 48, true, 3000, PortTextStyle::Editor, {}, {}},
        {W::FiveTone, O::BandHandshake, R::LongIdent, 0, 0x2400, 20, 0x2000, 144, true, 3000, PortTextStyle::Editor, {}, {}},
        // The alignment editor's row count follows its page choice; it sets it at each start.
        {W::AdjTxp, O::Handshake, R::Ident, 10, 0x1F00, 4, 0x1F00, 16, true, 1500, PortTextStyle::Editor, {}, {}},
        {W::AdjModTune, O::BandHandshake, R::BandIdent, 10, 0x0E20, 5, 0x0E20, 10, false, 1500, PortTextStyle::Editor, {},
         {kSettingsWriteAddresses.begin(), kSettingsWriteAddresses.end()}, LinkTextPlace{2, true}},
    }};
    return rows;
}

}  // namespace

const EngineParams& engineParams(TransferWindow window) {
    for (const auto& row : table())
        if (row.window == window) return row;
    throw std::out_of_range("no engine parameters for this window");
}

}  // namespace radiolink
