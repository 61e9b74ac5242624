/*
 * Rebuilds a tree of values from a binary stream in two passes. The first reads the objects in
 * stream order into tables by id, keeping their members as flat slots that hold a primitive, an id
 * or a null. The second starts at the root id and copies what each id refers to into nested
 * values, so references may point forward to objects that come later. Both passes draw on a budget
 * of values and a limit of depth, and whatever breaks a rule throws.
 */
#include <map>
#include <stdexcept>
#include <utility>

#include "frame/files/NrbfFormat.h"

namespace vantorq::Nrbf {
namespace {

// Far beyond any real save, yet small enough that a forged one cannot exhaust the stack or the memory.
constexpr int kDeepest = 12;
// Each of the two passes gets this budget in full.
constexpr int kMostValues = 200'000;
constexpr size_t kLongestName = 512;

void Require(bool holds, const char* otherwise) {
    if (!holds) throw std::runtime_error(otherwise);
}

/// Reads every record into a table by id, then follows the references from the root.
class Reader {
public:
    explicit Reader(std::string_view bytes) : rest_(bytes) {}

    Value Stream() {
        Require(Code<RecordType>() == RecordType::SerializationHeader, "it has no header");
        const int32_t rootId = Int();
        Int();  // the id of a remote call's headers
        Require(Int() == kMajorVersion && Int() == kMinorVersion, "its version is unknown");

        for (RecordType type = NextRecord(); type != RecordType::MessageEnd; type = NextRecord()) ReadObject(type, 0);
        // Resolving copies an object once for each reference to it, so the tree can outgrow what
        // was read and needs a count of its own.
        valuesLeft_ = kMostValues;
        return Resolve({.reference = rootId}, 0);
    }

private:
    /// A primitive, a reference, or with neither a null.
    struct Slot {
        Primitive primitive = Primitive::None;
        uint64_t bits = 0;
        int32_t reference = 0;
    };

    struct Member {
        std::string name;
        Type type;
    };

    // An array has one too, with its own type and no members, which is how Resolve can treat both
    // alike.
    struct Layout {
        Type type;
        std::vector<Member> members;
    };

    // The pointer leads into layouts_, a std::map, whose entries stay put while others are added.
    // Records of one class share a layout.
    struct Stored {
        const Layout* layout;
        std::vector<Slot> slots;
    };

    std::string_view Take(size_t size) {
        Require(size <= rest_.size(), "it is cut short");
        return std::exchange(rest_, rest_.substr(size)).substr(0, size);
    }

    // The lowest byte comes first: 2C 01 00 00 gives 0x2C + (0x01 << 8) = 300. Without the cast to
    // uint8_t, a byte from 0x80 up could be sign-extended and fill the higher bits with ones.
    uint64_t Bits(int size) {
        uint64_t bits = 0;
        for (int shift = 0; const char byte : Take(size)) bits |= uint64_t{static_cast<uint8_t>(byte)} << 8 * shift++;
        return bits;
    }

    template <class Enum = uint8_t>
    Enum Code() {
        return static_cast<Enum>(Bits(1));
    }
    int32_t Int() { return static_cast<int32_t>(Bits(4)); }

    // Called before room is made for what was announced, so a forged length fails here and not in
    // the allocation.
    int Spend(int values) {
        Require(values >= 0 && values <= valuesLeft_, "it holds an absurd length");
        valuesLeft_ -= values;
        return values;
    }

    // Two length bytes are enough for the longest name. AC 02 gives (172 - 128) | 2 << 7 = 44 +
    // 256 = 300. Should the second byte announce a third, the length is at least 128 << 7 = 16384
    // and is refused.
    std::string Text() {
        size_t length = Code();
        if (length & kLengthContinues) length = (length - kLengthContinues) | Code() << kLengthBits;
        Require(length <= kLongestName, "it holds an absurd name");
        return std::string(Take(length));
    }

    /// Passes over the libraries, of which only the game's own matters.
    RecordType NextRecord() {
        auto type = Code<RecordType>();
        for (; type == RecordType::BinaryLibrary; type = Code<RecordType>()) {
            Int();
            Text();
        }
        return type;
    }

    // A plain Object has no details and yields an empty type. That is not a primitive, so
    // ReadSlots expects a record for it.
    Type TypeDetails(BinaryType kind) {
        Type type;
        if (kind == BinaryType::Primitive || kind == BinaryType::PrimitiveArray) {
            type = {.primitive = Code<Primitive>(), .isArray = kind == BinaryType::PrimitiveArray};
            Require(SizeOf(type.primitive) > 0, "it holds an unknown primitive");
        } else if (kind == BinaryType::SystemClass || kind == BinaryType::Class) {
            type = {.className = Text(), .isSystem = kind == BinaryType::SystemClass};
            if (!type.isSystem) Int();
        } else {
            Require(kind == BinaryType::Object || kind == BinaryType::ObjectArray, "it holds an unknown member type");
        }
        return type;
    }

    Layout ClassLayout(bool isSystem) {
        Layout layout{{.className = Text(), .isSystem = isSystem}};
        layout.members.resize(Spend(Int()));
        for (Member& member : layout.members) member.name = Text();
        // All the kinds stand together ahead of the first detail, so they are taken as one block
        // before TypeDetails reads on.
        const std::string_view kinds = Take(layout.members.size());
        for (size_t i = 0; i < kinds.size(); ++i) layout.members[i].type = TypeDetails(BinaryType(kinds[i]));
        if (!isSystem) Int();
        return layout;
    }

