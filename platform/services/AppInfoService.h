#pragma once
// What the platform says about the installed application. The running
// game's service is the installed module (a test may install its own),
// else the sandbox, made on first use.
#include <string>

namespace Vessik::Engine::Services {

class AppInfoService {
 public:
  virtual ~AppInfoService() = default;

  virtual std::string DisplayName() const = 0;  // the name under the icon
  virtual std::string Identifier() const = 0;   // the store's package name
  virtual std::string Version() const = 0;      // "1.4.2"
  // The version as the settings show it: "v1.4.2".
  std::string VersionText() const { return "v" + Version(); }

  static AppInfoService& Current();
};

}  // namespace Vessik::Engine::Services
