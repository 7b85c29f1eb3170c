#pragma once

// Sessions carried by HTTP requests, for clients that cannot open the socket.

#include "localserver/Feature.h"

namespace brannoc::localserver {

class Tunnel final : public Feature {
public:
    explicit Tunnel(Server& server);

private:
    struct Passage {
        SessionId session;
        Millis lastHeardAt;
    };

    WebResponse exchange(const WebRequest& request);
    void closeAbandoned();

    std::map<std::string, Passage> _passages;  // by token
};

}  // namespace brannoc::localserver
