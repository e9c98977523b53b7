// The interface language: the string tables are read once a run, in the language the
// player chose on the language screen (the choice holds from one start to the next),
// else in the one they start in. The launch screen reads them first, so that it too
// is shown in that language; the home page's first load finds them read.
#pragma once

#include <string>

namespace engine {
class Localization;
}

namespace Pelorin::Match3::Services {

/// Selects the chosen language in `texts` when the tables have it; returns the
/// language in use.
std::string SelectChosenLanguage(engine::Localization& texts);
/// Reads the string tables when they are not read yet (and the content is open), in
/// the chosen language; true when this call read them.
bool ReadTextsInChosenLanguage();

}  // namespace Pelorin::Match3::Services
