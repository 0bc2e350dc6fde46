/*
 * Turns messages into plain JSON and back by walking their descriptors, so a new field of a
 * supported type needs no code here. Each direction has one function for a whole message and one
 * for a single place in it, and the two call each other to go deeper. Reading checks each value
 * before it is stored and fills a fresh message, which replaces the caller's only at the end, so
 * an exception at any depth leaves the caller's as it was.
 */
#include "protocol/messages/plain_json.h"

#include <cmath>
#include <limits>
#include <memory>
#include <utility>

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>
#include <nlohmann/json.hpp>

namespace Plovik {
namespace {

using google::protobuf::Descriptor;
using google::protobuf::FieldDescriptor;
using google::protobuf::Reflection;

// Numbers with a fraction are floats, so that 0.1f is written as 0.1 and read back bit for bit.
template <template <class, class, class...> class Object>
using FloatJson =
    nlohmann::basic_json<Object, std::vector, std::string, bool, int64_t, uint64_t, float>;
// Writing keeps the members in order. Reading must not: an ordered object copies its members as it
// grows, by a recursion that a deeply nested text would take beyond the stack.
using Output = FloatJson<nlohmann::ordered_map>;
using Input = FloatJson<std::map>;

constexpr float kInfinity = std::numeric_limits<float>::infinity();

// One place in a message: a singular field, or with an index an element of a list.
Output Write(const Message& message, const FieldDescriptor* field, int index);

// JSON has no such numbers and the library would write null for them, which ReadFloat does not
// accept.
Output Write(float value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  return value;
}

Output Write(const Message& message) {
  const Descriptor& type = *message.GetDescriptor();
  Output object = Output::object();
  for (int i = 0; i < type.field_count(); ++i) {
    const FieldDescriptor* field = type.field(i);
    // The ordered map keeps its members in a vector, so this reference holds only until the next
    // member is added; it is filled before the loop goes on.
    Output& member = object[ToPascalCase(field->name())];
    if (!field->is_repeated()) {
      member = Write(message, field, 0);
      continue;
    }
    // Set first, so that an empty list is written as [] and not as null.
    member = Output::array();
    for (int index = 0; index < message.GetReflection()->FieldSize(message, field); ++index) {
      member.push_back(Write(message, field, index));
    }
  }
  return object;
}

Output Write(const Message& message, const FieldDescriptor* field, int index) {
  const Reflection& reflection = *message.GetReflection();
  // Picks the reader for a singular field or for a list element; the index counts only for the
  // latter. Both readers of a pair must return the same type.
  const auto get = [&](auto singular, auto repeated) -> decltype(auto) {
    return field->is_repeated() ? (reflection.*repeated)(message, field, index)
                                : (reflection.*singular)(message, field);
  };
  switch (field->cpp_type()) {
    case FieldDescriptor::CPPTYPE_INT32:
      return get(&Reflection::GetInt32, &Reflection::GetRepeatedInt32);
    case FieldDescriptor::CPPTYPE_INT64:
      return get(&Reflection::GetInt64, &Reflection::GetRepeatedInt64);
    case FieldDescriptor::CPPTYPE_ENUM:
      // The number is taken and not the value's descriptor, so a number that has no member in the
      // schema can be stored too.
      return get(&Reflection::GetEnumValue, &Reflection::GetRepeatedEnumValue);
    case FieldDescriptor::CPPTYPE_BOOL:
      return get(&Reflection::GetBool, &Reflection::GetRepeatedBool);
    case FieldDescriptor::CPPTYPE_STRING:
      return get(&Reflection::GetString, &Reflection::GetRepeatedString);
    case FieldDescriptor::CPPTYPE_FLOAT:
      return Write(get(&Reflection::GetFloat, &Reflection::GetRepeatedFloat));
    case FieldDescriptor::CPPTYPE_MESSAGE:
      if (field->is_repeated()) return Write(reflection.GetRepeatedMessage(message, field, index));
      // GetMessage would give the default instance for an absent sub-message. Writing that would
      // lose the difference between absent and empty, and for a type that contains itself the
      // descent would never end.
      if (!reflection.HasField(message, field)) return nullptr;
      return Write(reflection.GetMessage(message, field));
    // Reached by double and by the unsigned integers. It is a logic_error and not a DecodingError
    // because the schema is the cause, not the data.
    default:
      throw std::logic_error(field->full_name() + " has a type that cannot be stored.");
  }
}

void Expect(bool isMet, const FieldDescriptor* field, const std::string& expected) {
  if (isMet) return;
  throw DecodingError(field->containing_type()->name() + "." + ToPascalCase(field->name()) +
                      " is not " + expected + ".");
}

template <class Integer>
Integer ReadInteger(const Input& value, const FieldDescriptor* field) {
  // The parser keeps whole numbers from 0 up as unsigned and negative ones as signed, so each kind
  // is checked in its own type before the conversion could wrap. For int32_t, 3000000000 is
  // refused as it exceeds 2147483647; 1.0 is refused too, being a float to the parser.
  Expect(value.is_number_unsigned()
             ? std::in_range<Integer>(value.get<uint64_t>())
             : value.is_number_integer() && std::in_range<Integer>(value.get<int64_t>()),
         field, "a whole number in its range");
  return value.get<Integer>();
}

float ReadFloat(const Input& value, const FieldDescriptor* field) {
  // Whole numbers count as well, so 3 is read as 3.0.
  if (value.is_number()) return value.get<float>();
  if (value == "Infinity") return kInfinity;
  if (value == "-Infinity") return -kInfinity;
  // The other accepted texts have returned by now, so whatever is not "NaN" throws here.
  Expect(value == "NaN", field, "a number");
  return std::numeric_limits<float>::quiet_NaN();
}

// Sets a singular field, or adds an element to a list.
void Read(const Input& value, Message& message, const FieldDescriptor* field);

void Read(const Input& object, Message& message) {
  const Descriptor& type = *message.GetDescriptor();
  for (int i = 0; i < type.field_count(); ++i) {
    const FieldDescriptor* field = type.field(i);
    const auto member = object.find(ToPascalCase(field->name()));
    if (member == object.end()) continue;
    // Null stands for an absent list or sub-message and leaves it unset. For any other field it
    // goes on to the type check and throws, as does a null element within a list.
    if (member->is_null() && (field->is_repeated() || field->message_type())) continue;
    if (field->is_repeated()) {
      Expect(member->is_array(), field, "a list");
      for (const Input& element : *member) Read(element, message, field);
    } else {
      Read(*member, message, field);
    }
  }
}

void Read(const Input& value, Message& message, const FieldDescriptor* field) {
  const Reflection& reflection = *message.GetReflection();
  // Sets a singular field or appends to a list, so a list keeps the order of the elements in the
  // text.
  const auto put = [&](auto set, auto add, auto content) {
    (reflection.*(field->is_repeated() ? add : set))(&message, field, std::move(content));
  };
  switch (field->cpp_type()) {
    case FieldDescriptor::CPPTYPE_INT32:
      return put(&Reflection::SetInt32, &Reflection::AddInt32, ReadInteger<int32_t>(value, field));
    case FieldDescriptor::CPPTYPE_INT64:
      return put(&Reflection::SetInt64, &Reflection::AddInt64, ReadInteger<int64_t>(value, field));
    case FieldDescriptor::CPPTYPE_ENUM:
      return put(&Reflection::SetEnumValue, &Reflection::AddEnumValue,
                 ReadInteger<int32_t>(value, field));
    case FieldDescriptor::CPPTYPE_BOOL:
      Expect(value.is_boolean(), field, "true or false");
      return put(&Reflection::SetBool, &Reflection::AddBool, value.get<bool>());
    case FieldDescriptor::CPPTYPE_STRING:
      Expect(value.is_string(), field, "a text");
      return put(&Reflection::SetString, &Reflection::AddString, value.get<std::string>());
    case FieldDescriptor::CPPTYPE_FLOAT:
      return put(&Reflection::SetFloat, &Reflection::AddFloat, ReadFloat(value, field));
    case FieldDescriptor::CPPTYPE_MESSAGE:
      Expect(value.is_object(), field, "an object");
      // The sub-message is created before its members are read, so {} gives one that is present
      // but empty, while null gives none.
      return Read(value, field->is_repeated() ? *reflection.AddMessage(&message, field)
                                              : *reflection.MutableMessage(&message, field));
    default:
      throw std::logic_error(field->full_name() + " has a type that cannot be stored.");
  }
}

}  // namespace

std::string ToPlainJson(const Message& message) {
  // The -1 puts everything on one line. Invalid UTF-8 is written as the replacement character,
  // where the library's default would throw; such a text does not read back the same.
  return Write(message).dump(-1, ' ', false, Output::error_handler_t::replace);
}

void ParsePlainJsonInto(std::string_view text, Message& message) {
  Input object;
  // Besides bad syntax, the parser throws for a number too large for a float, such as 1e39.
  // Callers get a DecodingError for either.
  try {
    object = Input::parse(text);
  } catch (const Input::exception& error) {
    throw DecodingError(error.what());
  }
  if (!object.is_object()) throw DecodingError("The text is not a JSON object.");

  const std::unique_ptr<Message> parsed(message.New());
  Read(object, *parsed);
  // Swap needs two messages of one type, which New ensures. The old content is freed with
  // `parsed`.
  message.GetReflection()->Swap(&message, parsed.get());
}

}  // namespace Plovik
