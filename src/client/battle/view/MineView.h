#pragma once

#include "battle/interfaces/IFieldViews.h"
#include "battle/model/MineModel.h"
#include "platform/display/Sprite.h"

namespace brannoc {

class Image;

/// A planted mine. It leans with the slope, and throbs while a tank stands on it.
class MineView final : public Sprite, public battle::IMineView {
public:
    explicit MineView(const battle::MineModel& mine) : _graphicName(mine.graphicName), _radius(mine.radius) {}

    void onReleased() override { dispose(); }
    void setSurfacePose(battle::FieldPoint position, double angle) override;
    void setPredictedTriggered(bool triggered) override;

protected:
    void initialize() override;

private:
    std::string _graphicName;
    double _radius;
    Ref<Image> _image;
};

}  // namespace brannoc
