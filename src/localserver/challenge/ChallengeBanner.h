#pragma once

// The picture over the challenge screen, which clients download once and keep.

#include "localserver/Feature.h"

namespace brannoc::localserver {

class ChallengeBanner final : public Feature {
public:
    explicit ChallengeBanner(Server& server);

    /// Absent when the package has no picture.
    Value manifest(const Session& session) const;

private:
    WebResponse download();

    std::string _picture;
    std::string _checksum;
    int _downloads = 0;
};

}  // namespace brannoc::localserver
