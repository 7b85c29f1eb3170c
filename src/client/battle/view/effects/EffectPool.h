#pragma once

#include <algorithm>
#include <vector>

#include "platform/display/Sprite.h"

namespace brannoc {

/// Effects of one kind, kept for reuse. An effect raises COMPLETE when it is over, and `stop` silences it.
template <class Effect>
class EffectPool : private Owner {
public:
    /// More idle effects than `limit` are not kept.
    explicit EffectPool(std::size_t limit) : _limit(limit) {}

    /// Puts an effect on top of the layer, for the caller to start. It comes back by itself.
    Effect& acquire(Sprite& layer, Point position) {
        if (_idle.empty())
            _idle.push_back(create());
        _playing.push_back(layer.addChild(_idle.back()));
        _idle.pop_back();
        _playing.back()->setPosition(position);
        return *_playing.back();
    }

    /// Makes effects ahead of their use.
    void prewarm(std::size_t count) {
        while (_idle.size() < std::min(count, _limit))
            _idle.push_back(create());
    }

    void recycleAll() {
        while (!_playing.empty())
            recycle(_playing.back());
    }

    const std::vector<Ref<Effect>>& playing() const { return _playing; }

private:
    Ref<Effect> create() {
        auto effect = make<Effect>();
        listen(*effect, COMPLETE, [this, finished = effect.get()] { recycle(finished); });
        return effect;
    }

    void recycle(Ref<Effect> effect) {
        std::erase_if(_playing, [&](const Ref<Effect>& each) { return each.get() == effect.get(); });
        effect->stop();
        effect->removeFromParent();
        if (_idle.size() < _limit)
            _idle.push_back(std::move(effect));
    }

    std::size_t _limit;
    std::vector<Ref<Effect>> _idle;
    std::vector<Ref<Effect>> _playing;
};

}  // namespace brannoc
