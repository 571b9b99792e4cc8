.pragma library

// The languages the recogniser knows, by their codes and English names, marked for translation:
// a list shows them in the interface's language (qsTranslate("Languages", name)). "auto" lets it
// detect the language (its label is given where it is shown).
const SPOKEN = [
    { code: "auto", name: "" },
    { code: "en", name: QT_TRANSLATE_NOOP("Languages", "English") },
    { code: "de", name: QT_TRANSLATE_NOOP("Languages", "German") },
    { code: "fr", name: QT_TRANSLATE_NOOP("Languages", "French") },
    { code: "es", name: QT_TRANSLATE_NOOP("Languages", "Spanish") },
    { code: "it", name: QT_TRANSLATE_NOOP("Languages", "Italian") },
    { code: "pt", name: QT_TRANSLATE_NOOP("Languages", "Portuguese") },
    { code: "nl", name: QT_TRANSLATE_NOOP("Languages", "Dutch") },
    { code: "sv", name: QT_TRANSLATE_NOOP("Languages", "Swedish") },
    { code: "da", name: QT_TRANSLATE_NOOP("Languages", "Danish") },
    { code: "no", name: QT_TRANSLATE_NOOP("Languages", "Norwegian") },
    { code: "fi", name: QT_TRANSLATE_NOOP("Languages", "Finnish") },
    { code: "pl", name: QT_TRANSLATE_NOOP("Languages", "Polish") },
    { code: "cs", name: QT_TRANSLATE_NOOP("Languages", "Czech") },
    { code: "sk", name: QT_TRANSLATE_NOOP("Languages", "Slovak") },
    { code: "hu", name: QT_TRANSLATE_NOOP("Languages", "Hungarian") },
    { code: "ro", name: QT_TRANSLATE_NOOP("Languages", "Romanian") },
    { code: "hr", name: QT_TRANSLATE_NOOP("Languages", "Croatian") },
    { code: "sl", name: QT_TRANSLATE_NOOP("Languages", "Slovenian") },
    { code: "el", name: QT_TRANSLATE_NOOP("Languages", "Greek") },
    { code: "tr", name: QT_TRANSLATE_NOOP("Languages", "Turkish") },
    { code: "ru", name: QT_TRANSLATE_NOOP("Languages", "Russian") },
    { code: "uk", name: QT_TRANSLATE_NOOP("Languages", "Ukrainian") },
    { code: "bg", name: QT_TRANSLATE_NOOP("Languages", "Bulgarian") },
    { code: "ar", name: QT_TRANSLATE_NOOP("Languages", "Arabic") },
    { code: "he", name: QT_TRANSLATE_NOOP("Languages", "Hebrew") },
    { code: "hi", name: QT_TRANSLATE_NOOP("Languages", "Hindi") },
    { code: "th", name: QT_TRANSLATE_NOOP("Languages", "Thai") },
    { code: "vi", name: QT_TRANSLATE_NOOP("Languages", "Vietnamese") },
    { code: "id", name: QT_TRANSLATE_NOOP("Languages", "Indonesian") },
    { code: "ja", name: QT_TRANSLATE_NOOP("Languages", "Japanese") },
    { code: "ko", name: QT_TRANSLATE_NOOP("Languages", "Korean") },
    { code: "zh", name: QT_TRANSLATE_NOOP("Languages", "Chinese") }
]

// The index of a code in a list of {code, name} entries, -1 when absent.
function indexOf(list, code) {
    for (let i = 0; i < list.length; ++i)
        if (list[i].code === code)
            return i
    return -1
}

