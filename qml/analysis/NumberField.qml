import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "../common"

// A labelled decimal value with a unit, edited as text and kept within [from, to].
RowLayout {
    id: field

    property string label: ""
    property string unit: ""
    property real value: 0
    property real from: 0
    property real to: 100
    property int decimals: 2

    spacing: Theme.spacing
    onValueChanged: input.text = value.toFixed(decimals)

    Label {
        text: field.label
        color: Theme.text
        Layout.fillWidth: true
        elide: Text.ElideRight
    }
    TextField {
        id: input
        objectName: field.objectName + "Input"
        text: field.value.toFixed(field.decimals)
        horizontalAlignment: Text.AlignRight
        Layout.preferredWidth: 72
        selectByMouse: true
        validator: DoubleValidator {
            bottom: field.from
            top: field.to
            decimals: field.decimals
            notation: DoubleValidator.StandardNotation
            locale: "C"
        }
        onEditingFinished: {
            var v = Number(text);
            if (isFinite(v))
                field.value = Math.max(field.from, Math.min(field.to, v));
            text = field.value.toFixed(field.decimals);
        }
    }
    Label {
        text: field.unit
        color: Theme.textMuted
        Layout.preferredWidth: 46
    }
}
