#pragma once

#include <QTemporaryDir>

#include "app/online/cdn_config_control.h"
#include "app/online/network_control.h"
#include "backend/https/https_server.h"
#include "protocol/schema/AuthService.pb.h"
#include "tests/support/small_tables_test.h"

namespace PZ {

// The game with the small tables, signed in to a server on loopback that has one service: `Server`,
// a subclass of the server base of `Service`.
template <class Service, class Server>
class ScriptedServerTest : public SmallTablesTest {
 protected:
  void SetUp() override {
    dispatcher_.AddService(Service::BindService(server));
    https_.Mount(dispatcher_);
    https_.Start();
    game.options.deployment.caFile = certificate_.certificateFile;
    SmallTablesTest::SetUp();

    PZCdnConfigData& addresses = PZManager::cdnConfig().ConfigData;
    addresses.gameServerAddress = addresses.authServerAddress = https_.address();
    PZManager::network().InitializeServices();
    PZManager::network().UpdateAccessToken(
        Text<Plovik::AuthTokenSetDto>("access_token_exp_date { seconds: 9000000000 }"));
  }

  void TearDown() override { game.Stop(); }

  // Until every reply has been handled. Only then may the test touch `server`.
  void Settle() {
    game.StepUntil([] { return !PZManager::network().HasAnyRunningCall(); }, "the replies");
    game.Step(2);
  }

  Server server;

 private:
  QTemporaryDir directory_;
  Plovik::Backend::Certificate certificate_ =
      Plovik::Backend::EnsureLocalhostCertificate(directory_.path().toStdString());
  Plovik::Rpc::Dispatcher dispatcher_;
  Plovik::Backend::HttpsServer https_{certificate_};
};

}  // namespace PZ
