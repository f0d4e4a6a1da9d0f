/*
 * Keeps the in-memory store in two maps: keys_ maps a root and a case-folded path to that key's
 * values, which are looked up by case-folded name, and open_ maps each handed-out handle to its
 * key. A key must exist, through set, setText or addKey, before openKey gives a handle, and
 * queryValue and closeKey look that handle up in open_. Each of the three store calls records
 * itself first, so failed calls are recorded too.
 */
#include "platform/key_value_store.h"

#include <algorithm>
#include <cctype>

namespace platform {

namespace {
// Key paths are compared without regard to case, as the system does.
std::string folded(const std::string& s) {
    // Goes through unsigned char because std::tolower needs a non-negative value, and folds byte
    // by byte, so "Software\Kestra" and "SOFTWARE\kestra" name the same key.
    std::string out = s;
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}
}  // namespace

void MemoryKeyValueStore::set(std::uint32_t root, const std::string& path, const std::string& name, Value value) {
    // operator[] creates the key and the value on first use, and a later set of the same name in
    // any case replaces the value.
    keys_[{root, folded(path)}][folded(name)] = std::move(value);
}

void MemoryKeyValueStore::setText(std::uint32_t root, const std::string& path, const std::string& name,
                                  const std::string& text) {
    Value v{kTypeText, std::vector<std::uint8_t>(text.begin(), text.end())};
    // The text "abc" is stored as four bytes, the three letters and the 0, so a query reports a
    // size of 4.
    v.bytes.push_back(0);
    set(root, path, name, std::move(v));
}

// operator[] alone inserts an empty value map, so openKey then succeeds while every queryValue
// answers kNotFound.
void MemoryKeyValueStore::addKey(std::uint32_t root, const std::string& path) { keys_[{root, folded(path)}]; }

long MemoryKeyValueStore::openKey(std::uint32_t root, const std::string& path, std::uint32_t options,
                                  std::uint32_t access, Handle& handle) {
    // The path is recorded as the caller gave it, not folded.
    opens.push_back({root, path, options, access});
    const KeyId id{root, folded(path)};
    if (keys_.find(id) == keys_.end()) return kNotFound;
    // Handles count up from 0x100, and each open gets a new one, even for a key that is already
    // open.
    handle = next_++;
    open_[handle] = id;
    return 0;
}

long MemoryKeyValueStore::queryValue(Handle key, const std::string& name, std::uint32_t& type, std::uint8_t* buffer,
                                     std::uint32_t& size) {
    queries.push_back(name);
    const auto h = open_.find(key);
    if (h == open_.end()) return kInvalidHandle;
    const auto& values = keys_[h->second];
    const auto v = values.find(folded(name));
    if (v == values.end()) return kNotFound;
    // A value longer than the buffer leaves buffer, size and type unchanged, so the caller does
    // not learn the size it needs.
    if (v->second.bytes.size() > size) return kMoreData;
    std::copy(v->second.bytes.begin(), v->second.bytes.end(), buffer);
    size = static_cast<std::uint32_t>(v->second.bytes.size());
    type = v->second.type;
    return 0;
}

long MemoryKeyValueStore::closeKey(Handle key) {
    closes.push_back(key);
    // A handle closed once is gone from open_, so closing it again answers kInvalidHandle.
    return open_.erase(key) ? 0 : kInvalidHandle;
}

}  // namespace platform
