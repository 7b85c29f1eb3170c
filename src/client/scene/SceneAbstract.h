#pragma once

#include "client/stage/Canvas.h"
#include "client/stage/SceneEvent.h"
#include "platform/core/Value.h"
#include "platform/display/Sprite.h"

namespace brannoc {

class Image;
class Texture;

/// Raised by a scene, once it is on the stage, when the host may initialise it.
inline constexpr EventType<> READY{"ready"};
/// Raised by the cover once it has opened all the way, and by a scene once the player can see it.
inline constexpr EventType<> UNCOVERED{"uncovered"};

/// The base of every scene, and of the full-screen views that are built like one.
///
/// The host puts a scene on the stage under the closed cover and waits for READY. Then it calls `init` and
/// `resizeViewport`, opens the cover, and calls `update` every frame until the scene is disposed.
class SceneAbstract : public Sprite {
public:
    /// Called by the host when the cover has opened on the scene.
    void markUncovered();

    virtual void init() {}
    virtual void update() {}
    /// The visible part of the canvas has changed.
    virtual void resizeViewport() {}

    /// The back key was pressed with no pop-up open.
    virtual void onBackKey() {}
    /// The connection is lost, and the player has yet to retry.
    virtual void suspendForReconnect() {}
    /// The scene is about to be replaced.
    virtual void onLeaving(SceneName /*next*/) {}
    /// What an error report should know about the scene's state. Each scene tells what it has, which only people
    /// read and the server keeps as it comes: a document rather than a record.
    virtual Value getErrorDiagnosticContext() const { return nullptr; }

protected:
    /// Puts a picture, centred, behind everything.
    Ref<Image> addBackgroundImage(const Texture& texture);
    /// Runs now if the player can see the scene, else once the cover has opened on it: a pop-up that came
    /// sooner would stand on the bare cover.
    void whenUncovered(std::function<void()> action);

private:
    bool _uncovered = false;
};

/// What the host asks of the lobby alone.
class LobbyScene : public SceneAbstract {
public:
    virtual void showMandatoryAccountRecoveryChooser() = 0;
    virtual void handleMandatoryAccountRecoveryBack() = 0;
    /// It never finished building, so after a reconnect it must be opened afresh.
    virtual bool needsReconnectRebuild() const = 0;
    /// Hides the shop's purchase-pending overlay while a connection alert shows.
    virtual void setPurchasePendingSuspended(bool suspended) = 0;

    // The player model has just taken these in.
    virtual void onRootReceiveUserCartridges() = 0;
    virtual void onRootReceiveMedalPath() = 0;
    virtual void onRootReceiveDatabaseTimestamp() = 0;
    virtual void onRootReceiveChestData() = 0;
    virtual void onRootReceiveShopConfig() = 0;
};

}  // namespace brannoc
