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
    // A value the user typed (not one set from outside).
    signal edited(real value)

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
            var before = field.value;
            if (isFinite(v))
                field.value = Math.max(field.from, Math.min(field.to, v));
            text = field.value.toFixed(field.decimals);
            if (field.value !== before)
                field.edited(field.value);
        }
    }
    Label {
        text: field.unit
        color: Theme.textMuted
        Layout.preferredWidth: 46
    }
}
