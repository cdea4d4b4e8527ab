#include "tasknook/ImTasknook.h"

#include <stdexcept>

#include <QPainter>

#include "CMWndProc.h"

namespace tasknook {

namespace {
constexpr int kControlSide = 40;
}

ImTasknook::ImTasknook(QWidget* parent) : QWidget(parent) {
    // Whatever size the host gives, the control keeps its own.
    setFixedSize(kControlSide, kControlSide);
}

void ImTasknook::Form(QWidget* form) {
    ThisThread().form = form;
}

void ImTasknook::ImageList(const tasknook::ImageList& images) {
    ThisThread().imageList = images;
}

void ImTasknook::Init() {
    MenuThreadState& state = ThisThread();
    if (!state.form) throw std::invalid_argument("ImTasknook::Init: no Form to draw the menus of");
    // The CoolMenu at work before lets go of its window first.
    state.current.reset();
    state.currentForm = nullptr;
    auto menu = std::make_unique<CoolMenu>();
    QWidget* form = state.form;
    if (!menu->Install(form, state.imageList ? &*state.imageList : nullptr, false, false))
        throw std::runtime_error("ImTasknook::Init: the menus could not be hooked");
    state.current = std::move(menu);
    state.currentForm = form;
    // The drawn menus end with their window.
    QObject::connect(form, &QObject::destroyed, [form] {
        MenuThreadState& s = ThisThread();
        if (s.currentForm != form) return;
        s.current.reset();
        s.currentForm = nullptr;
    });
}

// Image1: a small menu with a picture beside its first entry. The host's window is never shown,
// so this is seen only where the control is placed on a visible one.
void ImTasknook::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF menu(6.5, 6.5, 27, 27);
    p.setPen(palette().color(QPalette::Dark));
    p.setBrush(palette().color(QPalette::Window));
    p.drawRect(menu);
    p.fillRect(QRectF(8, 8, 24, 7), palette().color(QPalette::Highlight));
    p.fillRect(QRectF(9, 9, 5, 5), QColor(0xD9, 0x3A, 0x2F));
    p.setPen(palette().color(QPalette::WindowText));
    for (const qreal y : {11.5, 20.5, 27.5}) p.drawLine(QPointF(16, y), QPointF(30, y));
}

} // namespace tasknook
