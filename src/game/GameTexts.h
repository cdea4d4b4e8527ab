#pragma once
// The interface texts as the game's messages carry them. The game uses Qt Core only, so it
// does not reach for the widgets' helpers in the settings library.
#include <QString>

#include "language/UiText.h"

namespace sv {

inline QString GameText(Text id) {
    return QString::fromStdString(UiString(id));
}

inline QString GameTitle() {
    return QString::fromUtf8(kProgramTitle);
}

} // namespace sv
