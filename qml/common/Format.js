.pragma library

// A time in seconds as a clock: M:SS with `decimals` decimals (MM:SS with `padMinutes`), and
// H:MM:SS from one hour on. The time is rounded once, to the last decimal shown, before it is
// split, so that the rounding carries into the seconds, minutes and hours (59.96 s at one
// decimal is 1:00.0). Negative and non-finite times count as 0.
function clock(seconds, decimals, padMinutes) {
    if (!isFinite(seconds) || seconds < 0) seconds = 0
    var scale = Math.pow(10, decimals)
    var units = Math.round(seconds * scale)
    var perSecond = scale
    var perMinute = 60 * perSecond
    var perHour = 60 * perMinute
    var h = Math.floor(units / perHour)
    var m = Math.floor((units % perHour) / perMinute)
    var s = Math.floor((units % perMinute) / perSecond)
    var rest = units % perSecond
    function pad(v, n) { var t = String(v); while (t.length < n) t = "0" + t; return t }
    var tail = pad(s, 2) + (decimals > 0 ? "." + pad(rest, decimals) : "")
    if (h > 0) return h + ":" + pad(m, 2) + ":" + tail
    return (padMinutes ? pad(m, 2) : String(m)) + ":" + tail
}

// Timeline form of a time: MM:SS.mmm, H:MM:SS.mmm from one hour on, rounded to the nearest millisecond.
function timelineTime(seconds) {
    return clock(seconds, 3, true)
}

// A length as the panels show it: M:SS.s, H:MM:SS.s from one hour on ("1:05.3", "1:02:05.3").
function duration(seconds) {
    return clock(seconds, 1, false)
}

// The last component of a path.
function baseName(path) {
    var text = String(path)
    var i = Math.max(text.lastIndexOf("/"), text.lastIndexOf("\\"))
    return i >= 0 ? text.substring(i + 1) : text
}
