#pragma once

// How gRPC-Web spells a content type, a time limit and a status in headers and trailers.

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "protocol/rpc/wire/metadata.h"
#include "protocol/rpc/wire/status.h"

namespace Plovik::Rpc {

inline constexpr std::string_view kContentType = "application/grpc-web+proto";

// Whether the headers announce binary gRPC-Web that carries protocol buffers.
bool HasGrpcWebContentType(const Metadata& headers);

// The value of "grpc-timeout": at most eight digits and a unit. Rounds up.
std::string FormatTimeout(std::chrono::nanoseconds time);
// Nothing when the text is malformed. A time of more than a year reads as a year.
std::optional<std::chrono::nanoseconds> ParseTimeout(std::string_view text);

// The payload of the frame that ends a reply.
std::string FormatTrailers(const Status& status);
Metadata ParseTrailers(std::string_view payload);

// The status in "grpc-status" and "grpc-message", when there is one.
std::optional<Status> FindStatus(const Metadata& metadata);
// What an HTTP status other than 200 means when no gRPC status comes with it.
Status StatusOfHttp(int httpStatus);
// The wait that "grpc-retry-pushback-ms" asks for, when it is there. Negative forbids a retry.
std::optional<std::chrono::milliseconds> FindRetryPushback(const Metadata& metadata);

}  // namespace Plovik::Rpc
