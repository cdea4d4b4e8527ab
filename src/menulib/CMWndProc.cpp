#include "CMWndProc.h"

#include <QChildEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenu>

#include "CoolMenuImpl.h"

namespace tasknook {

MenuWindowProc::MenuWindowProc(CoolMenuImpl& owner) : owner_(&owner) {}

void MenuWindowProc::Hook(QWidget* window) {
    window_ = window;
    window->installEventFilter(this);
    for (QMenu* menu : window->findChildren<QMenu*>()) Watch(menu);
}

void MenuWindowProc::Unhook() {
    if (window_) window_->removeEventFilter(this);
    for (const QPointer<QMenu>& menu : std::as_const(menus_))
        if (menu) {
            menu->removeEventFilter(this);
            disconnect(menu, nullptr, this, nullptr);
        }
    menus_.clear();
    window_ = nullptr;
    owner_ = nullptr;
}

void MenuWindowProc::Watch(QMenu* menu) {
    if (menus_.contains(menu)) return;
    menus_ << menu;
    menu->installEventFilter(this);
    // Qt's menus announce their opening by a signal, before they measure their items.
    connect(menu, &QMenu::aboutToShow, this, [this, menu] {
        if (owner_) owner_->PopupAboutToOpen(menu);
    });
}

bool MenuWindowProc::eventFilter(QObject* watched, QEvent* event) {
    if (!owner_ || owner_->Failed()) return false;
    try {
        switch (event->type()) {
        case QEvent::ChildPolished: // a menu made after Init is polished before it first opens
            if (auto* menu = qobject_cast<QMenu*>(static_cast<QChildEvent*>(event)->child()))
                Watch(menu);
            break;
        case QEvent::FontChange:
        case QEvent::PaletteChange:
        case QEvent::ApplicationFontChange:
        case QEvent::ApplicationPaletteChange:
            if (watched == window_) owner_->RenewMenuFont();
            break;
        case QEvent::Hide:
            if (qobject_cast<QMenu*>(watched)) owner_->MenuHidden();
            break;
        case QEvent::KeyPress:
            if (auto* menu = qobject_cast<QMenu*>(watched)) {
                const auto* key = static_cast<QKeyEvent*>(event);
                const auto modifiers = key->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
                if (modifiers == Qt::NoModifier || modifiers == Qt::AltModifier)
                    return MenuCharacter(*menu, key->text());
            }
            break;
        default:
            break;
        }
    } catch (...) {
        // The event goes on to the menu as if the library were not there.
        owner_->Fail();
    }
    return false;
}

// A typed letter: the library's items' mnemonics, which Qt's own matching cannot see the way the
// library draws them. Executing reuses the menu's own Return handling, so the menus close and
// exec() returns the item as with any other choice.
bool MenuWindowProc::MenuCharacter(QMenu& menu, const QString& typed) {
    if (typed.size() != 1 || !typed[0].isPrint()) return false;
    const int answer = owner_->FindMnemonic(typed[0], menu);
    if (answer == 0) return false;
    QAction* item = menu.actions().value(answer & 0xFFFF);
    if (!item) return false;
    menu.setActiveAction(item);
    if ((answer >> 16) == MNC_EXECUTE) {
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QCoreApplication::sendEvent(&menu, &enter);
    }
    return true;
}

MenuThreadState& ThisThread() {
    thread_local MenuThreadState state;
    return state;
}

} // namespace tasknook
