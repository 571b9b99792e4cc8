import QtQuick
import QtQuick.Dialogs

// The choice of a media file to open (its filters also serve the search for a project's missing
// media file).
FileDialog {
    title: qsTranslate("AppRoot", "Open a media file")
    nameFilters: [qsTranslate("AppRoot", "Media files (*.mp4 *.mov *.m4v *.mkv *.webm *.avi *.mts *.m2ts *.ts *.mxf *.mp3 *.m4a *.wav *.flac *.ogg *.opus *.aac)"), qsTranslate("AppRoot", "All files (*)")]
}
