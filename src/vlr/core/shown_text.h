// Messages made of English texts of the program's parts (the engine, the file writer, the network
// client, the operating system's reasons) as the interface shows them: each line read back into its
// known texts and put into the interface's language, the paths, names and numbers in it as they are.
//
//     shown_text("Cannot write to /out: permission denied");
//     // German: "In /out kann nicht geschrieben werden: Zugriff verweigert"
//
// Text of no known form stays as it is. The texts are translated in the context SHOWN_TEXT_CONTEXT.
#pragma once

#include <QString>

namespace vlr {

inline constexpr char SHOWN_TEXT_CONTEXT[] = "Messages";

QString shown_text(const QString& english);

}  // namespace vlr
