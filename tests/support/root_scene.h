// Test scenes in place of the real "AppRoot.qml": the declarations of the seven initial properties
// the shell gives the root object.
#pragma once

namespace vlr::test {

inline constexpr char ROOT_SCENE_PROPERTIES[] = R"(
    property var appWorkspaceController: null
    property var settingsModel: null
    property var transcriptionController: null
    property var themeController: null
    property var updateController: null
    property var languageController: null
    property var feedbackService: null
)";

}  // namespace vlr::test
