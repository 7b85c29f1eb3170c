/*
 * Fills one grid with the weapon collection built from the game config and fits it to the visible
 * canvas.
 */
#include "client/scene/CartridgeCollectionScene.h"

#include "client/config/LoginConfigs.h"
#include "client/stage/Canvas.h"
#include "client/ui/menu/component/cartridge/CartridgeCollection.h"

namespace brannoc {

void CartridgeCollectionScene::onAddedToStage() {
    _grid = addChild(make<CartridgeCollection>());
    _grid->updateData(buildCollection(CollectionKind::Weapons, {}, gameConfig()));
    // The grid must exist by now, because the host answers READY with `resizeViewport`, which uses
    // it unchecked.
    dispatch(READY);
}

void CartridgeCollectionScene::resizeViewport() {
    const Rect visible = visibleCanvas();
    _grid->setPosition(visible.topLeft());
    _grid->resizeViewport(visible.width, visible.height);
}

}  // namespace brannoc
