// Every shipped language's translation file is complete: lupdate, run on a copy, finds nothing to
// add or drop (no missing and no vanished entry), and no entry is unfinished or empty. Each
// translation keeps its text's placeholders and keyboard accelerator.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <map>
#include <set>

#include "text/LanguageChoice.h"

namespace {

// One message as read from a file. It counts as done only with an empty type and a non-empty
// translation.
struct Entry {
    QString szTranslation;
    QString szType;  // "unfinished", "vanished", "obsolete"; empty once done
};

// (context, source) -> the entry.
using Entries = std::map<std::pair<QString, QString>, Entry>;

struct TsFile {
    QString szLanguage;  // the TS element's language
    Entries entries;
};

// Reads a TS file in one pass and files each translation under the context name and source text
// seen last before it, as those elements precede it. An unreadable or malformed file adds a test
// failure but still returns what was gathered, so the caller goes on.
TsFile ReadTs(const QString& szPath) {
    TsFile ts;
    QFile file(szPath);
    if (!file.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "cannot read " << szPath.toStdString();
        return ts;
    }
    QXmlStreamReader xml(&file);
    QString szContext, szSource;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        const QStringView name = xml.name();
        if (name == u"TS") {
            ts.szLanguage = xml.attributes().value("language").toString();
        } else if (name == u"name") {
            szContext = xml.readElementText();
        } else if (name == u"source") {
            szSource = xml.readElementText();
        } else if (name == u"translation") {
            Entry entry;
            // The attribute has to be taken first: readElementText moves the reader on to the
            // closing tag.
            entry.szType = xml.attributes().value("type").toString();
            entry.szTranslation = xml.readElementText();
            ts.entries[{szContext, szSource}] = entry;
        }
    }
    // atEnd() is also true after a parse error, so only this check tells a broken file from a
    // finished one.
    EXPECT_FALSE(xml.hasError()) << szPath.toStdString() << ": " << xml.errorString().toStdString();
    return ts;
}

QString FileOf(const QString& szFolder, const char* pszCode) {
    return szFolder + "/vistrel_" + pszCode + ".ts";
}

// "%1", "%2", ... in order of appearance, sorted: a translation may reorder them.
QStringList Placeholders(const QString& szText) {
    QStringList found;
    // Repeats are kept, so using %1 twice differs from using it once. "%2 of %1" gives %1, %2.
    QRegularExpressionMatchIterator it = QRegularExpression("%[1-9]").globalMatch(szText);
    while (it.hasNext()) found << it.next().captured();
    found.sort();
    return found;
}

// The keyboard accelerators: "&" before a character other than "&" ("&&" is a plain "&").
qsizetype Accelerators(const QString& szText) {
    // Works on a copy, since replace changes the string in place: "Cut && &Paste" loses its double
    // "&" and gives 1.
    return QString(szText).replace("&&", "").count('&');
}

// Copies the shipped files and runs the update script on the copies, so that a test can compare
// m_szSources with m_copy. SetUp runs before each test, so each one starts from a fresh copy; a
// failed ASSERT in it keeps the test body from running.
class TranslationFiles : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_copy.isValid());
        m_szSources = QString(VISTREL_SOURCE_DIR) + "/translations";
        for (const ShippedLanguage& language : kShippedLanguages) {
            // English has no translation file, so it is skipped here and in both tests.
            if (std::string_view(language.pszCode) == "en") continue;
            const QString szFile = FileOf(m_szSources, language.pszCode);
            ASSERT_TRUE(QFile::exists(szFile)) << szFile.toStdString();
            ASSERT_TRUE(QFile::copy(szFile, FileOf(m_copy.path(), language.pszCode)));
        }
        QProcess update;
        // Keeps the inherited environment, PATH included, and adds the copies' folder and the
        // lupdate to run.
        update.setProcessEnvironment([this] {
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            environment.insert("VISTREL_TS_DIR", m_copy.path());
            environment.insert("LUPDATE", VISTREL_LUPDATE);
            return environment;
        }());
        update.start(QString(VISTREL_SOURCE_DIR) + "/scripts/update-translations.sh", {});
        // False when the script could not be started as well as after 60 seconds; the exit code
        // means something only once this has passed.
        ASSERT_TRUE(update.waitForFinished(60000));
        ASSERT_EQ(update.exitCode(), 0) << update.readAllStandardError().toStdString();
    }

    QTemporaryDir m_copy;
    QString m_szSources;
};

TEST_F(TranslationFiles, OnlyTheShippedLanguagesHaveFiles) {
    QStringList expected;
    for (const ShippedLanguage& language : kShippedLanguages) {
        if (std::string_view(language.pszCode) != "en")
            expected << QString("vistrel_") + language.pszCode + ".ts";
    }
    expected.sort();
    // Both lists are in name order, so an extra file fails the comparison just as a missing one
    // does.
    EXPECT_EQ(QDir(m_szSources).entryList({"vistrel_*.ts"}, QDir::Files, QDir::Name), expected);
}

TEST_F(TranslationFiles, EveryLanguageHasEveryTextTranslatedAndNoOther) {
    for (const ShippedLanguage& language : kShippedLanguages) {
        if (std::string_view(language.pszCode) == "en") continue;
        SCOPED_TRACE(language.pszCode);
        const TsFile shipped = ReadTs(FileOf(m_szSources, language.pszCode));
        const TsFile updated = ReadTs(FileOf(m_copy.path(), language.pszCode));
        EXPECT_EQ(shipped.szLanguage, language.pszCode);
        QStringList missing, vanished, unfinished, placeholders, accelerators;
        for (const auto& [key, entry] : updated.entries) {
            // In the updated copy but not in the shipped file: a text the update found that has no
            // entry yet.
            if (!shipped.entries.count(key)) missing << key.first + ": " + key.second;
        }
        for (const auto& [key, entry] : shipped.entries) {
            const QString szName = key.first + ": " + key.second;
            if (!updated.entries.count(key)) vanished << szName;
            // An unfinished or empty entry is listed once and left out of the checks below, which
            // would only report it again.
            if (!entry.szType.isEmpty() || entry.szTranslation.isEmpty()) {
                unfinished << szName;
                continue;
            }
            if (Placeholders(entry.szTranslation) != Placeholders(key.second))
                placeholders << szName + " -> " + entry.szTranslation;
            if (Accelerators(entry.szTranslation) != Accelerators(key.second))
                accelerators << szName + " -> " + entry.szTranslation;
        }
        EXPECT_TRUE(missing.isEmpty()) << missing.size() << " missing:\n"
                                       << missing.join('\n').toStdString();
        EXPECT_TRUE(vanished.isEmpty()) << vanished.size() << " vanished:\n"
                                        << vanished.join('\n').toStdString();
        EXPECT_TRUE(unfinished.isEmpty()) << unfinished.size() << " unfinished, first:\n"
                                          << unfinished.mid(0, 5).join('\n').toStdString();
        EXPECT_TRUE(placeholders.isEmpty()) << "placeholders not kept:\n"
                                            << placeholders.join('\n').toStdString();
        EXPECT_TRUE(accelerators.isEmpty()) << "accelerators not kept:\n"
                                            << accelerators.join('\n').toStdString();
    }
}

}  // namespace
