#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

// The dynamic value kept under one key of a box: the plain kinds (null, bool,
// 64-bit integer, double, text, list, text-keyed map) plus records and
// enumerations written by adapters registered under fixed one-byte type ids.
// Type ids are part of the stored data and never change.
namespace corvane::store {

class Value;
using List = std::vector<Value>;

// A text-keyed map that keeps insertion order (stored data round-trips in the
// order it was written; JSON views show keys in that order).
class Map {
public:
    using Entry = std::pair<std::string, Value>;

    Map() = default;
    Map(std::initializer_list<Entry> entries);

    const Value* find(std::string_view key) const;
    Value* find(std::string_view key);
    bool contains(std::string_view key) const { return find(key) != nullptr; }
    // Replaces the value of an existing key in place, appends a new key.
    void set(std::string key, Value value);
    bool erase(std::string_view key);
    // Defined below, once Value is complete (clang instantiates eagerly).
    std::size_t size() const;
    bool empty() const;
    std::vector<Entry>::const_iterator begin() const;
    std::vector<Entry>::const_iterator end() const;
    bool operator==(const Map& other) const;

private:
    std::vector<Entry> entries_;
};

// A record or enumeration value held by the adapter that wrote it.
struct Custom {
    std::uint8_t typeId = 0;
    std::type_index type = typeid(void);
    std::shared_ptr<const void> object;
    // Compares two objects of the same C++ type; set by the adapter.
    bool (*equals)(const void*, const void*) = nullptr;
};

// Records and enumerations specialise this trait next to their type:
//   template <> struct StoreType<Spi> {
//       static constexpr std::uint8_t typeId = 3;
//       static constexpr const char* name = "Spi";
//       static void write(Writer&, const Spi&);
//       static Spi read(Reader&);          // throws StoreError
//   };
template <class T> struct StoreType;

// Thrown by the codec; "Not enough bytes available." when input runs out.
class StoreError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Value {
public:
    enum class Kind { Null, Bool, Int, Double, String, List, Map, Custom };

    Value() = default;
    Value(std::nullptr_t) {}
    Value(bool v) : data_(v) {}
    Value(int v) : data_(std::int64_t{v}) {}
    Value(std::int64_t v) : data_(v) {}
    Value(double v) : data_(v) {}
    Value(std::string v) : data_(std::move(v)) {}
    Value(const char* v) : data_(std::string(v)) {}
    Value(List v) : data_(std::move(v)) {}
    Value(Map v) : data_(std::move(v)) {}
    Value(Custom v) : data_(std::move(v)) {}

    // Wraps a record or enumeration that has a StoreType specialisation.
    template <class T> static Value of(T v) {
        Custom c;
        c.typeId = StoreType<T>::typeId;
        c.type = typeid(T);
        c.object = std::make_shared<const T>(std::move(v));
        c.equals = [](const void* a, const void* b) {
            return *static_cast<const T*>(a) == *static_cast<const T*>(b);
        };
        return Value(std::move(c));
    }

    Kind kind() const { return static_cast<Kind>(data_.index()); }
    bool isNull() const { return kind() == Kind::Null; }

    // Typed access without conversion: nullptr when the value is of another
    // kind. T is one of bool, std::int64_t, double, std::string, List, Map,
    // or a type with a StoreType specialisation.
    template <class T> const T* as() const {
        if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, std::int64_t> ||
                      std::is_same_v<T, double> || std::is_same_v<T, std::string> ||
                      std::is_same_v<T, List> || std::is_same_v<T, Map>) {
            return std::get_if<T>(&data_);
        } else {
            const auto* c = std::get_if<Custom>(&data_);
            if (!c || c->type != std::type_index(typeid(T))) return nullptr;
            return static_cast<const T*>(c->object.get());
        }
    }
    template <class T> bool is() const { return as<T>() != nullptr; }

    const Custom* custom() const { return std::get_if<Custom>(&data_); }

    // The kind's name as shown in store warnings ("is: int"): "Null", "bool",
    // "int", "double", "String", "List", "Map", or the record's type name.
    std::string typeName() const;

    // The JSON form of plain values; records and enumerations use the JSON
    // writer registered with their adapter (null when none is registered).
    nlohmann::ordered_json toJson() const;
    // Plain values only: objects become Map, arrays List, numbers Int or Double.
    static Value fromJson(const nlohmann::ordered_json& json);

    bool operator==(const Value& other) const;

private:
    std::variant<std::monostate, bool, std::int64_t, double, std::string, List, Map, Custom> data_;
};

inline std::size_t Map::size() const {
    return entries_.size();
}
inline bool Map::empty() const {
    return entries_.empty();
}
inline std::vector<Map::Entry>::const_iterator Map::begin() const {
    return entries_.begin();
}
inline std::vector<Map::Entry>::const_iterator Map::end() const {
    return entries_.end();
}

// Byte writer and reader of the box value encoding.
class Writer {
public:
    void writeByte(std::uint8_t b) { bytes_.push_back(static_cast<char>(b)); }
    void writeValue(const Value& v);
    const std::string& bytes() const { return bytes_; }
    std::string take() { return std::move(bytes_); }

    // A record: the field count, then (field number, value) pairs.
    void beginRecord(std::uint8_t fieldCount) { writeByte(fieldCount); }
    void writeField(std::uint8_t number, const Value& v) {
        writeByte(number);
        writeValue(v);
    }

private:
    std::string bytes_;
};

class Reader {
public:
    explicit Reader(std::string_view bytes) : bytes_(bytes) {}
    std::uint8_t readByte();
    Value readValue();
    // Reads a record's count byte and its (field number, value) pairs; a
    // field number seen twice keeps the last value.
    std::vector<std::pair<std::uint8_t, Value>> readRecordFields();
    bool atEnd() const { return pos_ >= bytes_.size(); }

private:
    friend class Writer;
    std::string_view take(std::size_t n);
    std::string_view bytes_;
    std::size_t pos_ = 0;
    int depth_ = 0;
};

// Helpers for StoreType::read implementations.
const Value* fieldOf(const std::vector<std::pair<std::uint8_t, Value>>& fields, std::uint8_t number);

// Encodes / decodes one whole stored value (what a box keeps per key).
std::string encodeValue(const Value& v);
Value decodeValue(std::string_view bytes); // throws StoreError

// Registry of record and enumeration adapters by type id.
class Adapters {
public:
    struct Entry {
        std::uint8_t typeId = 0;
        std::string name;
        std::function<void(Writer&, const Custom&)> write;
        std::function<Value(Reader&)> read;
        std::function<nlohmann::ordered_json(const Custom&)> toJson; // optional
    };

    // Registers T's adapter unless one with that type id is registered.
    // Returns false when the id was taken already.
    template <class T> static bool add(std::function<nlohmann::ordered_json(const T&)> toJson = {}) {
        Entry e;
        e.typeId = StoreType<T>::typeId;
        e.name = StoreType<T>::name;
        e.write = [](Writer& w, const Custom& c) {
            StoreType<T>::write(w, *static_cast<const T*>(c.object.get()));
        };
        e.read = [](Reader& r) { return Value::of<T>(StoreType<T>::read(r)); };
        if (toJson)
            e.toJson = [toJson](const Custom& c) { return toJson(*static_cast<const T*>(c.object.get())); };
        return addEntry(std::move(e));
    }
    static bool addEntry(Entry e);
    static bool isRegistered(std::uint8_t typeId);
    static const Entry* find(std::uint8_t typeId);
};

} // namespace corvane::store
