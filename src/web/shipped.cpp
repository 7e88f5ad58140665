// The files shipped with the app, as the browser finds them: beside the page.

#include <cstdlib>
#include <string>

#include "host/shipped.h"
#include "web/js.h"

namespace host {

std::string ShippedPrivacyPolicyUrl() {
  char* url = tm_page_file_url(kPrivacyPolicyPage);
  std::string address = url == nullptr ? std::string{} : std::string(url);
  std::free(url);
  return address;
}

}  // namespace host
