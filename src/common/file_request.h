#pragma once
// The hand-off from a file dialog to the editor that showed it. A confirmed
// name becomes a request of one kind (the four request flags), addressed to
// that editor and carrying its own file name. The editors' Timer4 takes the
// requests addressed to them; an editor never takes another's request, and a
// second dialog confirmed before a request is taken cannot redirect it.
//
// ChosenFileName and the four flags stay as the windows know them: a
// confirmed name goes into ChosenFileName, and a flag is raised while any
// request of its kind waits.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/message_box.h"

namespace common {

struct SharedState;

// One per request flag.
enum class RequestKind { SettingsOpen, SettingsSave, ChannelOpen, ChannelSave };

// The flag pairs the editors watch: .menu and .sig requests go through the
// settings pair, .chann and .adj requests through the channel pair.
enum class RequestPair { Settings, Channel };

// The windows that show file dialogs or poll the flags. A request is
// addressed to a window, not to one loading of it, so a request waits for
// an editor that is closed and opened again.
enum class FileOwner { Chann, FM, Option, Dtmf, TwoTone, FiveTone, AdjTxp, AdjMod, AdjTune };

struct PendingFileRequest {
    RequestKind kind;
    FileOwner owner;
    std::string fileName;
};

// The requests confirmed and not yet taken, oldest first; at most one per
// kind and owner. Lives in SharedState.
struct FileRequestQueue {
    std::vector<PendingFileRequest> pending;
    // The program's message boxes: while one is open, a handler waits in it
    // halfway through its work, and no request is taken until the box has
    // closed and the handler has returned. Set at start-up.
    const platform::MessageBoxService* boxes = nullptr;
};

class FileRequest {
public:
    using FileAction = std::function<void(const std::string& fileName)>;

    // A name the dialog accepted: ChosenFileName = fileName, the kind's flag
    // raised, and a request for `owner`. A request of the same kind that
    // `owner` has not taken yet gets the new name.
    static void raise(SharedState& state, RequestKind kind, FileOwner owner, const std::string& fileName);

    // Takes the request of this kind addressed to `owner` and returns its
    // file name; the flag is cleared unless a request of the same kind for
    // another editor still waits. The name is also put into ChosenFileName,
    // so code that reads it during the load or save sees this request's
    // name. Nothing is taken while the owner transfers (`ownerBusy`) or while
    // a message box is open: the request waits for the end of the transfer,
    // or for the box to close.
    static std::optional<std::string> take(SharedState& state, RequestKind kind, FileOwner owner, bool ownerBusy);

    // Whether a request of this kind waits for `owner`.
    static bool pending(const SharedState& state, RequestKind kind, FileOwner owner);

    // One tick of an editor's file poll: the open request of the pair first,
    // then, in the same tick, its save request.
    static void poll(SharedState& state, RequestPair pair, FileOwner owner, bool ownerBusy,
                     const FileAction& loadFromFile, const FileAction& saveToFile);

    static RequestKind openKind(RequestPair pair);
    static RequestKind saveKind(RequestPair pair);
    // The shared flag of a kind (SettingsOpenRequest ... ChannelSaveRequest).
    static bool& flag(SharedState& state, RequestKind kind);
    static bool flag(const SharedState& state, RequestKind kind);
};

}  // namespace common
