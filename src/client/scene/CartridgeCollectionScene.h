#pragma once

/// A developer's scene with every weapon's card in one grid.

#include "client/scene/SceneAbstract.h"

namespace brannoc {

class CartridgeCollection;

class CartridgeCollectionScene final : public SceneAbstract {
public:
    void resizeViewport() override;

private:
    void onAddedToStage() override;

    Ref<CartridgeCollection> _grid;
};

}  // namespace brannoc
