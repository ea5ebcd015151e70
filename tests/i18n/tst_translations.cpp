// The translation files of the bundle "content" against the sources and the
// bundle the application carries: regenerating them from the marked texts
// changes nothing, every language translates every text, each text has its
// English and a note, and the built bundle gives those translations by id.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTranslator>
#include <QXmlStreamReader>
#include <QtTest>

namespace {

const QString TS_DIR = QStringLiteral(MYTARSEL_SOURCE_DIR "/src/data/i18n");
const QString UPDATE_COMMAND = QStringLiteral("cmake --build <build> --target update_translations");

struct Message
{
    QString id;
    QString source;
    QString note;
    QString translation;
    QString type; // "unfinished", "vanished", "obsolete" or empty
};

QString tsFileName(const QString &locale)
{
    return QStringLiteral("content_%1.ts").arg(locale);
}

QList<Message> readMessages(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(path));
    QList<Message> messages;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement() || xml.name() != u"message")
            continue;
        Message message;
        message.id = xml.attributes().value(QLatin1String("id")).toString();
        while (xml.readNextStartElement()) {
            if (xml.name() == u"source") {
                message.source = xml.readElementText();
            } else if (xml.name() == u"extracomment") {
                message.note = xml.readElementText();
            } else if (xml.name() == u"translation") {
                message.type = xml.attributes().value(QLatin1String("type")).toString();
                message.translation = xml.readElementText();
            } else {
                xml.skipCurrentElement();
            }
        }
        messages.append(message);
    }
    if (xml.hasError())
        qFatal("%s: %s", qPrintable(path), qPrintable(xml.errorString()));
    return messages;
}

// The first line where two versions of a file part, for the failure message.
QString firstDifference(const QByteArray &committed, const QByteArray &regenerated)
{
    const QList<QByteArray> left = committed.split('\n');
    const QList<QByteArray> right = regenerated.split('\n');
    for (qsizetype i = 0; i < qMax(left.size(), right.size()); ++i) {
        const QByteArray a = left.value(i, "(end of file)");
        const QByteArray b = right.value(i, "(end of file)");
        if (a != b) {
            return QStringLiteral("line %1 is\n  %2\nand regenerated it is\n  %3")
                    .arg(i + 1)
                    .arg(QString::fromUtf8(a.trimmed()), QString::fromUtf8(b.trimmed()));
        }
    }
    return QString();
}

void addLocaleRows()
{
    QTest::addColumn<QString>("locale");
    for (const char *locale : { "en_US", "es_ES", "fr_FR" })
        QTest::newRow(locale) << QString::fromLatin1(locale);
}

} // namespace

class TestTranslations : public QObject
{
    Q_OBJECT

    QTemporaryDir m_regenerated;
    QString m_updateOutput;
    bool m_updateSucceeded = false;

private slots:
    // Regenerates copies of the committed files, as update_translations does.
    void initTestCase()
    {
        QVERIFY(m_regenerated.isValid());
        const QStringList files = QDir(TS_DIR).entryList({ QStringLiteral("content_*.ts") }, QDir::Files);
        QVERIFY(!files.isEmpty());
        for (const QString &name : files)
            QVERIFY(QFile::copy(TS_DIR + u'/' + name, m_regenerated.filePath(name)));

        QProcess update;
        update.setProcessChannelMode(QProcess::MergedChannels);
        update.start(QStringLiteral(MYTARSEL_CMAKE_COMMAND),
                     { QStringLiteral("-DLUPDATE=" MYTARSEL_LUPDATE),
                       QStringLiteral("-DTS_DIR=") + m_regenerated.path(), QStringLiteral("-P"),
                       TS_DIR + QStringLiteral("/update-translations.cmake") });
        QVERIFY2(update.waitForFinished(60000), "the update did not end");
        m_updateOutput = QString::fromUtf8(update.readAll());
        m_updateSucceeded = update.exitStatus() == QProcess::NormalExit && update.exitCode() == 0;
    }

    // lupdate reads every mark: no note or English text before a call it
    // cannot read, no id with two English texts or none.
    void updateRunsWithoutWarnings()
    {
        QVERIFY2(m_updateSucceeded, qPrintable(m_updateOutput));
    }

    void committedFilesAreCurrent_data() { addLocaleRows(); }
    void committedFilesAreCurrent()
    {
        QFETCH(QString, locale);
        QFile committed(TS_DIR + u'/' + tsFileName(locale));
        QFile regenerated(m_regenerated.filePath(tsFileName(locale)));
        QVERIFY2(committed.open(QIODevice::ReadOnly), "no translation file for this language");
        QVERIFY(regenerated.open(QIODevice::ReadOnly));
        const QByteArray before = committed.readAll();
        const QByteArray after = regenerated.readAll();
        QVERIFY2(before == after,
                 qPrintable(tsFileName(locale) + QStringLiteral(" is not what the sources give: ")
                            + firstDifference(before, after) + QStringLiteral("\nRun ") + UPDATE_COMMAND));
    }

    // A new text, a changed English text, or one that no source marks any
    // more: each leaves a message without a finished translation.
    void everyTextIsTranslated_data() { addLocaleRows(); }
    void everyTextIsTranslated()
    {
        QFETCH(QString, locale);
        const QList<Message> messages = readMessages(TS_DIR + u'/' + tsFileName(locale));
        QVERIFY(!messages.isEmpty());
        QStringList missing;
        for (const Message &message : messages) {
            if (!message.type.isEmpty() || message.translation.isEmpty())
                missing.append(message.id + QStringLiteral(" (")
                               + (message.type.isEmpty() ? QStringLiteral("empty") : message.type)
                               + u')');
        }
        QVERIFY2(missing.isEmpty(),
                 qPrintable(missing.join(QStringLiteral(", "))
                            + QStringLiteral("\nA vanished text is one no source marks: mark it again, or drop it with"
                                             " cmake -DLUPDATE=<lupdate> -DNO_OBSOLETE=ON -P "
                                             "src/data/i18n/update-translations.cmake")));
    }

    // The translator sees what a text is and where it stands.
    void everyTextHasItsEnglishAndANote()
    {
        QStringList bare;
        for (const Message &message : readMessages(TS_DIR + u'/' + tsFileName(QStringLiteral("en_US")))) {
            if (message.id.isEmpty() || message.source.isEmpty() || message.note.isEmpty())
                bare.append(message.id.isEmpty() ? message.source : message.id);
        }
        QVERIFY2(bare.isEmpty(), qPrintable(QStringLiteral("without an id, English text or note: ")
                                            + bare.join(QStringLiteral(", "))));
    }

    // The application looks its texts up by id in the bundle built from the files.
    void bundleGivesTheTranslations_data() { addLocaleRows(); }
    void bundleGivesTheTranslations()
    {
        QFETCH(QString, locale);
        QTranslator translator;
        QVERIFY(translator.load(QStringLiteral(":/i18n/content_") + locale));
        for (const Message &message : readMessages(TS_DIR + u'/' + tsFileName(locale))) {
            const QByteArray id = message.id.toUtf8();
            QCOMPARE(translator.translate(nullptr, id.constData()), message.translation);
        }
    }
};

QTEST_GUILESS_MAIN(TestTranslations)
#include "tst_translations.moc"
