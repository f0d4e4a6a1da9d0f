#pragma once
// The drive, folder and file lists of the file dialogs.
//
// The user gestures (pick, open, click) move the focus to the list first, as
// any press does; a LostFocus handler that keeps the focus away ends them.
//
// All three start at the start folder (the process's working folder unless
// one is injected with setStartFolder) and go back to it, re-reading the
// disk, at every load of their form. Listing never fails: a folder that
// cannot be read lists nothing. Names are listed sorted by code point, and
// hidden entries (a leading ".") are left out.
#include <functional>
#include <string>
#include <vector>

#include "platform/control.h"

namespace platform {

// What the lists share: the start folder.
class FolderControl : public Control {
public:
    using Control::Control;
    bool takesFocus() const override { return true; }
    // Empty: the process's working folder, read at each load.
    void setStartFolder(std::string folder) { start_ = std::move(folder); }
    std::string startFolder() const;

    void saveDesignState() override;
    void restoreDesignState() override;

protected:
    // Back to the start folder without events, listing read afresh.
    virtual void reset() = 0;

private:
    std::string start_;
};

// The machine's drives: on Linux a single entry, the root.
class DriveList : public FolderControl {
public:
    explicit DriveList(Container& parent, std::string name = {}, int index = -1);

    // The drive roots offered; the platform's own table is {"/"}.
    void setDrives(std::vector<std::string> roots);
    const std::vector<std::string>& drives() const { return drives_; }
    int listIndex() const { return pick_; }
    // The chosen drive's root.
    const std::string& drive() const { return drives_[static_cast<std::size_t>(pick_)]; }
    // The chosen drive's current folder: the start folder when it lies on
    // that drive, the drive's root otherwise.
    std::string folder() const;

    // A pick: Change when the drive changes. A drive that cannot be read is
    // not taken: the list stays on the previous drive, without a message.
    void userPick(int index);

    std::function<void()> onChange;

protected:
    void reset() override;

private:
    std::vector<std::string> drives_{"/"};
    int pick_ = 0;
};

// The folder list: a path and its sub-folders.
class DirList : public FolderControl {
public:
    explicit DirList(Container& parent, std::string name = {}, int index = -1);

    const std::string& path() const { return path_; }
    // A relative path is taken from the working folder. Change whenever the
    // path changes; a path that is not a folder is a PlatformError and
    // changes nothing.
    void setPath(const std::string& path);
    // The sub-folders' names.
    const std::vector<std::string>& folders() const { return folders_; }

    // A double-click on a sub-folder, or on the parent entry.
    void userOpen(int index);
    void userOpenParent();

    std::function<void()> onChange;

protected:
    void reset() override;

private:
    void go(const std::string& path);

    std::string path_;
    std::vector<std::string> folders_;
};

// The file list: the regular files of a folder whose names match a pattern.
class FileList : public FolderControl {
public:
    explicit FileList(Container& parent, std::string name = {}, int index = -1);

    const std::string& path() const { return path_; }
    // Re-reads the list; a path that is not a folder is a PlatformError.
    void setPath(const std::string& path);
    // "*" and "?" wildcards, letters matched without regard to ASCII case,
    // so "*.menu" also lists "A.MENU". Setting it re-reads the list.
    const std::string& pattern() const { return pattern_; }
    void setPattern(const std::string& pattern);
    const std::vector<std::string>& files() const { return files_; }
    void refresh();

    // The selected file's bare name; empty when none is selected.
    const std::string& fileName() const { return fileName_; }
    int listIndex() const { return pick_; }

    // A click on a file: FileName is set, then Click.
    void userClick(int index);

    std::function<void()> onClick;

    void saveDesignState() override;
    void restoreDesignState() override;

protected:
    void reset() override;

private:
    std::string path_;
    std::string pattern_ = "*";
    std::string designPattern_ = "*";
    std::vector<std::string> files_;
    std::string fileName_;
    int pick_ = -1;
};

// Whether `name` matches a "*"/"?" pattern, ASCII letters without case.
bool matchesPattern(const std::string& name, const std::string& pattern);

}  // namespace platform
