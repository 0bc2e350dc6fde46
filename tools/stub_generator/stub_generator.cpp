/*
 * Writes C++ stubs for gRPC services by filling text templates from a map of variables.
 * GenerateAll writes the forward declarations for all files, then hands over to the base class,
 * which calls Generate for each file. Generate collects the service's names, lets AddMethod append
 * each method's text to named sections of the same map, and finally fills the header and source
 * templates with it. Templates nest, so inner pieces must be filled before the text that contains
 * them.
 */
#include "tools/stub_generator/stub_generator.h"

#include <cctype>
#include <map>
#include <memory>
#include <set>

#include <google/protobuf/descriptor.h>
#include <google/protobuf/io/printer.h>
#include <google/protobuf/io/zero_copy_stream_impl_lite.h>

#include "tools/stub_generator/stub_templates.h"

namespace Plovik {
namespace {

namespace pb = google::protobuf;
using namespace StubTemplates;

using Variables = std::map<std::string, std::string>;

void Print(pb::io::ZeroCopyOutputStream& stream, const char* text, const Variables& variables) {
  // Printer does not look for variables inside the values it inserts. It is destroyed at the end
  // of this statement, which gives unused buffer space back to the stream, so Fill's string has
  // its exact length when it is returned.
  pb::io::Printer(&stream, '$').Print(variables, text);
}

std::string Fill(const char* text, const Variables& variables) {
  std::string filled;
  pb::io::StringOutputStream stream(&filled);
  Print(stream, text, variables);
  return filled;
}

void WriteFile(StubGenerator::Context& context, const std::string& path, const char* text,
               const Variables& variables) {
  // Open hands over ownership of the stream.
  const std::unique_ptr<pb::io::ZeroCopyOutputStream> stream(context.Open(path));
  Print(*stream, text, variables);
}

std::string ToSnakeCase(const std::string& name) {
  std::string snake;
  // The character is unsigned because isupper and tolower are undefined for negative values other
  // than EOF.
  for (const unsigned char c : name) {
    // Each capital after the first character starts a word: "MailService" becomes "mail_service",
    // but "HTTPService" would become "h_t_t_p_service".
    if (std::isupper(c) && !snake.empty()) snake += '_';
    snake += static_cast<char>(std::tolower(c));
  }
  return snake;
}

std::string JoinFullName(const pb::Descriptor& type, const std::string& separator) {
  std::string name;
  // For a type plovik.Mail.Item, ClassName gives "plovik::Mail::Item" and MarshallerName
  // "Marshaller_plovik_Mail_Item".
  for (const char c : type.full_name()) name += c == '.' ? separator : std::string(1, c);
  return name;
}

std::string ClassName(const pb::Descriptor& type) { return JoinFullName(type, "::"); }

std::string MarshallerName(const pb::Descriptor& type) {
  return "Marshaller_" + JoinFullName(type, "_");
}

const CallKind& KindOf(const pb::MethodDescriptor& method) {
  if (method.server_streaming()) return kServerStreaming;
  return method.client_streaming() ? kClientStreaming : kUnary;
}

// Must sort methods the same way as KindOf. A unary method gets two client forms, a streaming one
// gets one.
std::vector<CallForm> FormsOf(const pb::MethodDescriptor& method) {
  if (method.server_streaming()) return {kServerStreamingForm};
  if (method.client_streaming()) return {kClientStreamingForm};
  return {kBlockingForm, kAsyncForm};
}

// One for each type, in the order of first use.
std::string Marshallers(const pb::ServiceDescriptor& service) {
  std::string text;
  std::set<const pb::Descriptor*> seen;
  for (int i = 0; i < service.method_count(); ++i) {
    const pb::MethodDescriptor& method = *service.method(i);
    for (const pb::Descriptor* type : {method.input_type(), method.output_type()}) {
      // A type shared by several methods would otherwise be declared twice in the class, which
      // does not compile.
      if (!seen.insert(type).second) continue;
      text +=
          Fill(kMarshaller, {{"Type", ClassName(*type)}, {"marshaller", MarshallerName(*type)}});
    }
  }
  return text;
}

// Adds the method's share to each section of the service's two files.
void AddMethod(const pb::MethodDescriptor& method, Variables& sections) {
  const CallKind& kind = KindOf(method);
  Variables call = {{"Call", method.name()},
                    {"Request", ClassName(*method.input_type())},
                    {"Reply", ClassName(*method.output_type())},
                    {"requestMarshaller", MarshallerName(*method.input_type())},
                    {"replyMarshaller", MarshallerName(*method.output_type())},
                    {"methodType", kind.methodType}};
  // These two templates hold $Request$ and $Reply$ themselves, so they are filled now, before
  // kServerDeclaration and kServerDefinition insert them.
  call["serverResult"] = Fill(kind.serverResult, call);
  call["serverParameters"] = Fill(kind.serverParameters, call);
  // The first use of a section creates it empty, and later methods append, so the output follows
  // the order in the schema.
  sections["methods"] += Fill(kMethod, call);
  sections["bindings"] += Fill(kBinding, call);
  sections["serverDeclarations"] += Fill(kServerDeclaration, call);
  sections["serverDefinitions"] += Fill(kServerDefinition, call);

  const bool takesRequest = !method.client_streaming();
  // The commas belong to the values, so a client-streaming call, which has no request up front,
  // still gets well-formed parameter and argument lists.
  call["requestParameter"] = takesRequest ? Fill("const $Request$& request, ", call) : "";
  call["requestFirst"] = takesRequest ? "request, " : "";
  call["requestLast"] = takesRequest ? ", request" : "";
  for (const CallForm& form : FormsOf(method)) {
    // A unary method Send yields Send and SendAsync. "Call" stays the same, so both refer to
    // Method_Send.
    call["Form"] = method.name() + form.suffix;
    call["result"] = Fill(form.result, call);
    call["invoke"] = form.invoke;
    sections["clientDeclarations"] += Fill(kClientDeclaration, call);
    sections["clientDefinitions"] += Fill(kClientDefinition, call);
  }
}

}  // namespace

bool StubGenerator::Generate(const File* file, const std::string&, Context* context,
                             std::string* error) const {
  // A file with messages only is no error; it just gets no stubs.
  if (file->service_count() == 0) return true;
  // The generated Descriptor looks up service(0), which is right only for a single service.
  if (file->service_count() > 1) {
    *error = "A file may declare only one service.";
    return false;
  }

  const pb::ServiceDescriptor& service = *file->service(0);
  const std::string path = "protocol/services/" + ToSnakeCase(service.name());
  Variables variables = {{"file", file->name()},
                         {"stem", pb::compiler::StripProto(file->name())},
                         {"path", path},
                         {"Service", service.name()},
                         {"fullName", service.full_name()},
                         {"marshallers", Marshallers(service)}};
  for (int i = 0; i < service.method_count(); ++i) {
    const pb::MethodDescriptor& method = *service.method(i);
    // Refused before AddMethod, since KindOf and FormsOf would treat such a method as server
    // streaming. No file of this service has been opened yet.
    if (method.client_streaming() && method.server_streaming()) {
      *error = method.name() + " streams both ways, which gRPC-Web cannot do.";
      return false;
    }
    AddMethod(method, variables);
  }
  WriteFile(*context, path + ".h", kHeader, variables);
  WriteFile(*context, path + ".cpp", kSource, variables);
  return true;
}

bool StubGenerator::GenerateAll(const std::vector<const File*>& files, const std::string& parameter,
                                Context* context, std::string* error) const {
  // One header serves the whole schema, so it is built here and not once per file. Only top-level
  // types are listed.
  std::string declarations;
  for (const File* file : files) {
    for (int i = 0; i < file->enum_type_count(); ++i) {
      // C++ can declare an enum ahead of its definition only with a fixed underlying type, and it
      // must match the one in the definition. The line break matters as well, because the template
      // closes the namespace right after the declarations.
      declarations += "enum " + file->enum_type(i)->name() + " : int;\n";
    }
    for (int i = 0; i < file->message_type_count(); ++i) {
      declarations += "class " + file->message_type(i)->name() + ";\n";
    }
  }
  WriteFile(*context, "protocol/messages/forward.h", kForwardHeader,
            {{"declarations", declarations}});
  return CodeGenerator::GenerateAll(files, parameter, context, error);
}

}  // namespace Plovik
