// Messages as the interface shows them, in its language.
//
// A failure of the engine or of the export comes with its kind and values (splicora::Failure) and
// is shown from those: the kind's text translated, the values (paths, names, numbers) as they are.
//
//     shown_failure({FailureKind::FolderPermissionDenied, {"/out"}});
//     // German: "In /out kann nicht geschrieben werden: Zugriff verweigert"
//
// Texts that reach the program as English text only (a library's error text, the system's reason
// inside a project writer's message, the network client's) are shown by shown_text: each line is
// read for the few such texts the program knows and those are translated; text of no known form
// stays as it is. The texts are translated in the context SHOWN_TEXT_CONTEXT (the joins' in
// "JoinFiles").
#pragma once

#include <QString>

#include "splicora/failure.h"

namespace vlr {

inline constexpr char SHOWN_TEXT_CONTEXT[] = "Messages";

QString shown_failure(const splicora::Failure& failure);
// "If the problem persists, send a bug report to <address>".
QString shown_bug_report_request(const QString& address);
QString shown_text(const QString& english);

}  // namespace vlr
