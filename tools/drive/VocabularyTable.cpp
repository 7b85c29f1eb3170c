/*
 * Gathers the word groups of the journey language and adds them to a journey in one call.
 */
#include "drive/Journey.h"

namespace brannoc::drive {

// Each is a file in words/.
void addBattleWords(Journey& journey);
void addDeviceWords(Journey& journey);
void addInputWords(Journey& journey);
void addReplayWords(Journey& journey);
void addMonkeyWords(Journey& journey);
void addScreenWords(Journey& journey);
void addSearchWords(Journey& journey);
void addServerWords(Journey& journey);
void addTutorialWords(Journey& journey);

// The journey's tables are assigned by name, so if two groups add the same name, the later call
// here wins.
void addVocabulary(Journey& journey) {
    addBattleWords(journey);
    addDeviceWords(journey);
    addInputWords(journey);
    addReplayWords(journey);
    addMonkeyWords(journey);
    addScreenWords(journey);
    addSearchWords(journey);
    addServerWords(journey);
    addTutorialWords(journey);
}

}  // namespace brannoc::drive
