#pragma once
// The system's store of named values: keys found by a root and a path, each
// holding typed values. Calls answer with 0 for success and a failure code
// otherwise, as the store itself does. This platform has no such store, so
// the program runs with an empty one; tests fill the in-memory store.
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace platform {

class KeyValueStore {
public:
    using Handle = std::uint32_t;
    // The root of the machine-wide keys.
    static constexpr std::uint32_t kLocalMachine = 0x80000002;
    // Value types: text, and a 32-bit number stored low byte first.
    static constexpr std::uint32_t kTypeText = 1;
    static constexpr std::uint32_t kTypeNumber = 4;
    static constexpr long kNotFound = 2;
    static constexpr long kMoreData = 234;
    static constexpr long kInvalidHandle = 6;

    virtual ~KeyValueStore() = default;
    // Opens root\path; `handle` is set only on success.
    virtual long openKey(std::uint32_t root, const std::string& path, std::uint32_t options, std::uint32_t access,
                         Handle& handle) = 0;
    // Reads value `name` of an open key into `buffer`, which holds `size`
    // bytes; on success `type` is the value's type and `size` the bytes
    // written. A value longer than the buffer fails with kMoreData.
    virtual long queryValue(Handle key, const std::string& name, std::uint32_t& type, std::uint8_t* buffer,
                            std::uint32_t& size) = 0;
    virtual long closeKey(Handle key) = 0;
};

// The store in memory: empty as the program's own, filled by tests. It
// records every call so a test can see how it was used.
class MemoryKeyValueStore : public KeyValueStore {
public:
    struct Value {
        std::uint32_t type = kTypeText;
        std::vector<std::uint8_t> bytes;
    };
    struct OpenCall {
        std::uint32_t root;
        std::string path;
        std::uint32_t options;
        std::uint32_t access;
    };

    // Creates the key if needed and sets one of its values.
    void set(std::uint32_t root, const std::string& path, const std::string& name, Value value);
    // A text value stored with its terminating 0, as the system stores text.
    void setText(std::uint32_t root, const std::string& path, const std::string& name, const std::string& text);
    // An existing key without values.
    void addKey(std::uint32_t root, const std::string& path);

    long openKey(std::uint32_t root, const std::string& path, std::uint32_t options, std::uint32_t access,
                 Handle& handle) override;
    long queryValue(Handle key, const std::string& name, std::uint32_t& type, std::uint8_t* buffer,
                    std::uint32_t& size) override;
    long closeKey(Handle key) override;

    std::vector<OpenCall> opens;
    std::vector<std::string> queries;  // value names, in call order
    std::vector<Handle> closes;
    // Handles opened and not closed yet.
    int openHandles() const { return static_cast<int>(open_.size()); }

private:
    using KeyId = std::pair<std::uint32_t, std::string>;
    std::map<KeyId, std::map<std::string, Value>> keys_;
    std::map<Handle, KeyId> open_;
    Handle next_ = 0x100;
};

}  // namespace platform
