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
