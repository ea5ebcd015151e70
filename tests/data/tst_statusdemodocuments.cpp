/*
 * Checks the demo XML documents for the shape they share: the root's name and version, a root
 * without a namespace, and Atom links as its first children. Each file is read from the source
 * tree and parsed through TQVData, so one that does not parse fails at the null root. The
 * table-driven test covers what the documents have in common, and the last test walks
 * locations.xml down to its single system. The expected links are put together from one service
 * address and a path.
 */
#include "data/tqvdata.h"

#include <QFile>
#include <QStandardPaths>
#include <QTest>

namespace {

const QString ATOM = QStringLiteral("http://www.w3.org/2005/Atom");
const QString SERVICE = QStringLiteral("https://api.mysolvane.example");

QString demo(const QString &name)
{
    QFile file(QStringLiteral(MYTARSEL_SOURCE_DIR "/src/data/demo/") + name);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot open %s", qPrintable(name));
    return QString::fromUtf8(file.readAll());
}

// Gives the first child element if it is in the Atom namespace, otherwise a null element, whose
// name and attributes read empty. A document whose link has slipped to second place therefore
// fails the comparisons that follow.
QDomElement firstLink(const QDomElement &element)
{
    return element.firstChildElement().namespaceURI() == ATOM ? element.firstChildElement()
                                                               : QDomElement();
}

} // namespace

// The documents the demo mode runs on and the stand-in service serves.
class TestStatusDemoDocuments : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void shape_data();
    void shape();
    void locations();
};

void TestStatusDemoDocuments::shape_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("root");
    QTest::addColumn<QString>("version"); // null: no version attribute
    QTest::addColumn<QString>("self");

    QTest::newRow("status") << "status.xml" << "status" << "1.0" << "/systems/SYS1/status";
    QTest::newRow("idu_config") << "idu_config.xml" << "idu_config" << "0.9" << "/systems/SYS1/idu_config";
    QTest::newRow("idu_status") << "idu_status.xml" << "idu_status" << "1.0" << "/systems/SYS1/idu_status";
    QTest::newRow("odu_config") << "odu_config.xml" << "odu_config" << "0.11" << "/systems/SYS1/odu_config";
    QTest::newRow("odu_status") << "odu_status.xml" << "odu_status" << "1.0" << "/systems/SYS1/odu_status";
    // The null string asks for the version attribute to be absent. An empty literal would not do,
    // since shape() decides by isNull().
    QTest::newRow("locations") << "locations.xml" << "locations" << QString() << "/users/demo/locations";
}

void TestStatusDemoDocuments::shape()
{
    QFETCH(QString, file);
    QFETCH(QString, version);
    QFETCH(QString, self);
    const TQVData data(demo(file));
    const QDomElement root = data.root();
    QVERIFY(!root.isNull());
    QTEST(root.tagName(), "root");
    // Atom has to be bound to a prefix: declared as the root's default namespace it would take in
    // the root and its plain children as well.
    QVERIFY(root.namespaceURI().isEmpty());
    QCOMPARE(root.hasAttribute(QStringLiteral("version")), !version.isNull());
    if (!version.isNull())
        QCOMPARE(root.attribute(QStringLiteral("version")), version);

    const QDomElement selfLink = firstLink(root);
    QCOMPARE(selfLink.localName(), QStringLiteral("link"));
    QCOMPARE(selfLink.attribute(QStringLiteral("rel")), QStringLiteral("self"));
    QCOMPARE(selfLink.attribute(QStringLiteral("href")), SERVICE + self);
    // The second link names its relation by an address: /rels/user for the locations, /rels/system
    // for the other five documents.
    const QDomElement relation = selfLink.nextSiblingElement();
    QCOMPARE(relation.namespaceURI(), ATOM);
    QCOMPARE(relation.attribute(QStringLiteral("rel")),
             SERVICE + (file == QLatin1String("locations.xml") ? "/rels/user" : "/rels/system"));
}

void TestStatusDemoDocuments::locations()
{
    const TQVData data(demo(QStringLiteral("locations.xml")));
    const QDomElement location = data.root().firstChildElement(QStringLiteral("location"));
    // One location is allowed, and further down one system; a second sibling of the same name
    // fails here.
    QVERIFY(location.nextSiblingElement(QStringLiteral("location")).isNull());
    const QDomElement locationLink = firstLink(location);
    QCOMPARE(locationLink.attribute(QStringLiteral("rel")), QStringLiteral("self"));
    QCOMPARE(locationLink.attribute(QStringLiteral("href")), SERVICE + "/locations/LOC1");
    QCOMPARE(locationLink.attribute(QStringLiteral("title")), QStringLiteral("Home"));

    const QDomElement systems = location.firstChildElement(QStringLiteral("systems"));
    const QDomElement system = systems.firstChildElement(QStringLiteral("system"));
    QVERIFY(system.nextSiblingElement(QStringLiteral("system")).isNull());
    const QDomElement systemLink = firstLink(system);
    QCOMPARE(systemLink.attribute(QStringLiteral("rel")), QStringLiteral("self"));
    QCOMPARE(systemLink.attribute(QStringLiteral("href")), SERVICE + "/systems/SYS1");
    QCOMPARE(systemLink.attribute(QStringLiteral("title")), QStringLiteral("System 1"));
}

QTEST_GUILESS_MAIN(TestStatusDemoDocuments)
#include "tst_statusdemodocuments.moc"
