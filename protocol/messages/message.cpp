/*
 * Adds to protobuf messages an encoding without negative zeros, equality and hashing by value, and
 * a text for logs. Most of it works the same way: copy the message, apply an edit to the copy and
 * to every message inside it, and let the library do the rest, so the caller's message stays
 * untouched. Writing, merging and printing clear -0.0 from singular floats; equality and hashing
 * leave floats alone and sort the unknown fields instead.
 */
#include "protocol/messages/message.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <vector>

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>
#include <google/protobuf/unknown_field_set.h>
#include <google/protobuf/util/json_util.h>

namespace Plovik {
namespace {

using google::protobuf::FieldDescriptor;
using google::protobuf::Reflection;
using google::protobuf::UnknownField;
using google::protobuf::UnknownFieldSet;

using Edit = void (*)(Message&);

// The list is separate from the message, so a caller may clear fields while it goes through them.
std::vector<const FieldDescriptor*> SetFields(const Message& message) {
  std::vector<const FieldDescriptor*> fields;
  message.GetReflection()->ListFields(message, &fields);
  return fields;
}

// The edit comes before the fields are listed, so a field that it clears is not visited. Only set
// fields are entered, because MutableMessage would create an absent sub-message and so change the
// value.
void EditThroughout(Message& message, Edit edit) {
  edit(message);
  const Reflection& reflection = *message.GetReflection();
  for (const FieldDescriptor* field : SetFields(message)) {
    if (!field->message_type()) continue;
    if (!field->is_repeated()) {
      EditThroughout(*reflection.MutableMessage(&message, field), edit);
      continue;
    }
    for (int i = 0; i < reflection.FieldSize(message, field); ++i) {
      EditThroughout(*reflection.MutableRepeatedMessage(&message, field, i), edit);
    }
  }
}

// A copy in which the message and every message inside it have been edited.
std::unique_ptr<Message> Edited(const Message& message, Edit edit) {
  std::unique_ptr<Message> copy(message.New());
  copy->CopyFrom(message);
  EditThroughout(*copy, edit);
  return copy;
}

void ClearNegativeZeros(Message& message) {
  const Reflection& reflection = *message.GetReflection();
  for (const FieldDescriptor* field : SetFields(message)) {
    // -0.0 == 0 holds, and in a field without explicit presence +0.0 already counts as unset, so a
    // listed zero is a negative one. Lists are passed over, since dropping an element would shift
    // those after it.
    if (field->type() == FieldDescriptor::TYPE_FLOAT && !field->is_repeated() &&
        reflection.GetFloat(message, field) == 0) {
      reflection.ClearField(&message, field);
    }
  }
}

void SortUnknownFields(Message& message) {
  const Reflection& reflection = *message.GetReflection();
  const UnknownFieldSet& unknown = reflection.GetUnknownFields(message);
  if (unknown.field_count() < 2) return;

  std::vector<const UnknownField*> fields;
  for (int i = 0; i < unknown.field_count(); ++i) fields.push_back(&unknown.field(i));
  // Stable, because the order of entries with one number carries meaning: 7, 5, 7 becomes 5, 7, 7
  // with both 7s in their old order.
  std::ranges::stable_sort(fields, {}, &UnknownField::number);
  // The pointers lead into the message's own set, so the sorted copy is built apart and swapped in
  // at the end.
  UnknownFieldSet sorted;
  for (const UnknownField* field : fields) sorted.AddField(*field);
  reflection.MutableUnknownFields(&message)->Swap(&sorted);
}

// Bytes that are the same exactly for equal messages of one type. The library's own encoding keeps
// every bit of a float and has a fixed order for all but the unknown fields.
std::string Fingerprint(const Message& message) {
  return Edited(message, SortUnknownFields)->SerializeAsString();
}

}  // namespace

void WriteTo(const Message& message, std::string& output) {
  // Few encodings have the bytes of a -0.0 anywhere; only those are worth a search by reflection.
  constexpr std::string_view kNegativeZero("\0\0\0\x80", 4);
  const size_t start = output.size();
  message.AppendToString(&output);
  // The search starts where this message does, so what the caller already had in the output is
  // neither searched nor lost. A chance match, as inside a string, costs only a second encoding.
  if (output.find(kNegativeZero, start) == output.npos) return;
  output.resize(start);
  Edited(message, ClearNegativeZeros)->AppendToString(&output);
}

std::string ToBytes(const Message& message) {
  std::string bytes;
  WriteTo(message, bytes);
  return bytes;
}

// Measured on the real encoding, since the library's own size would count the -0.0 fields that
// WriteTo drops.
size_t CalculateSize(const Message& message) { return ToBytes(message).size(); }

void ParseInto(std::string_view bytes, Message& message) {
  // ParseFromArray takes its length as an int, so a larger size is refused before the cast.
  if (bytes.size() > std::numeric_limits<int>::max() ||
      !message.ParseFromArray(bytes.data(), static_cast<int>(bytes.size()))) {
    message.Clear();
    throw DecodingError("The bytes are not a valid " + message.GetTypeName() + ".");
  }
}

void MergeFrom(Message& message, const Message& other) {
  // A -0.0 would otherwise count as set and overwrite: 1.5 merged with -0.0 stays 1.5.
  message.MergeFrom(*Edited(other, ClearNegativeZeros));
}

bool Equals(const Message& a, const Message& b) {
  // The types are compared first, because messages of different types can have the same bytes, as
  // two empty ones do.
  return a.GetDescriptor() == b.GetDescriptor() && Fingerprint(a) == Fingerprint(b);
}

size_t Hash(const Message& message) { return std::hash<std::string>()(Fingerprint(message)); }

std::string ToString(const Message& message) {
  std::string text;
  const auto status =
      google::protobuf::util::MessageToJsonString(*Edited(message, ClearNegativeZeros), &text);
  // The mapping has no form for a timestamp outside the years 1 to 9999.
  return status.ok() ? text : message.ShortDebugString();
}

std::string ToPascalCase(std::string_view name) {
  std::string result;
  bool startsWord = true;
  for (char c : name) {
    // Only the first letter after an underscore is a capital, and a digit also uses up that place:
    // "RESULT_TYPES" gives "ResultTypes" and "a2b" gives "A2b". The ranges are ASCII, so the
    // locale plays no part.
    if (startsWord && c >= 'a' && c <= 'z') c += 'A' - 'a';
    if (!startsWord && c >= 'A' && c <= 'Z') c += 'a' - 'A';
    startsWord = c == '_';
    if (!startsWord) result += c;
  }
  return result;
}

}  // namespace Plovik
