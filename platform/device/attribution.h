#pragma once

#include <optional>
#include <string>
#include <vector>

namespace PZ {

// The client of a service that learns where players come from and what they earn the game.
class AttributionClient {
 public:
  enum class Environment { Sandbox, Production };
  enum class LogLevel { Quiet, Verbose };

  struct Config {
    std::string appToken;
    Environment environment = Environment::Sandbox;
    LogLevel logLevel = LogLevel::Quiet;
  };

  struct AdRevenue {
    std::string source;
    double amount = 0;
    std::string currency;
    std::string network;
  };

  virtual ~AttributionClient() = default;

  virtual void Start(const Config& config) = 0;
  virtual void TrackEvent(const std::string& eventToken) = 0;
  virtual void TrackAdRevenue(const AdRevenue& revenue) = 0;
};

// Keeps and logs what it is given, and sends nothing. No token goes into the log.
class LocalAttributionClient final : public AttributionClient {
 public:
  void Start(const Config& config) override;
  void TrackEvent(const std::string& eventToken) override;
  void TrackAdRevenue(const AdRevenue& revenue) override;

  const std::optional<Config>& config() const { return config_; }
  const std::vector<std::string>& eventTokens() const { return eventTokens_; }
  const std::vector<AdRevenue>& revenues() const { return revenues_; }

 private:
  std::optional<Config> config_;
  std::vector<std::string> eventTokens_;
  std::vector<AdRevenue> revenues_;
};

}  // namespace PZ
