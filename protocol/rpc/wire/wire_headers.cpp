/*
 * Converts between typed values and the text that gRPC-Web carries in headers and trailers.
 * FormatTrailers and ParseTrailers write and split the block that ends a reply, and FindStatus and
 * FindRetryPushback read single fields out of the resulting metadata. StatusOfHttp builds a status
 * from the HTTP code alone. A field that is absent gives an empty optional; one that is present
 * but unreadable falls back to a cautious value instead.
 */
#include "protocol/rpc/wire/wire_headers.h"

#include <algorithm>
#include <charconv>

#include <fmt/core.h>

namespace Plovik::Rpc {
namespace {

using namespace std::chrono_literals;

struct TimeUnit {
  char letter;
  std::chrono::nanoseconds length;
};

// Sorted from shortest to longest, because FormatTimeout steps to the next entry until the count
// fits.
constexpr TimeUnit kTimeUnits[] = {{'n', 1ns}, {'u', 1us},  {'m', 1ms},
                                   {'S', 1s},  {'M', 1min}, {'H', 1h}};
constexpr int64_t kMaxTimeoutCount = 99'999'999;
constexpr std::chrono::nanoseconds kLongestTimeout = std::chrono::years(1);

// Nothing unless the whole text is digits.
std::optional<uint32_t> ParseNumber(std::string_view text, int base = 10) {
  uint32_t number = 0;
  const char* last = text.data() + text.size();
  // For an unsigned number from_chars takes no sign and no leading space. Empty text and values
  // beyond 32 bits come back as errors.
  const auto [end, error] = std::from_chars(text.data(), last, number, base);
  if (error != std::errc() || end != last) return std::nullopt;
  return number;
}

// Spaces are encoded too: at either end of the value they would be trimmed away.
std::string PercentEncode(std::string_view text) {
  std::string encoded;
  for (const char c : text) {
    // Bytes above 0x7F fail this test whether char is signed or not, so UTF-8 is escaped byte by
    // byte. The percent sign is escaped to keep decoding unambiguous: "a b%" becomes "a%20b%25".
    if (c > ' ' && c <= '~' && c != '%') {
      encoded += c;
    } else {
      encoded += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
  }
  return encoded;
}

// A broken escape stays as it is: a status is never lost over its message.
std::string PercentDecode(std::string_view text) {
  std::string decoded;
  while (!text.empty()) {
    const bool isEscape = text.size() >= 3 && text[0] == '%';
    // After a broken escape just the percent sign is consumed, so a good escape right behind it is
    // still found: "%2%41" decodes to "%2A".
    const auto byte = isEscape ? ParseNumber(text.substr(1, 2), 16) : std::nullopt;
    decoded += byte ? static_cast<char>(*byte) : text[0];
    text.remove_prefix(byte ? 3 : 1);
  }
  return decoded;
}

// Follows gRPC's mapping for HTTP codes, so 404 is Unimplemented rather than NotFound, and a code
// not listed, such as 500, is Unknown.
StatusCode CodeOfHttp(int httpStatus) {
  switch (httpStatus) {
    case 400:
      return StatusCode::Internal;
    case 401:
      return StatusCode::Unauthenticated;
    case 403:
      return StatusCode::PermissionDenied;
    case 404:
      return StatusCode::Unimplemented;
    case 429:
    case 502:
    case 503:
    case 504:
      return StatusCode::Unavailable;
    default:
      return StatusCode::Unknown;
  }
}

}  // namespace

bool HasGrpcWebContentType(const Metadata& headers) {
  const std::string_view value = headers.Get("content-type").value_or("");
  // Parameters after the type are cut off. The comparison below covers the whole type, so
  // "application/grpc-web-text" is refused.
  const std::string type = ToLower(value.substr(0, value.find_first_of("; ")));
  return type == kContentType || type == "application/grpc-web";
}

std::string FormatTimeout(std::chrono::nanoseconds time) {
  time = std::max(time, 1ns);
  // Division that rounds up: 1500us gives "2m". Zero and negative times were raised to 1ns above
  // and give "1m". Two days are 172800000ms, nine digits, so the unit moves on and the result is
  // "172800S".
  const auto count = [time](const TimeUnit& unit) { return (time - 1ns) / unit.length + 1; };
  // Some peers read nothing finer than milliseconds, so those are the first choice. Hours always
  // fit.
  const TimeUnit* unit = std::ranges::find(kTimeUnits, 'm', &TimeUnit::letter);
  while (count(*unit) > kMaxTimeoutCount) ++unit;
  return fmt::format("{}{}", count(*unit), unit->letter);
}

std::optional<std::chrono::nanoseconds> ParseTimeout(std::string_view text) {
  if (text.empty()) return std::nullopt;
  const auto count = ParseNumber(text.substr(0, text.size() - 1));
  const TimeUnit* unit = std::ranges::find(kTimeUnits, text.back(), &TimeUnit::letter);
  if (!count || *count > kMaxTimeoutCount || unit == std::end(kTimeUnits)) return std::nullopt;
  // Dividing first avoids overflow, since 99999999 hours do not fit in 64-bit nanoseconds. A year
  // holds 8765 whole hours, so "8766H" is cut to a year.
  return *count > kLongestTimeout / unit->length ? kLongestTimeout : *count * unit->length;
}

std::string FormatTrailers(const Status& status) {
  std::string payload = fmt::format("grpc-status: {}\r\n", static_cast<int>(status.code));
  if (!status.detail.empty()) {
    // Encoding also keeps a line break in the detail from ending the trailer early.
    payload += fmt::format("grpc-message: {}\r\n", PercentEncode(status.detail));
  }
  return payload;
}

Metadata ParseTrailers(std::string_view payload) {
  Metadata trailers;
  while (!payload.empty()) {
    // Without a final line feed, find returns npos and the rest of the payload is taken as the
    // last line.
    const size_t length = std::min(payload.find('\n'), payload.size() - 1) + 1;
    trailers.AddLine(payload.substr(0, length));
    payload.remove_prefix(length);
  }
  return trailers;
}

std::optional<Status> FindStatus(const Metadata& metadata) {
  const auto text = metadata.Get("grpc-status");
  if (!text) return std::nullopt;
  const auto number = ParseNumber(*text);
  // A number above 16 or text that is no number still counts as a status, Unknown, and keeps its
  // message.
  const bool isKnown = number && *number <= static_cast<uint32_t>(StatusCode::Unauthenticated);
  return Status{isKnown ? static_cast<StatusCode>(*number) : StatusCode::Unknown,
                PercentDecode(metadata.Get("grpc-message").value_or(""))};
}

Status StatusOfHttp(int httpStatus) {
  return {CodeOfHttp(httpStatus), fmt::format("The server answered HTTP {}.", httpStatus)};
}

std::optional<std::chrono::milliseconds> FindRetryPushback(const Metadata& metadata) {
  const auto text = metadata.Get("grpc-retry-pushback-ms");
  if (!text) return std::nullopt;
  const auto number = ParseNumber(*text);
  // ParseNumber refuses a minus sign, so "-5" and garbage alike become -1ms, which forbids the
  // retry.
  return number ? std::chrono::milliseconds(*number) : -1ms;
}

}  // namespace Plovik::Rpc
