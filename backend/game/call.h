#pragma once

#include <cstdint>

#include <google/protobuf/timestamp.pb.h>

#include "protocol/messages/enums.h"

namespace Plovik::Backend {

class Database;
class Random;
class Tables;

// Seconds since the Unix epoch.
using Time = std::int64_t;

// What a handler has to itself while it answers one call, inside that call's transaction.
struct Call {
  Database& database;
  const Tables& tables;
  Random& random;
  Time now;
};

// A reply that carries only its result so far.
template <typename Reply>
Reply Answer(ResultTypes result = RESULT_TYPES_SUCCEEDED) {
  Reply reply;
  reply.set_result(result);
  return reply;
}

inline google::protobuf::Timestamp ToTimestamp(Time time) {
  google::protobuf::Timestamp timestamp;
  timestamp.set_seconds(time);
  return timestamp;
}

}  // namespace Plovik::Backend
