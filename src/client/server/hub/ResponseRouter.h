#pragma once

// The steps that every response passes before and after its feature's route, and the server's rejections.

#include "client/server/hub/Traffic.h"
#include "client/server/model/BattleAccess.h"

#include <map>

namespace brannoc {

namespace notice {
struct Response;
}

struct RequestRejection {
    std::string request;
    std::string reason;
    std::string roomName;
    BattleAccess battleAccess;
};
/// A request was refused, by the server or for want of a battle room. Listeners filter by the request's name.
inline constexpr EventType<RequestRejection> REQUEST_REJECTED{"REQUEST_REJECTED"};

class ResponseRouter final : public Traffic {
public:
    static ResponseRouter& instance();
    ResponseRouter();

    /// Throws when the name has a route already.
    void add(std::string_view response, Route handler);
    /// The names that have a route.
    StringArray responses() const;
    void onExtensionMessage(const notice::Response& response);

private:
    void closeTimedRequest(const TypedObject& params) const;
    void onRequestRejected(const TypedObject& params);

    std::map<std::string, Route, std::less<>> _routes;
};

}  // namespace brannoc
