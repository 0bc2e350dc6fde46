/*
 * Runs the stub generator as a protoc plugin through protobuf's PluginMain.
 */
#include <google/protobuf/compiler/plugin.h>

#include "tools/stub_generator/stub_generator.h"

int main(int argc, char** argv) {
  const Plovik::StubGenerator generator;
  return google::protobuf::compiler::PluginMain(argc, argv, &generator);
}
