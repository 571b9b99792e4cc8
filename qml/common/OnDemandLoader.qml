import QtQuick

// A loader whose object is made the first time it is asked for and then kept: a dialog or a page
// that is never opened costs neither memory nor time on the window's thread, and one that was opened
// keeps what was entered in it.
Loader {
    active: false

    // Whether the object can be had: made already, or not asked for yet (a file that fails to load
    // makes it unusable).
    readonly property bool usable: status !== Loader.Error

    // The object, made now when it was not yet; null when it cannot be made.
    function make() {
        active = true;
        return item;
    }
}
