/*
 * Checks that XMLDataParser reuses the tree built by validateResponse only for the text it was
 * built from, and hands it out once. validateResponse comes first and parse second, and the parser
 * carries the tree between them. TQVSystemData then wraps the result without building a tree of
 * its own.
 */
#include "data/tqvsystemdata.h"
#include "delegates/xmldataparser.h"

#include <QTest>

// The result parser reads a body once: the tree it validated becomes the
// result record's, and the typed record made from that result shares it.
class TestXmlDataParser : public QObject
{
    Q_OBJECT
private slots:
    void resultIsTheTextParsed_data()
    {
        QTest::addColumn<QString>("validated");
        QTest::addColumn<QString>("parsed");
        QTest::addColumn<QString>("root");
        const QString system = QStringLiteral("<system><config><mode>heat</mode></config></system>");
        QTest::newRow("the text validated") << system << system << "system";
        // Builds the same characters in separate storage, whereas the row above shares one buffer,
        // so the result may not depend on which of the two it gets.
        QTest::newRow("a copy of the text validated") << system << QString(system.data(), system.size())
                                                      << "system";
        // A tree left over from validation must not be returned for a different text: system was
        // validated, status is parsed, and status has to be the root.
        QTest::newRow("another text than validated") << system << "<status/>" << "status";
        QTest::newRow("after an error document") << "<error><message>x</message></error>" << system
                                                 << "system";
        QTest::newRow("after an unreadable body") << "<html><body>" << system << "system";
        QTest::newRow("without validation") << QString() << "<locations/>" << "locations";
    }

    void resultIsTheTextParsed()
    {
        QFETCH(QString, validated);
        QFETCH(QString, parsed);
        QFETCH(QString, root);
        XMLDataParser parser;
        // A null text marks the row where parse runs without any validation before it.
        if (!validated.isNull())
            parser.validateResponse(validated);
        const TQVDataPtr result = parser.parse(parsed, QString());
        QCOMPARE(result->rawResult(), parsed);
        QCOMPARE(result->root().tagName(), root);
    }

    void typedRecordSharesTheResultsTree()
    {
        const QString text = QStringLiteral("<system><config><mode>heat</mode></config></system>");
        XMLDataParser parser;
        QVERIFY(!parser.validateResponse(text));
        const TQVDataPtr result = parser.parse(text, QString());
        const TQVSystemData system(result);
        // Comparing QDomNode values tests whether both refer to the same node, so an equal but
        // separately parsed tree would fail here.
        QCOMPARE(system.xml(), result->xml());
        QCOMPARE(system.rawResult(), text);
        QCOMPARE(system.mode(), QStringLiteral("heat"));
        QVERIFY(!system.responseTimestamp().isValid());
    }

    // The validated tree goes to one record only: a second record of the same
    // text must not see the first one's edits.
    void secondParseOfTheSameTextIsItsOwnTree()
    {
        const QString text = QStringLiteral("<system><config><mode>heat</mode></config></system>");
        XMLDataParser parser;
        QVERIFY(!parser.validateResponse(text));
        TQVSystemData first(parser.parse(text, QString()));
        // The first parse took the validated tree, so this one has to build another. With a shared
        // tree, setting cool on the first record would also change the second from heat.
        const TQVSystemData second(parser.parse(text, QString()));
        first.setMode(QStringLiteral("cool"));
        QCOMPARE(second.mode(), QStringLiteral("heat"));
    }

    void recordOfAResultWithoutTree()
    {
        // Two roots are not well-formed XML, so there is no tree, but the raw text is kept and
        // passes on to the typed record. A null result is accepted too and gives a record without
        // a tree.
        const auto unreadable = TQVDataPtr::create(QStringLiteral("<a/><b/>"));
        const TQVSystemData fromUnreadable(unreadable);
        QVERIFY(!fromUnreadable.hasXml());
        QCOMPARE(fromUnreadable.rawResult(), QStringLiteral("<a/><b/>"));
        const TQVSystemData fromNone{TQVDataPtr()};
        QVERIFY(!fromNone.hasXml());
    }
};

QTEST_GUILESS_MAIN(TestXmlDataParser)
#include "tst_xmldataparser.moc"