    /// Answers the object's id.
    int32_t ReadObject(RecordType type, int depth) {
        Require(depth < kDeepest, "it nests too deeply");
        const int32_t id = Int();
        // Both tables are asked: an object that brings its own description enters layouts_ before
        // its members are read, but objects_ only after them.
        Require(id != 0 && !layouts_.contains(id) && !objects_.contains(id), "it uses an id twice");
        switch (type) {
            case RecordType::ClassWithId: {
                // The second id names an earlier object of the same class, whose layout is used
                // again. Arrays also have entries in layouts_, hence the test for them.
                const auto described = layouts_.find(Int());
                Require(described != layouts_.end() && !described->second.type.isArray, "it uses an undescribed class");
                ReadRecord(id, described->second, depth);
                break;
            }
            case RecordType::SystemClassWithMembersAndTypes:
            case RecordType::ClassWithMembersAndTypes:
                // The layout is stored before the members are read, since a record nested among
                // them may already refer to it by this id.
                ReadRecord(id, layouts_[id] = ClassLayout(type != RecordType::ClassWithMembersAndTypes), depth);
                break;
            case RecordType::BinaryArray:
            case RecordType::ArraySinglePrimitive:
            case RecordType::ArraySingleObject: ReadArray(id, type, depth); break;
            default: Require(false, "it holds an unknown record");
        }
        return id;
    }

    void ReadRecord(int32_t id, const Layout& layout, int depth) {
        Stored record{&layout};
        // The extra one is for the record itself, so that records without members also use up the
        // budget.
        Spend(1 + static_cast<int>(layout.members.size()));
        // With room for one, each member gets exactly one slot. Resolve relies on this when it
        // pairs slots with names by position.
        for (const Member& member : layout.members) ReadSlots(member.type, 1, record.slots, depth);
        objects_.emplace(id, std::move(record));
    }

    void ReadArray(int32_t id, RecordType type, int depth) {
        if (type == RecordType::BinaryArray) Require(Code() == kSingleArray && Int() == 1, "it holds an unknown array");
        const int length = Spend(Int());
        const Type element = TypeDetails(type == RecordType::BinaryArray            ? Code<BinaryType>()
                                         : type == RecordType::ArraySinglePrimitive ? BinaryType::Primitive
                                                                                    : BinaryType::Object);
        // The stored type is a copy marked as an array, while `element` stays unmarked for reading
        // the slots.
        Layout& layout = layouts_[id] = {element};
        layout.type.isArray = true;

        // Each turn of the loop adds at least one slot and at most as many as are left, so it ends
        // exactly at the length. With 100 elements, three references and a run of 97 nulls take
        // four turns.
        Stored array{&layout};
        while (const int room = length - std::ssize(array.slots)) ReadSlots(element, room, array.slots, depth);
        objects_.emplace(id, std::move(array));
    }

    /// One slot, or a run of up to `room` nulls.
    void ReadSlots(const Type& type, int room, std::vector<Slot>& slots, int depth) {
        // Primitives stand bare in the stream, with no record code before them, so they must be
        // dealt with before NextRecord.
        if (type.IsPrimitive()) return slots.push_back({type.primitive, Bits(SizeOf(type.primitive))});

        int nulls = 1;
        switch (const RecordType record = NextRecord()) {
            case RecordType::ObjectNull: break;
            case RecordType::ObjectNullMultiple256: nulls = Code(); break;
            case RecordType::ObjectNullMultiple: nulls = Int(); break;
            case RecordType::MemberReference: return slots.push_back({.reference = Int()});
            // An object written in place becomes a reference to its own id, just like one written
            // elsewhere.
            default: return slots.push_back({.reference = ReadObject(record, depth + 1)});
        }
        Require(nulls > 0 && nulls <= room, "it holds an absurd run of nulls");
        slots.resize(slots.size() + nulls);
    }

    // Copies the object behind a slot, with all that it refers to, into a value.
    Value Resolve(const Slot& slot, int depth) {
        Spend(1);
        if (slot.primitive != Primitive::None) return {.type = {slot.primitive}, .bits = slot.bits};
        if (slot.reference == 0) return {.isNull = true};

        // A circle of references has no end of its own, so it is the depth that gives it away.
        Require(depth < kDeepest, "its references run in a circle");
        const auto object = objects_.find(slot.reference);
        Require(object != objects_.end(), "it refers to a missing object");
        const auto& [layout, slots] = object->second;

        Value value{layout->type};
        for (const Slot& item : slots) value.items.push_back(Resolve(item, depth + 1));
        // An array's layout has no members, so its elements stay nameless.
        for (size_t i = 0; i < layout->members.size(); ++i) value.items[i].name = layout->members[i].name;
        return value;
    }

    std::string_view rest_;
    std::map<int32_t, Layout> layouts_;
    std::map<int32_t, Stored> objects_;
    int valuesLeft_ = kMostValues;
};

}  // namespace

Value Read(std::string_view bytes) {
    return Reader(bytes).Stream();
}

}  // namespace vantorq::Nrbf
