/*
 * Writes a tree of values as a binary stream: header, library, objects, end mark. A queue starts
 * with the root, and each object taken from it writes its primitives in place and queues its other
 * members under fresh ids. Inline records are the exception and are written on the spot. The first
 * record of a class carries the class's description, and later ones point back to it by id. The
 * queue holds pointers into the caller's tree, which must stay unchanged until the stream is done.
 */
#include <map>
#include <queue>

#include "frame/files/NrbfFormat.h"

namespace vantorq::Nrbf {
namespace {

constexpr int32_t kRootId = 1;
constexpr int32_t kLibraryId = 2;
constexpr int32_t kNoHeaders = -1;

// An array of classes counts as a class here; TypeDetails marks it by adding [] to the name.
BinaryType BinaryTypeOf(const Type& type) {
    if (type.primitive != Primitive::None) return type.isArray ? BinaryType::PrimitiveArray : BinaryType::Primitive;
    return type.isSystem ? BinaryType::SystemClass : BinaryType::Class;
}

/// Writes objects breadth-first: a member is a reference, and what it refers to follows later.
class Writer {
public:
    std::string Stream(const Value& root) {
        Code(RecordType::SerializationHeader);
        for (const int32_t field : {kRootId, kNoHeaders, kMajorVersion, kMinorVersion}) Int(field);
        Code(RecordType::BinaryLibrary);
        Int(kLibraryId);
        Text(kLibrary);

        // The pair is copied out before the object is written, and popped only afterwards, since
        // writing pushes new entries onto the same queue.
        for (waiting_.push({kRootId, &root}); !waiting_.empty(); waiting_.pop()) {
            const auto [id, value] = waiting_.front();
            value->type.isArray ? Array(id, *value) : Record(id, *value);
        }
        Code(RecordType::MessageEnd);
        return std::move(bytes_);
    }

private:
    void Bits(uint64_t bits, int size) {
        for (int byte = 0; byte < size; ++byte) bytes_ += static_cast<char>(bits >> 8 * byte);
    }
    void Code(auto code) { Bits(static_cast<uint8_t>(code), 1); }
    // Writes the low four bytes, lowest first: 300 becomes 2C 01 00 00, and -1 four times FF.
    void Int(int64_t value) { Bits(value, 4); }

    void Text(std::string_view text) {
        size_t length = text.size();
        // Code keeps only the low byte. For 300 that is 300 | 128 = 0x1AC, cut to AC; then 300 >>
        // 7 = 2 ends the length.
        for (; length >= kLengthContinues; length >>= kLengthBits) Code(length | kLengthContinues);
        Code(length);
        bytes_ += text;
    }

    void TypeDetails(const Type& type) {
        if (type.primitive != Primitive::None) return Code(type.primitive);
        Text(type.isArray ? type.className + "[]" : type.className);
        if (!type.isSystem) Int(kLibraryId);
    }

    void Record(int32_t id, const Value& record) {
        // Later records of a class are read by the first one's description, so all of them must
        // have the same members in the same order.
        const auto [description, isFirst] = described_.try_emplace(record.type.className, id);
        if (isFirst) {
            DescribeClass(id, record);
        } else {
            Code(RecordType::ClassWithId);
            Int(id);
            Int(description->second);
        }
        for (const Value& member : record.items) Item(member);
    }

    void DescribeClass(int32_t id, const Value& record) {
        const bool isSystem = record.type.isSystem;
        Code(isSystem ? RecordType::SystemClassWithMembersAndTypes : RecordType::ClassWithMembersAndTypes);
        Int(id);
        Text(record.type.className);
        Int(std::ssize(record.items));
        // Names, kinds and details go out in three separate runs, in the order in which the
        // reader's ClassLayout takes them.
        for (const Value& member : record.items) Text(member.name);
        for (const Value& member : record.items) Code(BinaryTypeOf(member.type));
        for (const Value& member : record.items) TypeDetails(member.type);
        if (!isSystem) Int(kLibraryId);
    }

    void Array(int32_t id, const Value& array) {
        Type element = array.type;
        element.isArray = false;
        // Primitives have a shorter record, without shape or element kind. Both forms then give
        // the length and the element's details.
        Code(element.IsPrimitive() ? RecordType::ArraySinglePrimitive : RecordType::BinaryArray);
        Int(id);
        if (!element.IsPrimitive()) {
            constexpr int32_t kRank = 1;
            Code(kSingleArray);
            Int(kRank);
        }
        Int(std::ssize(array.items));
        if (!element.IsPrimitive()) Code(BinaryTypeOf(element));
        TypeDetails(element);
        for (const Value& item : array.items) Item(item);
    }

    void Item(const Value& item) {
        // An array of primitives does not count as primitive, so it goes on to get an id and a
        // reference.
        if (item.type.IsPrimitive()) return Bits(item.bits, SizeOf(item.type.primitive));
        if (item.isNull) return Code(RecordType::ObjectNull);
        const int32_t id = ++lastId_;
        // Nothing can refer to an inline record, which the format marks by a negative id.
        if (item.isInline) return Record(-id, item);
        Code(RecordType::MemberReference);
        Int(id);
        waiting_.push({id, &item});
    }

    std::string bytes_;
    std::queue<std::pair<int32_t, const Value*>> waiting_;
    /// By class name, the id of the object that carries the class's description.
    std::map<std::string, int32_t> described_;
    // The root has 1 and the library 2, so the first member that needs an id gets 3.
    int32_t lastId_ = kLibraryId;
};

}  // namespace

std::string Write(const Value& root) {
    return Writer().Stream(root);
}

}  // namespace vantorq::Nrbf
