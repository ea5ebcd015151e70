/*
 * Checks the XML layer the data records build on: the small value parsers, the reader that turns a
 * response text into a tree, the writer, and the base record that holds the tree. A text becomes
 * an element tree, a bare text node or no tree at all, and the later tests rely on that three-way
 * result. The base record calls a virtual hook and raises a signal when its tree is replaced. The
 * error record at the end shows how the three outcomes reach a caller as a message.
 */
#include "data/tqvdata.h"
#include "data/xmlvalueparsing.h"
#include "errors/mysolvaneerrordata.h"

#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

#include <cmath>

class TestTQVData : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    // Just "on" and "true" count, in upper or lower case. Nothing is trimmed, so " on" is false,
    // and so is the number 1.
    void getBoolean_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("value");
        QTest::newRow("on") << "on" << true;
        QTest::newRow("ON") << "ON" << true;
        QTest::newRow("true") << "true" << true;
        QTest::newRow("TrUe") << "TrUe" << true;
        QTest::newRow("off") << "off" << false;
        QTest::newRow("yes") << "yes" << false;
        QTest::newRow("1") << "1" << false;
        QTest::newRow("padded") << " on" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("none") << QString() << false;
    }

    void getBoolean()
    {
        QFETCH(QString, text);
        QFETCH(bool, value);
        QCOMPARE(XmlValueParsing::getBoolean(text), value);
    }

    // What tree a response text gives: "element:<name>", "text:<content>" or "none".
    // Halves go to the larger neighbour, exactly for every double.
    void roundHalfUp_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("rounded");
        QTest::newRow("2.5") << 2.5 << 3.0;
        QTest::newRow("-2.5") << -2.5 << -2.0;
        QTest::newRow("0.5") << 0.5 << 1.0;
        QTest::newRow("-0.5") << -0.5 << 0.0;
        QTest::newRow("2.4") << 2.4 << 2.0;
        QTest::newRow("-2.6") << -2.6 << -3.0;
        // Computing floor(value + 0.5) would go wrong here: the sum is rounded to 1.0 before floor
        // sees it, which gives 1 and not 0.
        QTest::newRow("just below a half") << 0.49999999999999994 << 0.0;
        QTest::newRow("just below 1.5") << std::nextafter(1.5, 0.0) << 1.0;
        QTest::newRow("odd whole number at 2^52") << 4503599627370497.0 << 4503599627370497.0;
        QTest::newRow("infinity") << qInf() << qInf();
    }

    void roundHalfUp()
    {
        QFETCH(double, value);
        QFETCH(double, rounded);
        QCOMPARE(XmlValueParsing::roundHalfUp(value), rounded);
    }

    // The decimal at the start of a text, as screens read values with units.
    void readLeadingDecimal_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value"); // NaN: none
        QTest::newRow("with a unit") << "55.5F" << 55.5;
        QTest::newRow("blanks before") << "  -3 degrees" << -3.0;
        // The exponent belongs to the number when it is complete, so "1.5e1x" gives 15. In "2e" no
        // digits follow, and reading stops after the 2.
        QTest::newRow("exponent") << "1.5e1x" << 15.0;
        QTest::newRow("dangling exponent") << "2e" << 2.0;
        QTest::newRow("word") << "n/a" << qQNaN();
        QTest::newRow("sign alone") << "-" << qQNaN();
        QTest::newRow("empty") << "" << qQNaN();
        // A number beyond the range of a double counts as no number, not as infinity.
        QTest::newRow("too large") << "1e400" << qQNaN();
    }

    void readLeadingDecimal()
    {
        QFETCH(QString, text);
        QFETCH(double, value);
        const double read = XmlValueParsing::readLeadingDecimal(text);
        // NaN is unequal to itself, so the rows without a number need a test of their own.
        if (qIsNaN(value))
            QVERIFY2(qIsNaN(read), qPrintable(QString::number(read)));
        else
            QCOMPARE(read, value);
    }

    void parse_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("tree");
        // A text without any markup content still gives a tree, a text node with empty content.
        // That keeps an empty reply apart from a broken one, which gives no tree.
        QTest::newRow("no text") << QString() << "text:";
        QTest::newRow("empty") << "" << "text:";
        QTest::newRow("blanks") << "  \n\t" << "text:";
        QTest::newRow("declaration only") << "<?xml version=\"1.0\"?>" << "text:";
        QTest::newRow("comment only") << "<!-- nothing -->" << "text:";
        QTest::newRow("one element") << "<system/>" << "element:system";
        QTest::newRow("declaration and element")
                << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<status><a>1</a></status>"
                << "element:status";
        QTest::newRow("comment before root") << "<!-- c --><locations/>" << "element:locations";
        QTest::newRow("plain word") << "hello" << "text:hello";
        QTest::newRow("padded word") << "  hello world \n" << "text:hello world";
        // Text that starts as markup but is not one well-formed document gives no tree; it does
        // not fall back to a text node as "hello" does.
        QTest::newRow("two roots") << "<a/><b/>" << "none";
        QTest::newRow("text beside root") << "<a/>tail" << "none";
        QTest::newRow("unclosed") << "<html><body>" << "none";
        QTest::newRow("html page") << "<html><p>broken</html>" << "none";
    }

    void parse()
    {
        QFETCH(QString, text);
        QFETCH(QString, tree);
        TQVData data(text);
        // The raw text is kept as it came, with its blanks and even when no tree could be made
        // from it.
        QCOMPARE(data.rawResult(), text);
        QString shape = QStringLiteral("none");
        if (data.xml().isElement())
            shape = "element:" + data.xml().toElement().tagName();
        else if (data.xml().isText())
            shape = "text:" + data.xml().toText().data();
        QCOMPARE(shape, tree);
    }

    void readerDropsPaddingCommentsAndInstructions()
    {
        TQVData data(QStringLiteral("<root>\n  <!-- a comment -->\n  <mode>  heat \n</mode>\n"
                                    "  <?app-hint x?>\n  <fan><![CDATA[ auto ]]></fan>\n</root>"));
        const QDomElement root = data.root();
        // Two children are left, mode and fan. The line breaks between the elements would
        // otherwise count as text nodes, beside the comment and the instruction.
        QCOMPARE(root.childNodes().count(), 2);
        QCOMPARE(root.firstChildElement("mode").text(), "heat");
        QCOMPARE(root.firstChildElement("mode").childNodes().count(), 1);
        // CDATA content is trimmed like ordinary text, so " auto " reads "auto".
        QCOMPARE(root.firstChildElement("fan").text(), "auto");
    }

    // The record starts with a text tree, and the hook is overridden in a local type. A virtual
    // call made while the base class is being constructed does not reach an override, so runs
    // counts what setXml causes.
    void settingATreeRunsTheHookAndNotifies()
    {
        // Counts the runs of the hook and what tree it saw.
        struct Record : TQVData
        {
            int runs = 0;
            QString seen;
            void parseXML() override
            {
                ++runs;
                seen = root().tagName();
            }
        } data;
        QVERIFY(data.xml().isText());
        QSignalSpy spy(&data, &TQVData::xmlChanged);
        TQVData other(QStringLiteral("<system/>"));
        data.setXml(other.xml());
        QCOMPARE(spy.count(), 1);
        QCOMPARE(data.runs, 1);
        QCOMPARE(data.seen, "system"); // the new tree is in place when the hook runs
        QCOMPARE(data.root().tagName(), "system");
        // Nodes of QDom are equal when they are the same node, not when their content matches, so
        // this passes the very tree already set.
        data.setXml(other.xml()); // the same tree again: nothing
        QCOMPARE(spy.count(), 1);
        QCOMPARE(data.runs, 1);
    }

    void writerDeclaresNamespacesOnTheWrittenElement()
    {
        TQVData data(QStringLiteral(
                "<system xmlns:atom=\"http://www.w3.org/2005/Atom\" version=\"1.0\">"
                "<config><atom:link rel=\"self\" href=\"https://h/systems/1/config\"/>"
                "<mode>heat</mode><name>a &amp; &lt;b&gt;</name><empty/></config></system>"));
        // The prefix is declared on system, outside the written part. The writer has to repeat the
        // declaration on config, or the text could not be parsed alone. It also puts href before
        // rel, although the source has them the other way round.
        const QString written = TQVXml::write(data.root().firstChildElement("config"));
        QCOMPARE(written,
                 QStringLiteral("<config xmlns:atom=\"http://www.w3.org/2005/Atom\">"
                                "<atom:link href=\"https://h/systems/1/config\" rel=\"self\"/>"
                                "<mode>heat</mode><name>a &amp; &lt;b&gt;</name><empty/></config>"));
        // What was written reads back as the same element.
        TQVData again(written);
        QCOMPARE(again.root().firstChildElement("name").text(), "a & <b>");
        // The link is looked up as "link" without its prefix; the namespace tells that it is still
        // the Atom one.
        QCOMPARE(again.root().firstChildElement("link").namespaceURI(), "http://www.w3.org/2005/Atom");
    }

    void deepCopyIsIndependent()
    {
        TQVData data(QStringLiteral("<a><b>1</b></a>"));
        TQVXml::Tree copy = TQVXml::deepCopy(data.root());
        // QDom handles share their nodes when copied, so without a real deep copy this change
        // would show up in data as well.
        copy.root.firstChildElement("b").firstChild().setNodeValue("2");
        QCOMPARE(data.root().firstChildElement("b").text(), "1");
        QCOMPARE(copy.root.firstChildElement("b").text(), "2");
    }

    // A null message stands for a body that could not be read, an empty one for a body that was
    // read but holds no message.
    void errorMessage_data()
    {
        QTest::addColumn<QString>("body");
        QTest::addColumn<bool>("isNull");
        QTest::addColumn<QString>("message");
        QTest::newRow("error document") << "<error><message>LockedOut</message></error>" << false << "LockedOut";
        QTest::newRow("no message element") << "<error><code>7</code></error>" << false << "";
        QTest::newRow("unreadable") << "<html><body>" << true << "";
        QTest::newRow("empty body") << "" << false << "";
    }

    void errorMessage()
    {
        QFETCH(QString, body);
        QFETCH(bool, isNull);
        QFETCH(QString, message);
        MySolvaneErrorData error(body);
        // Null and empty strings compare equal, so nullness has to be tested apart from the text.
        QCOMPARE(error.message().isNull(), isNull);
        if (!isNull)
            QCOMPARE(error.message(), message);
    }
};

QTEST_GUILESS_MAIN(TestTQVData)
#include "tst_tqvdata.moc"
