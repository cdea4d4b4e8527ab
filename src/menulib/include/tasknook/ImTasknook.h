#pragma once
// The control that switches the drawn menus on for one window: place it on the window that owns
// the popup menus, give it that window and an image list, and call Init once.
//
// The window, the image list and the CoolMenu at work are kept per thread, not in the control,
// so one window per thread has drawn menus. They stay on while that window lives.
#include <QWidget>

#include "tasknook/Export.h"

namespace tasknook {

class ImageList;

class TASKNOOK_EXPORT ImTasknook : public QWidget {
public:
    explicit ImTasknook(QWidget* parent = nullptr);

    // The window whose popup menus are drawn.
    void Form(QWidget* form);
    // Pictures keyed by menu captions; the list is shared with the host, not copied.
    void ImageList(const tasknook::ImageList& images);
    // Switches the drawn menus on. Throws std::invalid_argument without a Form and
    // std::runtime_error when the menus cannot be hooked.
    void Init();

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace tasknook
