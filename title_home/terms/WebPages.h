// The pages the app shows in "TermsDialog", each as the dialog's parameters: the title's
// text key, the address (or the HTML text) and whether it is HTML text. One place for the
// addresses, so that the title's support dialog, the options' support screen, and the help menu open the
// same pages the same way.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace nk {

class Engine;

struct WebPage {
  std::string key;
  // An address, or the whole HTML text when isHtml.
  std::string url;
  bool isHtml = false;
};

class WebPages {
 public:
  // The prefix of the help menu's item keys ("help_bath" is the page help/bath.html).
  static constexpr std::string_view kHelpKeyPrefix = "help_";

  // "rule.html" under the server's root address.
  static WebPage Terms(Engine& engine);
  // The saved privacy-policy address; one the app may not show (not https, or http off the
  // loopback host, or a host outside the allowed ones) gives way to the settings' address.
  static WebPage Privacy(Engine& engine);
  // The rights notice and the credits, from the HTML texts the app carries.
  static WebPage RightsNotice(std::string html);
  static WebPage Credits(std::string html);
  // The help page of a help menu item on the content host: "help/" + the key after its
  // prefix + ".html". None for a key no longer than the prefix or with characters other
  // than a-z, 0-9 and "_".
  static std::optional<WebPage> Help(Engine& engine, std::string_view itemKey);
};

}  // namespace nk
