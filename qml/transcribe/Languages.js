.pragma library

// The languages the recogniser knows, by their codes and own names; "auto" lets it detect the
// language (its label is translated where it is shown).
const SPOKEN = [
    { code: "auto", name: "" },
    { code: "en", name: "English" }, { code: "de", name: "Deutsch" }, { code: "fr", name: "Français" },
    { code: "es", name: "Español" }, { code: "it", name: "Italiano" }, { code: "pt", name: "Português" },
    { code: "nl", name: "Nederlands" }, { code: "sv", name: "Svenska" }, { code: "da", name: "Dansk" },
    { code: "no", name: "Norsk" }, { code: "fi", name: "Suomi" }, { code: "pl", name: "Polski" },
    { code: "cs", name: "Čeština" }, { code: "sk", name: "Slovenčina" }, { code: "hu", name: "Magyar" },
    { code: "ro", name: "Română" }, { code: "hr", name: "Hrvatski" }, { code: "sl", name: "Slovenščina" },
    { code: "el", name: "Ελληνικά" }, { code: "tr", name: "Türkçe" }, { code: "ru", name: "Русский" },
    { code: "uk", name: "Українська" }, { code: "bg", name: "Български" }, { code: "ar", name: "العربية" },
    { code: "he", name: "עברית" }, { code: "hi", name: "हिन्दी" }, { code: "th", name: "ไทย" },
    { code: "vi", name: "Tiếng Việt" }, { code: "id", name: "Bahasa Indonesia" }, { code: "ja", name: "日本語" },
    { code: "ko", name: "한국어" }, { code: "zh", name: "中文" }
]

// The index of a code in a list of {code, name} entries, -1 when absent.
function indexOf(list, code) {
    for (let i = 0; i < list.length; ++i)
        if (list[i].code === code)
            return i
    return -1
}
