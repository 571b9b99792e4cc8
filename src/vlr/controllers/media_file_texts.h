// The texts of a media file that went or changed on disk while it was open, shared by the watch
// over the files and the media session that shows them.
#pragma once

#include <QtGlobal>

namespace vlr::controllers {

// The media session's own texts of a failed or lost file are shown in the interface's language,
// in this translation context.
inline constexpr char MEDIA_TRANSLATION_CONTEXT[] = "MediaSessionController";
// A file of the join list that was moved or deleted while open (%1: its path).
inline constexpr char MEDIA_FILE_GONE[] =
    QT_TRANSLATE_NOOP("MediaSessionController",
                      "%1 is no longer there: it was moved or deleted. Put it back to go on playing and exporting it.");
// A file of the join list that another file took the place of while it was open (%1: its path).
inline constexpr char MEDIA_FILE_CHANGED[] =
    QT_TRANSLATE_NOOP("MediaSessionController",
                      "%1 has changed since it was opened: another file was put in its place. Open it again to go "
                      "on playing and exporting it.");

}  // namespace vlr::controllers
