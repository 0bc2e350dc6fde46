#pragma once

#include <string>
#include <vector>

#include <google/protobuf/compiler/code_generator.h>

namespace Plovik {

// The plugin of protoc that ties the schema to protocol/rpc. For MailService it writes
// protocol/services/mail_service.h and .cpp, with the method descriptors, the server base and the
// client; for the whole schema, the declarations in protocol/messages/forward.h.
class StubGenerator final : public google::protobuf::compiler::CodeGenerator {
 public:
  using File = google::protobuf::FileDescriptor;
  using Context = google::protobuf::compiler::GeneratorContext;

  bool Generate(const File* file, const std::string& parameter, Context* context,
                std::string* error) const override;
  bool GenerateAll(const std::vector<const File*>& files, const std::string& parameter,
                   Context* context, std::string* error) const override;
};

}  // namespace Plovik
