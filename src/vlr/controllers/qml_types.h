// Every QML type the program registers, and the one call that registers them.
//
// The scene imports the program's objects from five modules, all at version 1.0:
//   "VLR.Controllers"   the controllers
//   "VLR.Models"        the models and services
//   "VLR.Components"    the visual items
//   "features.timeline" the timeline backend
//   "features.cut"      the timeline backend once more, uncreatable
// Each class is registered under its own name by the registration function of its component;
// register_qml_types() runs them all in table order, then the uncreatable rows that name where
// the scene gets an instance instead. A name that two rows give in one module and version is
// registered once (so ThemeController is uncreatable and still usable as a property type).
//
// The shell calls register_qml_types() once during start-up, after the engine's import path is set
// and before the theme controller and the root scene are created; later calls do nothing.
// GUI thread only.
#pragma once

#include <span>

#include "vlr/core/qml_modules.h"

namespace vlr::controllers {

struct QmlRegistration {
    const char* module;
    const char* name;
    // Whether the scene may create an instance; false: the reason text below is reported.
    bool creatable;
    const char* uncreatable_reason;  // null for the reasons the component chooses itself
    void (*make)();
};

// The registrations made by register_qml_types(), in order.
std::span<const QmlRegistration> qml_registrations();
// The five modules, each declared at version 1.0 so that the scene can import it.
std::span<const char* const> qml_modules();

// Makes every registration once per process.
void register_qml_types();

}  // namespace vlr::controllers
