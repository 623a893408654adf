#include "platform/Utf8Locale.h"

#include <clocale>
#include <cstdlib>
#include <cstring>

namespace platform {

void PreferUtf8Characters() {
    const char* chosen = std::setlocale(LC_CTYPE, "");
    const bool plain =
        chosen != nullptr && (std::strcmp(chosen, "C") == 0 || std::strcmp(chosen, "POSIX") == 0);
    // LC_ALL would outrank LC_CTYPE: whoever set it asked for exactly that.
    const char* all = std::getenv("LC_ALL");
    if (plain && (all == nullptr || *all == '\0') &&
        std::setlocale(LC_CTYPE, "C.UTF-8") != nullptr) {
        setenv("LC_CTYPE", "C.UTF-8", 1);
    }
    // Qt chooses the locale from the environment itself.
    std::setlocale(LC_CTYPE, "C");
}

} // namespace platform
