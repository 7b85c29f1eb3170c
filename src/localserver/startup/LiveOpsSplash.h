#pragma once

// The picture with which the operator replaces the clients' built-in splash.

#include "localserver/Feature.h"

namespace brannoc::localserver {

class LiveOpsSplash final : public Feature {
public:
    explicit LiveOpsSplash(Server& server);

private:
    std::string publish(const Arguments& arguments);
    void addManifest(const Session& session, LoginAnswer& answer);
    WebResponse download(const WebRequest& request);
};

}  // namespace brannoc::localserver
