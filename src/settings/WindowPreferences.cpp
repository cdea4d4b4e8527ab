/*
 * Each function looks up its setting in the store on every call and forwards the value to the
 * matching window-service function, which acts on the widget's top-level window.
 */
#include "settings/WindowPreferences.h"

#include "settings/SettingsStore.h"
#include "shell/WindowServices.h"

namespace sv {

void ApplyTransparency(QWidget* window, const SettingsStore& store) {
    ApplyTransparency(window, store.Get(setting::Transparence));
}

void RendreVisible(QWidget* window, const SettingsStore& store) {
    RendreVisible(window, store.Get(setting::Visible));
}

void PrepareOverMainWindow(QWidget* window, QWidget* mainWindow, const SettingsStore& store) {
    RendreVisible(window, store);
    PlaceOverMainWindow(window, mainWindow);
    ApplyTransparency(window, store);
}

} // namespace sv
