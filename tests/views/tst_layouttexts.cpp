/*
 * Checks the texts of the QML layouts against the translation files by reading both as plain
 * files, without loading a page. initTestCase() parses one .ts file per language into m_bundles,
 * which the tests then look up. One test compares the languages with each other; the other runs
 * once per .qml file and goes through it line by line. Problems are gathered and reported
 * together, so one run shows them all.
 */
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QXmlStreamReader>

// The texts of the layouts go through the texts bundle "content" in every
// language: every .qml file of the application is read as it stands, so a
// new screen is covered as soon as its layout is added.
class TestLayoutTexts : public QObject
{
    Q_OBJECT

    struct Message
    {
        QString source;
        QString translation;
        // False when the translation element has a type attribute, such as "unfinished". A message
        // without that element stays true and is caught by its empty text.
        bool finished = true;
    };
    // Language ("en_US", ...) to the messages of its file, by id.
    QHash<QString, QHash<QString, Message>> m_bundles;

    // The macro comes from the build and has to be a string literal, since it is joined with
    // "/src" at compile time.
    static QString sourceDir() { return QStringLiteral(MYTARSEL_SOURCE_DIR "/src"); }
    // Each name needs its content_<name>.ts file, or initTestCase() fails; a name added here is
    // covered by all the checks.
    static QStringList languages() { return { QStringLiteral("en_US"), QStringLiteral("es_ES"), QStringLiteral("fr_FR") }; }

    // Returns false if the file cannot be opened or is not well-formed; messages read before an
    // XML error are then already in the map.
    static bool readBundle(const QString &path, QHash<QString, Message> &messages)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return false;
        QXmlStreamReader xml(&file);
        QString id;
        Message message;
        while (!xml.atEnd()) {
            xml.readNext();
            if (xml.isStartElement() && xml.name() == QLatin1String("message")) {
                id = xml.attributes().value(QLatin1String("id")).toString();
                message = {};
            } else if (xml.isStartElement() && xml.name() == QLatin1String("source")) {
                // Moves the reader to the closing tag. A nested element inside the text is an
                // error to readElementText(), and the bundle then counts as unreadable.
                message.source = xml.readElementText();
            } else if (xml.isStartElement() && xml.name() == QLatin1String("translation")) {
                message.finished = xml.attributes().value(QLatin1String("type")).isEmpty();
                message.translation = xml.readElementText();
            } else if (xml.isEndElement() && xml.name() == QLatin1String("message")) {
                // Stored at the closing tag, when source and translation are both known in
                // whichever order they came. A repeated id replaces the earlier message.
                messages.insert(id, message);
            }
        }
        return !xml.hasError();
    }

