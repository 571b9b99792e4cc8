// The backend as the scene reaches it: the registered types and a binding that follows a change.
#include "vlr/models/timeline/timeline_backend.h"

#include <gtest/gtest.h>

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>

#include <memory>

namespace vlr::models {
namespace {

TEST(TimelineQml, CreatableInTheTimelineModuleAndNotInTheCutModule) {
    register_timeline_backend_qml_types();
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData("import QtQml\nimport features.timeline 1.0\nTimelineBackend {}\n", QUrl());
    // The component is created without a parent, so the test owns the object and the smart pointer
    // deletes it.
    std::unique_ptr<QObject> made(component.create());
    ASSERT_TRUE(made) << component.errorString().toStdString();
    EXPECT_TRUE(qobject_cast<QmlTimelineBackend*>(made.get()));

    QQmlComponent refused(&engine);
    refused.setData("import QtQml\nimport features.cut 1.0\nTimelineBackend {}\n", QUrl());
    // In this module the type is registered only to refuse creation: the result is null and the
    // error text tells the scene author which property to use instead.
    std::unique_ptr<QObject> none(refused.create());
    EXPECT_FALSE(none);
    EXPECT_NE(refused.errorString().indexOf("Use CutWorkspaceController.timelineBackend"), -1)
        << refused.errorString().toStdString();
}

TEST(TimelineQml, SceneBindingsFollowTheBackend) {
    register_timeline_backend_qml_types();
    // Declared before the engine so that it outlives the engine and the bindings that read it; a
    // context property does not take ownership.
    TimelineBackend timeline;
    QQmlEngine engine;
    engine.rootContext()->setContextProperty("timelineBackend", &timeline);
    QQmlComponent component(&engine);
    // The last property calls the backend while the object is being created, so its true result
    // and the width of 640 checked below come from that call.
    component.setData(R"(
import QtQml
QtObject {
    property string mode: timelineBackend.mixMode
    property int codecs: timelineBackend.validAudioCodecs.length
    property int selection: timelineBackend.selectionRange.length
    property bool changed: timelineBackend.setViewParameters(640, 50, 0, 0.5)
}
)",
                      QUrl());
    std::unique_ptr<QObject> root(component.create());
    ASSERT_TRUE(root) << component.errorString().toStdString();
    EXPECT_EQ(root->property("mode").toString(), "auto");
    EXPECT_EQ(root->property("codecs").toInt(), 6);
    EXPECT_EQ(root->property("selection").toInt(), 0);
    EXPECT_TRUE(root->property("changed").toBool());
    EXPECT_EQ(timeline.view_width(), 640);
    timeline.setMixMode("manual");
    // No event loop runs in between: the binding is evaluated again during the setter call,
    // through the property's change signal. Without that signal the scene would keep showing
    // "auto".
    EXPECT_EQ(root->property("mode").toString(), "manual");
}

}  // namespace
}  // namespace vlr::models
