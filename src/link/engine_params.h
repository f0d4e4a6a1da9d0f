#pragma once
// What each transferring window tells the one transfer engine: its opening
// sequence, reply form, byte pacing, memory area, block counts and retry pause.
#include <cstdint>
#include <optional>
#include <vector>

namespace radiolink {

enum class TransferWindow { LinkCheck, Chann, FM, Option, Dtmf, TwoTone, FiveTone, AdjTxp, AdjModTune };

enum class OpeningSequence { Handshake, BandHandshake };
enum class ReplyForm { Ident, BandIdent, LongIdent };
// The English port-open message: the channel and FM editors have their own.
enum class PortTextStyle { Editor, ChannelEditor };

// Where an accepted band-carrying reply shows the link text: the FM editor
// puts the Chinese text in panel 4; other windows name their panel and take
// the language in force.
struct LinkTextPlace {
    int panel = 4;
    bool inLanguage = false;
};

struct AddressSubstitution {
    std::uint16_t from;
    std::uint16_t to;
};

struct EngineParams {
    TransferWindow window;
    OpeningSequence opening;
    ReplyForm reply;
    int pacingMs;  // second and later bytes; 0 sends the whole frame in the first tick
    std::uint16_t readStart;
    int lastReadBlock;  // blocks a read fetches; 0: the transfer ends at the accepted reply
    std::uint16_t writeStart;
    int lastWriteBlock;       // the last row a write sends, or with writeEndsAtLastRow the number of rows
    bool writeEndsAtLastRow;  // the write completes when BlockIndex reaches (not passes) it
    int retryPauseMs;
    PortTextStyle portText;
    std::optional<AddressSubstitution> substitution;  // the FM band-limit block
    std::vector<std::uint16_t> writeAddresses;         // a window's own address table, per row
    LinkTextPlace bandLinkText{};                      // band-carrying replies only
};

const EngineParams& engineParams(TransferWindow window);

}  // namespace radiolink