private slots:
    void initTestCase()
    {
        for (const QString &language : languages()) {
            const QString path = sourceDir() + QStringLiteral("/data/i18n/content_%1.ts").arg(language);
            QVERIFY2(readBundle(path, m_bundles[language]), qPrintable(path));
        }
    }

    // Every id of the bundle has a text in every language.
    void everyIdHasEveryLanguage()
    {
        // Collected over all languages, so an id found only in fr_FR is reported as missing for
        // en_US and es_ES.
        QSet<QString> ids;
        for (const QString &language : languages())
            for (auto it = m_bundles[language].cbegin(); it != m_bundles[language].cend(); ++it)
                ids.insert(it.key());
        QStringList missing;
        for (const QString &id : std::as_const(ids)) {
            for (const QString &language : languages()) {
                const auto it = m_bundles[language].constFind(id);
                if (it == m_bundles[language].cend() || it->translation.isEmpty() || !it->finished)
                    missing << id + QLatin1Char('/') + language;
            }
        }
        QVERIFY2(missing.isEmpty(), qPrintable("without a text: " + missing.join(QStringLiteral(", "))));
    }

    void layoutTexts_data()
    {
        QTest::addColumn<QString>("path");
        QDirIterator files(sourceDir(), { QStringLiteral("*.qml") }, QDir::Files, QDirIterator::Subdirectories);
        int count = 0;
        while (files.hasNext()) {
            const QString path = files.next();
            QTest::newRow(qPrintable(QDir(sourceDir()).relativeFilePath(path))) << path;
            ++count;
        }
        // A wrong source directory would give no rows and so check nothing; this makes it a
        // failure.
        QVERIFY(count > 0);
    }

    // A layout shows no text of its own in English alone: a text is looked
    // up by an id of the bundle (qsTrId), with its English text in a "//%"
    // comment just above that matches the bundle. Texts given literally
    // elsewhere (the window title) are the only literals.
    void layoutTexts()
    {
        QFETCH(QString, path);
        static const QSet<QString> literals = { QStringLiteral("My Tarsel") };
        static const QRegularExpression lookup(QStringLiteral("qsTrId\\(\\s*\"([^\"]*)\"\\s*\\)"));
        // Matches qsTr( and qsTranslate( but not qsTrId(, because after "qsTr" only "anslate" or
        // the bracket may follow.
        static const QRegularExpression byContext(QStringLiteral("\\bqsTr(?:anslate)?\\s*\\("));
        // Looks at the start of a line for a property that usually holds shown text: 'property
        // string closeLabel: "Close"' matches and captures Close.
        static const QRegularExpression literal(QStringLiteral(
                "^\\s*(?:(?:readonly\\s+)?property\\s+string\\s+\\w*(?:text|Text|label|Label|Name|Description)"
                "|text|title|label|placeholderText|Accessible\\.name|Accessible\\.description)"
                "\\s*:\\s*\"([^\"]*)\""));
        static const QRegularExpression englishComment(QStringLiteral("^\\s*//%\\s*\"(.*)\"\\s*$"));
        // A literal without any letter, such as "10:30" or a dash, needs no translation and is let
        // through.
        static const QRegularExpression letter(QStringLiteral("\\p{L}"));

        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
        const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
        QStringList problems;
        for (qsizetype n = 0; n < lines.size(); ++n) {
            const QString &line = lines.at(n);
            const QString where = QStringLiteral("line %1: ").arg(n + 1);
            // Comment lines are not checked themselves; the //% ones are read from the lookup
            // below them.
            if (line.trimmed().startsWith(QLatin1String("//")))
                continue;
            if (byContext.match(line).hasMatch())
                problems << where + QStringLiteral("a text looked up without a bundle id");
            const QRegularExpressionMatch fixed = literal.match(line);
            if (fixed.hasMatch() && fixed.captured(1).contains(letter) && !literals.contains(fixed.captured(1)))
                problems << where + QStringLiteral("the text \"%1\" is not in the bundle").arg(fixed.captured(1));
            for (auto it = lookup.globalMatch(line); it.hasNext();) {
                const QString id = it.next().captured(1);
                for (const QString &language : languages()) {
                    if (!m_bundles[language].contains(id))
                        problems << where + QStringLiteral("the id \"%1\" has no %2 text").arg(id, language);
                }
                // The comments just above the lookup name its English text.
                QString english;
                // Goes up through the unbroken block of comment lines and takes the nearest //%
                // one. A plain comment in between is passed over, while a blank line or code ends
                // the search.
                for (qsizetype above = n - 1; above >= 0 && lines.at(above).trimmed().startsWith(QLatin1String("//")); --above) {
                    const QRegularExpressionMatch comment = englishComment.match(lines.at(above));
                    if (comment.hasMatch()) {
                        english = comment.captured(1);
                        break;
                    }
                }
                const QString source = m_bundles[QStringLiteral("en_US")].value(id).source;
                // Null means that no //% comment was found, which differs from one with an empty
                // text. The comparison after it is made only for ids the bundle has, so an unknown
                // id is not reported a second time as a differing text.
                if (english.isNull())
                    problems << where + QStringLiteral("the id \"%1\" has no //% comment above it").arg(id);
                else if (m_bundles[QStringLiteral("en_US")].contains(id) && english != source)
                    problems << where + QStringLiteral("//% \"%1\" differs from the bundle's \"%2\"").arg(english, source);
            }
        }
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QStringLiteral("; "))));
    }
};

// Reading files needs no window system, so a core application is enough.
QTEST_GUILESS_MAIN(TestLayoutTexts)
#include "tst_layouttexts.moc"
