/*
 * Keeps the queue of confirmed file names in SharedState and mirrors it into the four request
 * flags. raise adds the request for a kind and owner, or renames it. An editor's periodic poll
 * calls take, which removes that editor's own open request and then its save request and runs the
 * matching action. take waits while the editor is transferring or a message box is open.
 */
#include "common/file_request.h"

#include <algorithm>

#include "common/shared_state.h"

namespace common {

namespace {

// Used after a removal, to decide whether the kind's flag stays raised.
bool anyPending(const SharedState& state, RequestKind kind) {
    const auto& q = state.fileRequests.pending;
    return std::any_of(q.begin(), q.end(), [kind](const PendingFileRequest& r) { return r.kind == kind; });
}

// The request of this kind raised for this owner.
auto isRequest(RequestKind kind, FileOwner owner) {
    return [kind, owner](const PendingFileRequest& r) { return r.kind == kind && r.owner == owner; };
}

}  // namespace

// ChannelSave leaves the switch and reaches the final return, so every kind maps to a flag.
bool& FileRequest::flag(SharedState& state, RequestKind kind) {
    switch (kind) {
        case RequestKind::SettingsOpen: return state.SettingsOpenRequest;
        case RequestKind::SettingsSave: return state.SettingsSaveRequest;
        case RequestKind::ChannelOpen: return state.ChannelOpenRequest;
        case RequestKind::ChannelSave: break;
    }
    return state.ChannelSaveRequest;
}

// The cast only reuses the mapping; this overload reads the flag and returns it by value.
bool FileRequest::flag(const SharedState& state, RequestKind kind) {
    return flag(const_cast<SharedState&>(state), kind);
}

RequestKind FileRequest::openKind(RequestPair pair) {
    return pair == RequestPair::Settings ? RequestKind::SettingsOpen : RequestKind::ChannelOpen;
}

RequestKind FileRequest::saveKind(RequestPair pair) {
    return pair == RequestPair::Settings ? RequestKind::SettingsSave : RequestKind::ChannelSave;
}

void FileRequest::raise(SharedState& state, RequestKind kind, FileOwner owner, const std::string& fileName) {
    state.ChosenFileName = fileName;
    auto& q = state.fileRequests.pending;
    // There is at most one request per kind and owner. A second confirmation before the take
    // renames the request and keeps its place in the queue.
    auto it = std::find_if(q.begin(), q.end(), isRequest(kind, owner));
    if (it != q.end()) {
        it->fileName = fileName;
    } else {
        q.push_back({kind, owner, fileName});
    }
    flag(state, kind) = true;
}

std::optional<std::string> FileRequest::take(SharedState& state, RequestKind kind, FileOwner owner,
                                             bool ownerBusy) {
    if (ownerBusy) return std::nullopt;
    const platform::MessageBoxService* boxes = state.fileRequests.boxes;
    if (boxes && boxes->openBoxes() > 0) return std::nullopt;
    auto& q = state.fileRequests.pending;
    auto it = std::find_if(q.begin(), q.end(), isRequest(kind, owner));
    if (it == q.end()) return std::nullopt;
    std::string name = std::move(it->fileName);
    q.erase(it);
    // Example: ChannelOpen requests wait for Chann and AdjTxp. When Chann takes its request, the
    // flag stays true because AdjTxp's request still waits.
    flag(state, kind) = anyPending(state, kind);
    state.ChosenFileName = name;
    return name;
}

bool FileRequest::pending(const SharedState& state, RequestKind kind, FileOwner owner) {
    const auto& q = state.fileRequests.pending;
    return std::any_of(q.begin(), q.end(), isRequest(kind, owner));
}

void FileRequest::poll(SharedState& state, RequestPair pair, FileOwner owner, bool ownerBusy,
                       const FileAction& loadFromFile, const FileAction& saveToFile) {
    // The open request is taken before the save request in the same tick. An empty action still
    // removes its request, and the name is dropped.
    if (auto name = take(state, openKind(pair), owner, ownerBusy)) {
        if (loadFromFile) loadFromFile(*name);
    }
    if (auto name = take(state, saveKind(pair), owner, ownerBusy)) {
        if (saveToFile) saveToFile(*name);
    }
}

}  // namespace common
