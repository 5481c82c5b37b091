/*
 * Implements stored values: a map that keeps insertion order, comparison, JSON conversion and the
 * binary form described below. encodeValue runs a Writer over a value tree and decodeValue runs a
 * Reader over the bytes, both recursing into lists and maps. Records and enumerations go through
 * one shared registry of adapters keyed by type id, so an adapter must be registered before values
 * of its type are written or read. Writer and Reader mirror each other: a layout change on one
 * side needs the same change on the other.
 */
#include "foundation/store/value.h"

#include <array>
#include <bit>
#include <cstring>
#include <limits>
#include <mutex>
#include <shared_mutex>

// Box value encoding: one tag byte, then the payload.
//   0 null · 1 false · 2 true
//   3 int: 8 bytes little-endian two's complement
//   4 double: the 8 bytes of the IEEE-754 value, little-endian
//   5 text: u32 little-endian byte length, then UTF-8 bytes
//   6 list: u32 count, then that many values
//   7 map: u32 count, then (u32 key length, key bytes, value) per entry
//   8 record or enumeration: the type id byte, then what its adapter writes
// Every length is checked against the bytes left before anything is
// allocated, and nesting is bounded, so a damaged entry fails with a
// StoreError instead of exhausting memory or the stack.
namespace corvane::store {

namespace {

// These numbers are part of the stored bytes, so renumbering one would make existing entries
// decode as another kind or fail.
enum Tag : std::uint8_t {
    TagNull = 0,
    TagFalse = 1,
    TagTrue = 2,
    TagInt = 3,
    TagDouble = 4,
    TagString = 5,
    TagList = 6,
    TagMap = 7,
    TagCustom = 8,
};

// The outermost value counts as level 1, so a scalar inside 63 nested lists still decodes and one
// inside 64 throws.
constexpr int maxDepth = 64;
constexpr const char* notEnoughBytes = "Not enough bytes available.";

// Shifting instead of copying memory gives the same bytes whatever the byte order of the machine.
void writeU64(Writer& w, std::uint64_t v) {
    for (int i = 0; i < 8; ++i)
        w.writeByte(static_cast<std::uint8_t>(v >> (8 * i)));
}

void writeU32(Writer& w, std::size_t n) {
    // Lengths and counts have four bytes in the format; a larger size would be cut off silently
    // and the reader would lose its place. As an example of the layout, 258 is written as 2, 1, 0,
    // 0.
    if (n > std::numeric_limits<std::uint32_t>::max()) throw StoreError("Value too large to store.");
    for (int i = 0; i < 4; ++i)
        w.writeByte(static_cast<std::uint8_t>(n >> (8 * i)));
}

void writeText(Writer& w, const std::string& s) {
    writeU32(w, s.size());
    for (char c : s)
        w.writeByte(static_cast<std::uint8_t>(c));
}

} // namespace

// ---- Map -------------------------------------------------------------------

Map::Map(std::initializer_list<Entry> entries) {
    for (const auto& e : entries)
        set(e.first, e.second);
}

const Value* Map::find(std::string_view key) const {
    for (const auto& e : entries_)
        if (e.first == key) return &e.second;
    return nullptr;
}

Value* Map::find(std::string_view key) {
    for (auto& e : entries_)
        if (e.first == key) return &e.second;
    return nullptr;
}

void Map::set(std::string key, Value value) {
    // An existing key keeps its position and only its value changes; a new key goes to the end.
    // Keys therefore stay unique, which find relies on when it stops at the first match.
    if (auto* v = find(key)) {
        *v = std::move(value);
        return;
    }
    entries_.emplace_back(std::move(key), std::move(value));
}

bool Map::erase(std::string_view key) {
    for (auto it = entries_.begin(); it != entries_.end(); ++it) {
        if (it->first == key) {
            entries_.erase(it);
            return true;
        }
    }
    return false;
}

bool Map::operator==(const Map& other) const {
    // Order counts: two maps with the same entries inserted in a different order are not equal.
    return entries_ == other.entries_;
}

// ---- Value -----------------------------------------------------------------

std::string Value::typeName() const {
    switch (kind()) {
    case Kind::Null:
        return "Null";
    case Kind::Bool:
        return "bool";
    case Kind::Int:
        return "int";
    case Kind::Double:
        return "double";
    case Kind::String:
        return "String";
    case Kind::List:
        return "List";
    case Kind::Map:
        return "Map";
    case Kind::Custom: {
        const auto* entry = Adapters::find(custom()->typeId);
        // A type id without an adapter still gets a printable name, so this can be used in
        // messages about unregistered types.
        return entry ? entry->name : "Custom";
    }
    }
    return "Null";
}

nlohmann::ordered_json Value::toJson() const {
    switch (kind()) {
    case Kind::Null:
        return nullptr;
    case Kind::Bool:
        return *as<bool>();
    case Kind::Int:
        return *as<std::int64_t>();
    case Kind::Double:
        return *as<double>();
    case Kind::String:
        return *as<std::string>();
    case Kind::List: {
        auto arr = nlohmann::ordered_json::array();
        for (const auto& v : *as<List>())
            arr.push_back(v.toJson());
        return arr;
    }
    case Kind::Map: {
        auto obj = nlohmann::ordered_json::object();
        for (const auto& [k, v] : *as<Map>())
            obj[k] = v.toJson();
        return obj;
    }
    case Kind::Custom: {
        const auto* entry = Adapters::find(custom()->typeId);
        // A custom value becomes JSON null when its type has no adapter or the adapter offers no
        // JSON form, so the conversion loses it without an error.
        if (entry && entry->toJson) return entry->toJson(*custom());
        return nullptr;
    }
    }
    return nullptr;
}

Value Value::fromJson(const nlohmann::ordered_json& json) {
    using T = nlohmann::ordered_json::value_t;
    switch (json.type()) {
    case T::boolean:
        return json.get<bool>();
    case T::number_integer:
        return json.get<std::int64_t>();
    // The JSON parser reports non-negative integers as unsigned, so ordinary numbers such as 5
    // arrive here and become ints. Above 9223372036854775807 the number no longer fits and becomes
    // a double, which may round it.
    case T::number_unsigned: {
        auto u = json.get<std::uint64_t>();
        if (u <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
            return static_cast<std::int64_t>(u);
        return static_cast<double>(u);
    }
    case T::number_float:
        return json.get<double>();
    case T::string:
        return json.get<std::string>();
    case T::array: {
        List list;
        list.reserve(json.size());
        for (const auto& item : json)
            list.push_back(fromJson(item));
        return list;
    }
    case T::object: {
        Map map;
        for (const auto& [k, v] : json.items())
            map.set(k, fromJson(v));
        return map;
    }
    // JSON null ends here, as do the library's binary and discarded kinds; all become the null
    // value.
    default:
        return {};
    }
}

bool Value::operator==(const Value& other) const {
    // Kinds must match first, so the int 1 and the double 1.0 differ. This check is also what lets
    // the switch below dereference the other side's pointers without testing them.
    if (data_.index() != other.data_.index()) return false;
    if (const auto* a = custom()) {
        const auto* b = other.custom();
        if (a->typeId != b->typeId || a->type != b->type) return false;
        // The same shared object is equal without asking the type. Different objects need the
        // type's equals function; without one they count as different.
        if (a->object == b->object) return true;
        if (!a->object || !b->object || !a->equals) return false;
        return a->equals(a->object.get(), b->object.get());
    }
    switch (kind()) {
    case Kind::Null:
        return true;
    case Kind::Bool:
        return *as<bool>() == *other.as<bool>();
    case Kind::Int:
        return *as<std::int64_t>() == *other.as<std::int64_t>();
    case Kind::Double:
        // Follows floating-point rules, so a NaN differs from itself, and so does a list or map
        // holding one.
        return *as<double>() == *other.as<double>();
    case Kind::String:
        return *as<std::string>() == *other.as<std::string>();
    case Kind::List:
        return *as<List>() == *other.as<List>();
    case Kind::Map:
        return *as<Map>() == *other.as<Map>();
    case Kind::Custom:
        break;
    }
    return false;
}

// ---- Writer / Reader -------------------------------------------------------

void Writer::writeValue(const Value& v) {
    switch (v.kind()) {
    case Value::Kind::Null:
        writeByte(TagNull);
        return;
    case Value::Kind::Bool:
        // A bool has no payload; the tag alone carries its value.
        writeByte(*v.as<bool>() ? TagTrue : TagFalse);
        return;
    case Value::Kind::Int:
        writeByte(TagInt);
        writeU64(*this, static_cast<std::uint64_t>(*v.as<std::int64_t>()));
        return;
    case Value::Kind::Double:
        writeByte(TagDouble);
        writeU64(*this, std::bit_cast<std::uint64_t>(*v.as<double>()));
        return;
    case Value::Kind::String:
        writeByte(TagString);
        writeText(*this, *v.as<std::string>());
        return;
    case Value::Kind::List:
        writeByte(TagList);
        writeU32(*this, v.as<List>()->size());
        for (const auto& item : *v.as<List>())
            writeValue(item);
        return;
    case Value::Kind::Map:
        writeByte(TagMap);
        writeU32(*this, v.as<Map>()->size());
        for (const auto& [k, item] : *v.as<Map>()) {
            writeText(*this, k);
            writeValue(item);
        }
        return;
    case Value::Kind::Custom: {
        const Custom& c = *v.custom();
        const auto* entry = Adapters::find(c.typeId);
        // The throw may come after outer lists or maps have written their first bytes. encodeValue
        // drops its Writer then, so no partial result leaves it.
        if (!entry) throw StoreError("No adapter registered for type id " + std::to_string(c.typeId) + ".");
        writeByte(TagCustom);
        writeByte(c.typeId);
        // The adapter's payload has no length in front, so its read must consume exactly what its
        // write produced, or whatever follows is misread.
        entry->write(*this, c);
        return;
    }
    }
}

std::string_view Reader::take(std::size_t n) {
    // Compares with the bytes left rather than adding n to pos_, which could overflow. pos_ never
    // passes the end, so the subtraction cannot wrap. The returned view points into the input and
    // is valid only as long as that is.
    if (n > bytes_.size() - pos_) throw StoreError(notEnoughBytes);
    auto out = bytes_.substr(pos_, n);
    pos_ += n;
    return out;
}

std::uint8_t Reader::readByte() {
    return static_cast<std::uint8_t>(take(1)[0]);
}

namespace {

std::uint64_t readU64(Reader& r) {
    std::uint64_t v = 0;
    for (int i = 0; i < 8; ++i)
        v |= std::uint64_t{r.readByte()} << (8 * i);
    return v;
}

std::uint32_t readU32(Reader& r) {
    std::uint32_t v = 0;
    // Each byte is widened to unsigned before the shift; as a plain int, a top byte of 128 or more
    // would be shifted into the sign bit.
    for (int i = 0; i < 4; ++i)
        v |= std::uint32_t{r.readByte()} << (8 * i);
    return v;
}

// Keeps the nesting counter right even when a nested read throws.
struct DepthGuard {
    int& depth;
    explicit DepthGuard(int& d) : depth(d) {
        if (++depth > maxDepth) {
            // A destructor does not run when its constructor throws, so the increment has to be
            // undone here.
            --depth;
            throw StoreError("Value nested too deeply.");
        }
    }
    ~DepthGuard() { --depth; }
};

} // namespace

Value Reader::readValue() {
    // Each nested call on the same Reader adds a level, including values that an adapter reads, so
    // the limit covers the whole tree.
    DepthGuard guard(depth_);
    const std::uint8_t tag = readByte();
    switch (tag) {
    case TagNull:
        return {};
    case TagFalse:
        return false;
    case TagTrue:
        return true;
    case TagInt:
        return static_cast<std::int64_t>(readU64(*this));
    case TagDouble:
        return std::bit_cast<double>(readU64(*this));
    case TagString: {
        const auto n = readU32(*this);
        // take checks the length before the copy is allocated, and the copy lets the value outlive
        // the input bytes.
        return std::string(take(n));
    }
    case TagList: {
        const auto n = readU32(*this);
        // Every element takes at least one byte.
        if (n > bytes_.size() - pos_) throw StoreError(notEnoughBytes);
        List list;
        list.reserve(n);
        for (std::uint32_t i = 0; i < n; ++i)
            list.push_back(readValue());
        return list;
    }
    case TagMap: {
        const auto n = readU32(*this);
        // Every entry takes at least a key length and a tag.
        if (n > (bytes_.size() - pos_) / 5) throw StoreError(notEnoughBytes);
        Map map;
        for (std::uint32_t i = 0; i < n; ++i) {
            const auto keyLen = readU32(*this);
            std::string key(take(keyLen));
            // If the bytes repeat a key, the last value wins at the first one's position.
            map.set(std::move(key), readValue());
        }
        return map;
    }
    case TagCustom: {
        const std::uint8_t typeId = readByte();
        const auto* entry = Adapters::find(typeId);
        if (!entry) throw StoreError("Unknown type id " + std::to_string(typeId) + ".");
        return entry->read(*this);
    }
    default:
        throw StoreError("Unknown value tag " + std::to_string(tag) + ".");
    }
}

// Reads a count byte, then that many pairs of field number and value. Fields carry their numbers,
// so an adapter can pick them in any order and ignore ones it does not know.
std::vector<std::pair<std::uint8_t, Value>> Reader::readRecordFields() {
    const std::uint8_t count = readByte();
    std::vector<std::pair<std::uint8_t, Value>> fields;
    fields.reserve(count);
    for (int i = 0; i < count; ++i) {
        const std::uint8_t number = readByte();
        Value v = readValue();
        bool replaced = false;
        // A repeated number overwrites the earlier value, so each number appears once: 1=A, 2=B,
        // 1=C gives 1=C, 2=B.
        for (auto& f : fields) {
            if (f.first == number) {
                f.second = std::move(v);
                replaced = true;
                break;
            }
        }
        if (!replaced) fields.emplace_back(number, std::move(v));
    }
    return fields;
}

const Value* fieldOf(const std::vector<std::pair<std::uint8_t, Value>>& fields, std::uint8_t number) {
    for (const auto& f : fields)
        if (f.first == number) return &f.second;
    // Null means the record was stored without this field, which differs from a field holding a
    // null value. A returned pointer belongs to the vector passed in.
    return nullptr;
}

std::string encodeValue(const Value& v) {
    Writer w;
    w.writeValue(v);
    return w.take();
}

Value decodeValue(std::string_view bytes) {
    Reader r(bytes);
    Value v = r.readValue();
    // Leftover bytes mean the entry is damaged or was misread, so the value decoded so far is not
    // returned. Empty input already fails on reading the tag.
    if (!r.atEnd()) throw StoreError("Unexpected bytes after the value.");
    return v;
}

// ---- Adapters --------------------------------------------------------------

namespace {

// Entries are never removed, so pointers handed out stay valid; boxes open
// on several threads at start, hence the lock.
struct Registry {
    std::shared_mutex mutex;
    // One slot for each possible type id byte, so indexing by type id needs no range check.
    std::array<std::unique_ptr<Adapters::Entry>, 256> entries;
};

Registry& registry() {
    // Created on first use, so adapters can register from static initialisers in any order.
    static Registry r;
    return r;
}

} // namespace

bool Adapters::addEntry(Entry e) {
    auto& r = registry();
    std::unique_lock lock(r.mutex);
    auto& slot = r.entries[e.typeId];
    // The first registration of a type id stays; a second returns false and changes nothing, which
    // keeps pointers from find valid.
    if (slot) return false;
    slot = std::make_unique<Entry>(std::move(e));
    return true;
}

bool Adapters::isRegistered(std::uint8_t typeId) {
    return find(typeId) != nullptr;
}

const Adapters::Entry* Adapters::find(std::uint8_t typeId) {
    auto& r = registry();
    // Lookups share the lock and hold it only while reading the slot; callers use the entry after
    // it is released.
    std::shared_lock lock(r.mutex);
    return r.entries[typeId].get();
}

} // namespace corvane::store
