#pragma once

// The picture over the challenge screen, which clients download once and keep.

#include "localserver/Feature.h"
#include "protocol/BannerManifest.h"

namespace brannoc::localserver {

class ChallengeBanner final : public Feature {
public:
    explicit ChallengeBanner(Server& server);

    /// Nothing when the package has no picture.
    std::optional<BannerManifest> manifest(const Session& session) const;

private:
    WebResponse download();

    std::string _picture;
    /// All but the address, which is the session's.
    BannerManifest _manifest;
    int _downloads = 0;
};

}  // namespace brannoc::localserver
