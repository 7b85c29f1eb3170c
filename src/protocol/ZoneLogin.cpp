/*
 * Maps the login request to keyed parameters and back; both functions use the same four keys, so a
 * field added to one must be added to the other or it is lost on the way.
 */
#include "protocol/ZoneLogin.h"

#include "protocol/Account.h"
#include "protocol/Common.h"

namespace brannoc {

TypedObject zoneLoginParams(const ZoneLoginRequest& request) {
    return {{KEY_APP_PLATFORM, request.platform},
            {KEY_VERSION, request.version},
            {KEY_STORE_NAME, request.store},
            {KEY_LANGUAGE, request.language}};
}

ZoneLoginRequest readZoneLoginRequest(const TypedObject& params) {
    return {.platform = params.getString(KEY_APP_PLATFORM),
            .version = params.getString(KEY_VERSION),
            .store = params.getString(KEY_STORE_NAME),
            .language = params.getString(KEY_LANGUAGE)};
}

}  // namespace brannoc
