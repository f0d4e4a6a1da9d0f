/*
 * Implements the drive, folder and file lists over std::filesystem. Local helpers normalise folder
 * names, test whether a folder can be listed, and list a folder's visible entries through a
 * filter; DirList keeps sub-folders and FileList keeps regular files matching a wildcard pattern.
 * Each list's reset returns it to FolderControl::startFolder without events, and the constructors
 * and both design-state hooks call it, so every load re-reads the disk. User gestures do their
 * work inside input::pressAfterFocus and check their index again there, since focus handlers may
 * have re-read the list by then.
 */
#include "platform/file_lists.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "platform/errors.h"
#include "platform/user_input.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

// An absolute, normalised folder name without a trailing separator (the
// root excepted).
std::string normalFolder(const std::string& path) {
    std::error_code ec;
    fs::path p = fs::absolute(fs::path(path), ec);
    // When the absolute form cannot be built, the path is kept as given, which may leave it
    // relative.
    if (ec) p = fs::path(path);
    // Purely textual: "/a/b/../c/" becomes "/a/c/", and the loop below trims it to "/a/c" while a
    // bare "/" stays.
    p = p.lexically_normal();
    std::string s = p.string();
    while (s.size() > 1 && s.back() == '/') s.pop_back();
    return s;
}

bool isFolder(const std::string& path) {
    std::error_code ec;
    return fs::is_directory(path, ec);
}

bool readable(const std::string& path) {
    std::error_code ec;
    // Opening an iterator is the test: a folder that exists but cannot be listed counts as
    // unreadable.
    fs::directory_iterator it(path, ec);
    return !ec;
}

bool hidden(const std::string& name) { return !name.empty() && name.front() == '.'; }

// The visible entries of `folder` that `keep` accepts, sorted by code point.
template <class Keep>
std::vector<std::string> listFolder(const std::string& folder, Keep keep) {
    std::vector<std::string> names;
    std::error_code ec;
    fs::directory_iterator it(folder, ec);
    if (ec) return names;
    for (const fs::directory_iterator end; it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (!hidden(name) && keep(*it, name)) names.push_back(name);
    }
    // The partial list is dropped rather than shown, so listing never raises and never shows half
    // a folder.
    if (ec) names.clear();  // a folder that fails half-way lists nothing
    std::sort(names.begin(), names.end());  // bytewise: code-point order in UTF-8
    return names;
}

// Whether `folder` lies on the drive whose root is `root`.
bool onDrive(const std::string& folder, const std::string& root) {
    if (folder.compare(0, root.size(), root) != 0) return false;
    // The separator check stops false prefixes: root "/mnt/d" holds "/mnt/d/x" but not "/mnt/dx",
    // and a root ending in "/" holds every folder it prefixes.
    return folder.size() == root.size() || root.back() == '/' || folder[root.size()] == '/';
}

char lowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

