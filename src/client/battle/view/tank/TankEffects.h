#pragma once

#include "platform/display/Sprite.h"

namespace brannoc {

class Image;
class ParticleSystem;

/// What happens to a tank: dust, ice, jamming, the fire and the skull of a death foretold, and the white flag.
class TankEffects final : public Sprite {
public:
    explicit TankEffects(bool facesLeft) : _facesLeft(facesLeft) {}

    /// For the tank to draw beneath its body.
    Sprite& behind() const { return *_behind; }
    void lean(double rotation);

    void raiseDust();
    void splashIce();
    /// Each pops in when it is new.
    void showStatus(bool frozen, bool jammed);
    void waveWhiteFlag();

    void showDoomed(bool doomed);
    /// The flames that there are burn out.
    void stopFire();

    /// Ends everything that moves, and shows this status at once.
    void jumpTo(bool frozen, bool jammed);

protected:
    void initialize() override;

private:
    Ref<ParticleSystem> makeDust() const;
    void lightFire();

    bool _facesLeft;
    Ref<Sprite> _behind;
    Ref<Image> _iceCube;
    Ref<Image> _jammedMark;
    Weak<ParticleSystem> _dust;
    Weak<ParticleSystem> _iceSplash;
    Weak<ParticleSystem> _backFire;
    Weak<ParticleSystem> _frontFire;
    Weak<Image> _skull;
    Weak<Image> _flag;
};

}  // namespace brannoc
