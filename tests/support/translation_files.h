// The messages of the interface's translation files (translations/vlr_<code>.ts in the source tree)
// as they are kept there: context, English text, translation and its state.
#pragma once

#include "support/fixtures.h"

#include <QFile>
#include <QString>
#include <QXmlStreamReader>

#include <filesystem>
#include <string>
#include <vector>

namespace vlr::test {

struct TranslationEntry {
    QString context;
    QString source;
    QString translation;
    // Empty for a finished translation, else the file's mark ("unfinished", "vanished", "obsolete").
    QString state;
};

// Every message of a translation file; none when the file is missing or not well formed (`error`
// then says why).
inline std::vector<TranslationEntry> read_translation_file(const std::filesystem::path& path,
                                                           std::string* error = nullptr) {
    QFile file(QString::fromStdString(path.string()));
    if (!file.open(QIODevice::ReadOnly)) {
        if (error) *error = file.errorString().toStdString();
        return {};
    }
    std::vector<TranslationEntry> out;
    QString context;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            out.push_back({context, {}, {}, {}});
        } else if (xml.name() == QLatin1String("source") && !out.empty()) {
            out.back().source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation") && !out.empty()) {
            out.back().state = xml.attributes().value(QStringLiteral("type")).toString();
            out.back().translation = xml.readElementText(QXmlStreamReader::IncludeChildElements);
        }
    }
    if (xml.hasError()) {
        if (error) *error = xml.errorString().toStdString();
        return {};
    }
    return out;
}

// The file of language `code` in the source tree.
inline std::vector<TranslationEntry> translation_entries(const std::string& code, std::string* error = nullptr) {
    return read_translation_file(source_dir() / "translations" / ("vlr_" + code + ".ts"), error);
}

}  // namespace vlr::test
