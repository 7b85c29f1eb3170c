/*
 * Tries the share sheet first and keeps the clipboard as the fallback: one flag, set only when the
 * sheet reports success, decides whether the text is copied and a toast shown.
 */
#include "client/util/ShareOrCopy.h"

#include "client/ext/Attempt.h"
#include "client/ext/DeviceServices.h"
#include "client/lang/TextManager.h"
#include "platform/controls/Toast.h"
#include "platform/core/Runtime.h"
#include "platform/display/Clipboard.h"

namespace brannoc {

namespace {

constexpr double COPIED_SECONDS = 0.75;

}  // namespace

void shareOrCopy(const std::string& text, const std::string& subject) {
    bool shared = false;
    // A share sheet that fails is one that shared nothing.
    attempt("SHARE :::", "sharing failed:", [&] { shared = Share::isSupported() && Share::shareText(text, subject); });
    if (!shared) {
        // The copy holds the text alone; the subject goes only to the share sheet.
        service<Clipboard>().setText(text);
        Toast::show(TextManager::getString("copied_to_clipboard"), COPIED_SECONDS);
    }
}

}  // namespace brannoc
