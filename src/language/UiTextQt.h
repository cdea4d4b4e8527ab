#pragma once
// The interface texts as the widgets want them. Header only, so that sv_language itself stays
// free of Qt: only the Qt side includes this.
#include <QString>

#include "language/UiText.h"

namespace sv {

inline QString Ui(Text id) {
    return QString::fromStdString(UiString(id));
}

inline QString ProgramTitle() {
    return QString::fromUtf8(kProgramTitle);
}

} // namespace sv