// Traced: "A.MENU" against "*.menu" first fails 'A' against '.', so the star takes 'A' and the
// rest matches case-blind. An empty pattern matches only an empty name.
bool matchesPattern(const std::string& name, const std::string& pattern) {
    // Iterative wildcard match with backtracking to the last "*".
    std::size_t n = 0, p = 0;
    std::size_t starP = std::string::npos, starN = 0;
    while (n < name.size()) {
        if (p < pattern.size() && pattern[p] == '*') {
            starP = p++;
            starN = n;
        } else if (p < pattern.size() && (pattern[p] == '?' || lowerAscii(pattern[p]) == lowerAscii(name[n]))) {
            ++p;
            ++n;
        } else if (starP != std::string::npos) {
            // On a mismatch after a star, the star swallows one more name character and matching
            // resumes just after it.
            p = starP + 1;
            n = ++starN;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    return p == pattern.size();
}

std::string FolderControl::startFolder() const {
    if (!start_.empty()) return normalFolder(start_);
    std::error_code ec;
    const fs::path cwd = fs::current_path(ec);
    // With no injected folder and an unreadable working folder, the lists fall back to the root.
    return ec ? std::string("/") : normalFolder(cwd.string());
}

void FolderControl::saveDesignState() {
    Control::saveDesignState();
    // Both hooks end in reset, so saving or restoring the design state also re-reads the disk.
    reset();
}

void FolderControl::restoreDesignState() {
    Control::restoreDesignState();
    reset();
}

// --- DriveList ---------------------------------------------------------------

DriveList::DriveList(Container& parent, std::string name, int index)
    : FolderControl(parent, std::move(name), index) {
    reset();
}

void DriveList::setDrives(std::vector<std::string> roots) {
    // Rejected before anything changes, so drive() always has an entry to index.
    if (roots.empty()) throw PlatformError("A drive list needs at least one drive");
    drives_ = std::move(roots);
    reset();
}

std::string DriveList::folder() const {
    const std::string& root = drive();
    const std::string start = startFolder();
    if (onDrive(start, root)) return start;
    return root;
}

void DriveList::userPick(int index) {
    if (index < 0 || index >= static_cast<int>(drives_.size())) throw PlatformError("Invalid drive index");
    input::pressAfterFocus(*this, [&] {
        if (index == pick_) return;
        // Re-picking the current drive or picking an unreadable one raises no Change.
        if (!readable(drives_[static_cast<std::size_t>(index)])) return;  // stays on the previous drive
        pick_ = index;
        changed();
        raise(onChange);
    });
}

void DriveList::reset() {
    // The drive that holds the start folder, the longest root that prefixes it.
    const std::string start = startFolder();
    pick_ = 0;
    std::size_t best = 0;
    for (std::size_t k = 0; k < drives_.size(); ++k) {
        const std::string& root = drives_[k];
        // Longest matching root wins: with drives {"/", "/mnt/d"} and start "/mnt/d/x", "/" scores
        // 1 and "/mnt/d" scores 6, so pick_ becomes 1; with no match pick_ stays 0.
        if (onDrive(start, root) && root.size() > best) {
            best = root.size();
            pick_ = static_cast<int>(k);
        }
    }
    changed();
}

// --- DirList -----------------------------------------------------------------

DirList::DirList(Container& parent, std::string name, int index)
    : FolderControl(parent, std::move(name), index) {
    reset();
}

void DirList::go(const std::string& path) {
    path_ = path;
    folders_ = listFolder(path_, [](const fs::directory_entry& e, const std::string&) {
        std::error_code ec;
        return e.is_directory(ec);
    });
}

void DirList::setPath(const std::string& path) {
    const std::string target = normalFolder(path);
    if (!isFolder(target)) throw PlatformError("Path not found");
    // The same folder raises no Change and keeps the old listing.
    if (target == path_) return;
    go(target);
    changed();
    raise(onChange);
}

void DirList::userOpen(int index) {
    if (index < 0 || index >= static_cast<int>(folders_.size())) throw PlatformError("Invalid folder index");
    input::pressAfterFocus(*this, [&] {
        if (index >= static_cast<int>(folders_.size())) return;
        const fs::path sub = fs::path(path_) / folders_[static_cast<std::size_t>(index)];
        if (isFolder(sub.string())) setPath(sub.string());  // unless gone since the list was read
    });
}

void DirList::userOpenParent() {
    const fs::path parent = fs::path(path_).parent_path();
    // At the root the parent equals the path itself, so nothing happens.
    if (parent.empty() || parent.string() == path_) return;
    input::pressAfterFocus(*this, [&] {
        if (isFolder(parent.string())) setPath(parent.string());
    });
}

void DirList::reset() {
    go(startFolder());
    changed();
}

// --- FileList ----------------------------------------------------------------

FileList::FileList(Container& parent, std::string name, int index)
    : FolderControl(parent, std::move(name), index) {
    reset();
}

void FileList::refresh() {
    files_ = listFolder(path_, [this](const fs::directory_entry& e, const std::string& name) {
        std::error_code ec;
        return e.is_regular_file(ec) && matchesPattern(name, pattern_);
    });
    // Every re-read deselects and empties FileName.
    pick_ = -1;
    fileName_.clear();
    changed();
}

void FileList::setPath(const std::string& path) {
    const std::string target = normalFolder(path);
    if (!isFolder(target)) throw PlatformError("Path not found");
    // Unlike DirList, the same folder is still re-read, and no event is raised.
    path_ = target;
    refresh();
}

void FileList::setPattern(const std::string& pattern) {
    pattern_ = pattern;
    refresh();
}

void FileList::userClick(int index) {
    if (index < 0 || index >= static_cast<int>(files_.size())) throw PlatformError("Invalid file index");
    input::pressAfterFocus(*this, [&] {
        // The item under the pointer now: a LostFocus handler may have re-read the list.
        if (index >= static_cast<int>(files_.size())) return;
        pick_ = index;
        // FileName is set before Click, so the handler reads the new name.
        fileName_ = files_[static_cast<std::size_t>(index)];
        changed();
        raise(onClick);
    });
}

void FileList::saveDesignState() {
    // The pattern is saved before the base call because the base hook's reset refreshes with
    // pattern_.
    designPattern_ = pattern_;
    FolderControl::saveDesignState();
}

void FileList::restoreDesignState() {
    // Restored first, so reset's re-read lists with the design pattern.
    pattern_ = designPattern_;
    FolderControl::restoreDesignState();
}

void FileList::reset() {
    path_ = startFolder();
    refresh();
}

}  // namespace platform
