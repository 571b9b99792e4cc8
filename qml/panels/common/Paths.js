.pragma library

// The local path of a file URL as the file dialogs give it; text that is no URL stays as it is.
function toLocalPath(value) {
    const text = value === undefined || value === null ? "" : value.toString()
    if (!text.startsWith("file://"))
        return text
    return decodeURIComponent(text.substring(7))
}

// A local path as a file URL for a file dialog's current file. Each part of the path is escaped
// on its own, so that a "#", "?" or "%" in a name stays part of the name.
function toUrl(path) {
    if (!path)
        return ""
    return "file://" + path.split("/").map(encodeURIComponent).join("/")
}

// The folder part of a path, "" when it has none.
function folderOf(path) {
    const slash = path ? path.lastIndexOf("/") : -1
    return slash > 0 ? path.substring(0, slash) : ""
}

// "1:05.3" or "1:02:05.3" for a duration in seconds.
function formatDuration(seconds) {
    const total = Math.max(0, seconds || 0)
    const h = Math.floor(total / 3600)
    const m = Math.floor((total % 3600) / 60)
    const s = total % 60
    const sText = (s < 10 ? "0" : "") + s.toFixed(1)
    return h > 0 ? h + ":" + (m < 10 ? "0" : "") + m + ":" + sText : m + ":" + sText
}
