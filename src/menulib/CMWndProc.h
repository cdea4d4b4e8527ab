#pragma once
// The library's hook on a window: an event filter on the window and on each of its popup menus,
// Qt's counterpart of a replacement window procedure. It tells CoolMenuImpl when a menu is about
// to open, when one has closed, which letter was typed and when the window's font changed.
//
// Also the per-thread state that ImTasknook hands over: the form, the image list and the
// CoolMenu at work.
#include <memory>
#include <optional>

#include <QList>
#include <QObject>
#include <QPointer>

#include "tasknook/CoolMenu.h"
#include "tasknook/ImageList.h"

class QMenu;

namespace tasknook {

class CoolMenuImpl;

class MenuWindowProc : public QObject {
public:
    explicit MenuWindowProc(CoolMenuImpl& owner);

    void Hook(QWidget* window);
    void Unhook();
    CoolMenuImpl* Owner() const { return owner_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Watch(QMenu* menu);
    bool MenuCharacter(QMenu& menu, const QString& typed);

    CoolMenuImpl* owner_;
    QPointer<QWidget> window_;
    QList<QPointer<QMenu>> menus_;
};

struct MenuThreadState {
    QPointer<QWidget> form;
    std::optional<ImageList> imageList;
    std::unique_ptr<CoolMenu> current;
    QWidget* currentForm = nullptr; // compared only, once the form is gone
};

MenuThreadState& ThisThread();

} // namespace tasknook
