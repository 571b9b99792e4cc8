import QtQuick
import QtQuick.Controls
import VLR.Components 1.0
import "../common"
import "../common/Frames.js" as Frames

// The video preview: the frame under the playhead, letterboxed to the video's proportions; while a
// file is still being opened with no media shown, its first picture (frame 0). A file of the open
// media that another file took the place of shows no picture but what happened, with the offer to
// open it again (openAgainRequested).
Rectangle {
    id: area
    objectName: "previewArea"

    property var workspace: null
    signal openAgainRequested(string path)
    readonly property string changedMessage: workspace ? workspace.mediaSession.changedMediaMessage : ""
    readonly property bool firstPicture: !!workspace && workspace.mediaSession.firstPictureShown
    readonly property bool hasVideo: !!workspace && (workspace.mediaSession.hasVideo || firstPicture)
    readonly property real aspect: video.imageWidth > 0 && video.imageHeight > 0 ? video.imageWidth / video.imageHeight : (workspace ? workspace.mediaSession.videoAspectRatio : 16 / 9)

    color: Theme.videoBackground
    clip: true

    VideoTextureItem {
        id: video
        objectName: "videoPreview"
        visible: area.hasVideo && area.changedMessage.length === 0
        anchors.centerIn: parent
        width: Math.min(area.width, area.height * area.aspect)
        height: width / area.aspect
        frameCache: area.workspace ? area.workspace.frameCache : null
        playbackController: area.workspace ? area.workspace.playbackController : null
        frameIndex: area.firstPicture ? 0 : Frames.underPlayhead(area.workspace)
    }
    DetectionAreaOverlay {
        x: video.x
        y: video.y
        width: video.width
        height: video.height
        analysis: video.visible && area.workspace ? area.workspace.analysisController : null
    }
    Label {
        objectName: "previewPlaceholder"
        anchors.centerIn: parent
        visible: area.changedMessage.length === 0 && (!area.hasVideo || !video.hasFrame)
        color: Theme.videoPlaceholderText
        text: !area.workspace || area.workspace.mediaSession.mediaDuration <= 0 ? qsTr("No media") : !area.hasVideo ? qsTr("Audio only") : qsTr("Loading picture…")
    }
    Label {
        objectName: "frameTypeBadge"
        visible: area.hasVideo && video.hasFrame && !!area.workspace && area.workspace.generalSettings.timecodeShowFrameTypes && video.frameType.length > 0
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 8
        text: video.frameType + (video.isKeyframe ? " " + qsTr("(key)") : "")
        color: Theme.videoLabelText
        background: Rectangle {
            color: Theme.videoLabelFill
            radius: 3
        }
        padding: 3
    }
    Column {
        objectName: "previewChangedNotice"
        anchors.centerIn: parent
        width: Math.min(area.width - 32, 520)
        spacing: 12
        visible: area.changedMessage.length > 0
        Label {
            objectName: "previewChangedText"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            color: Theme.videoPlaceholderText
            text: area.changedMessage
        }
        Button {
            objectName: "previewOpenAgainButton"
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTranslate("AppRoot", "Open again")
            onClicked: area.openAgainRequested(area.workspace.mediaSession.changedMediaPath)
        }
    }
}
