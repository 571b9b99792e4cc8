.pragma library

// Timeline form of a time: MM:SS.mmm, H:MM:SS.mmm from one hour on, rounded to the nearest millisecond.
function timelineTime(seconds) {
    if (!isFinite(seconds) || seconds < 0) seconds = 0
    var ms = Math.round(seconds * 1000)
    var h = Math.floor(ms / 3600000)
    var m = Math.floor((ms % 3600000) / 60000)
    var s = Math.floor((ms % 60000) / 1000)
    var rest = ms % 1000
    function pad(v, n) { var t = String(v); while (t.length < n) t = "0" + t; return t }
    var tail = pad(s, 2) + "." + pad(rest, 3)
    return h > 0 ? h + ":" + pad(m, 2) + ":" + tail : pad(m, 2) + ":" + tail
}

// The last component of a path.
function baseName(path) {
    var text = String(path)
    var i = Math.max(text.lastIndexOf("/"), text.lastIndexOf("\\"))
    return i >= 0 ? text.substring(i + 1) : text
}
