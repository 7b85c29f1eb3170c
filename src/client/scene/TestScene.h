#pragma once

#include "client/scene/SceneAbstract.h"

namespace brannoc {

/// A developer's board for tuning the fonts' vertical correction: every font at four sizes, between guide lines.
class TestScene final : public SceneAbstract {
public:
    void init() override;

private:
    void onAddedToStage() override { dispatch(READY); }
};

}  // namespace brannoc
