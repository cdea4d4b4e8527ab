#pragma once
// The interface texts as the widgets want them.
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
