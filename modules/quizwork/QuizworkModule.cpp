// The Quizwork module: the problem-screen object that conducts the game.
#include "ADPluginModule.h"
#include "ADQuizwork.h"

namespace {
const ADPluginType kTypes[] = {
    ADPluginTypeOf<ADQuizwork>(TYPE_QUIZWORK, ADQuizwork::kObjectName),
};

const ADPluginModule kModule{"ADQuizwork", "Quizwork Plugin", "1.0.0.0", 5010, kTypes};
} // namespace

VOLLO_PLUGIN_EXPORTS(kModule)
