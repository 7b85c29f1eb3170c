#pragma once

/// The mentor's last word: on most visits to the lobby, until the leagues open, at which level they do.

namespace brannoc {

class Menu;

void showLevelUpHintForLeagues(Menu& menu);

}  // namespace brannoc
