import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "../common"
import "../common/Format.js" as Format

// The offer to repair a recording without its index (damagedPath); accepted: "Repair…", which
// recoveryReady allows.
Dialog {
    id: recoveryOffer
    objectName: "recoveryOfferDialog"
    width: 520
    property string damagedPath: ""
    property bool recoveryReady: false
    title: qsTranslate("AppRoot", "This recording cannot be opened")
    anchors.centerIn: Overlay.overlay
    modal: true
    ColumnLayout {
        anchors.fill: parent
        Label {
            objectName: "recoveryOfferText"
            Layout.fillWidth: true
            wrapMode: Text.Wrap
            color: Theme.text
            text: qsTranslate("AppRoot", "%1 has no index, as happens when a recording stops unexpectedly. It can be repaired with the help of another recording made with the same camera or program.").arg(Format.baseName(recoveryOffer.damagedPath))
        }
    }
    footer: DialogButtonBox {
        Button {
            objectName: "recoveryOfferAccept"
            text: qsTranslate("AppRoot", "Repair…")
            enabled: recoveryOffer.recoveryReady
            DialogButtonBox.buttonRole: DialogButtonBox.AcceptRole
        }
        Button {
            objectName: "recoveryOfferReject"
            text: qsTranslate("AppRoot", "Not now")
            DialogButtonBox.buttonRole: DialogButtonBox.RejectRole
        }
    }
}
