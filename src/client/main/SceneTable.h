#pragma once

#include "client/scene/SceneAbstract.h"

namespace brannoc {

/// Makes the scene of a name. Throws for one that has no row in the table.
Ref<SceneAbstract> makeScene(SceneName name, const std::shared_ptr<SceneData>& data);

}  // namespace brannoc
