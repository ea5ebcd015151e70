#include "delegates/mysolvanecalldelegate.h"
#include "net/mysolvanesession.h"
#include "standinprocess.h"

#include <QElapsedTimer>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTest>

namespace {

const QString USER = QStringLiteral("homeowner@example.com");
const QString PASSWORD = QStringLiteral("Tarsel-2024!");
// The tests arm answers for this path and userCall requests it; the two must agree for an armed
// answer to reach the call.
const QString USER_PATH = QStringLiteral("/users/homeowner@example.com");
// Marks an expected message that is absent altogether (not the empty text).
const QString NONE = QStringLiteral("(none)");

// The outcome of one call: what its complete and error signals carried.
struct Outcome
{
    // Connects both spies to the raw pointer without keeping the call alive, so the caller holds
    // its MySolvaneCallPtr for as long as the outcome is used.
    explicit Outcome(const MySolvaneCallPtr &call)
        : complete(call.get(), &MySolvaneEventSource::complete),
          error(call.get(), &MySolvaneEventSource::error)
    {
    }

    // True when exactly one signal came in all. A timeout leaves 0 and a complete followed by an
    // error gives 2, and both return false. The limit covers the loop; the closing pause comes on
    // top of it.
    bool wait(int ms = 10000)
    {
        QElapsedTimer timer;
        timer.start();
        // Waiting on complete also runs the event loop for the error signal, which does not end
        // the wait by itself and is noticed when the 20 ms slice is over.
        while (complete.isEmpty() && error.isEmpty() && timer.elapsed() < ms)
            complete.wait(20);
        // A second outcome would show up right behind the first.
        QTest::qWait(20);
        return complete.size() + error.size() == 1;
    }

    // Needs at least one recorded signal, since first() on an empty spy is invalid; call it after
    // wait() returned true. The event is the first argument of the signal.
    MySolvaneEvent event() const
    {
        const QSignalSpy &spy = complete.isEmpty() ? error : complete;
        return spy.first().first().value<MySolvaneEvent>();
    }

    QSignalSpy complete;
    QSignalSpy error;
};

// Reduces a result to a short text that a data row can hold. A null record and one without a tree
// both give "none", while a text node with no characters gives "text:", so an empty body stays
// distinct from a missing tree.
QString treeShape(const TQVDataPtr &data)
{
    if (!data || !data->hasXml())
        return QStringLiteral("none");
    if (data->xml().isElement())
        return QStringLiteral("element:") + data->xml().toElement().tagName();
    if (data->xml().isText())
        return QStringLiteral("text:") + data->xml().toText().data();
    return QStringLiteral("other");
}

} // namespace

// The request runner over real HTTPS against the stand-in: what each kind of
// answer, and each failure without one, leaves on the call.
class TestMySolvaneCallDelegate : public QObject
{
    Q_OBJECT

    StandinProcess m_standin;
    QNetworkAccessManager m_manager;
    // Made in initTestCase as a child of this object, which deletes it. Its token secret would
    // carry over from one test to the next, so init clears it.
    MySolvaneSession *m_session = nullptr;

    // Only a POST gets the form field; with any other method the arguments stay empty. Tests that
    // arm an answer for GET rely on the default here.
    MySolvaneCallPtr userCall(const QString &method = QStringLiteral("GET"))
    {
        MySolvaneCall::FormFields args;
        if (method == u"POST")
            args.insert(QStringLiteral("data"), QStringLiteral("<config><mode>heat</mode></config>"));
        return MySolvaneCall::create(m_standin.url(USER_PATH), method, args);
    }

private slots:
    void initTestCase()
    {
        // Switched before the session is created, so that standard locations resolve to the test
        // directories from the start.
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY2(m_standin.start(), qPrintable(m_standin.errorString()));
        // Read after the process has started and set before init signs in for the first time.
        MySolvaneSession::apiURL = m_standin.baseUrl();
        m_session = new MySolvaneSession(&m_manager, this);
    }

    // Every answer below needs a signature the stand-in accepts, so each test
    // starts signed in, with the log and the misbehaviour cleared.
    void init()
    {
        QVERIFY(m_standin.reset());
        m_session->setOauthTokenSecret(QString()); // the stand-in forgot the token
        // The spy has to exist before the sign-in starts, or an early signal would be lost and the
        // wait would time out.
        QSignalSpy connected(m_session, &MySolvaneSession::connected);
        m_session->initDesktopSession(USER, PASSWORD);
        QVERIFY(connected.wait(5000));
        // Drops whatever the sign-in logged; answers and formBodyIsSentEncoded expect exactly one
        // request in the log.
        QVERIFY(m_standin.clearRequests());
    }

    // The message column is read for failing rows and the tree column for succeeding ones, so the
    // other cell stays empty. A row without a headerName adds no header.
    void answers_data()
    {
        QTest::addColumn<QString>("method");
        QTest::addColumn<int>("status"); // 0: the stand-in's own answer
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QByteArray>("contentType");
        QTest::addColumn<QByteArray>("headerName");
        QTest::addColumn<QByteArray>("headerValue");
        QTest::addColumn<bool>("succeeds");
        QTest::addColumn<int>("httpStatus");
        QTest::addColumn<QString>("message"); // of the error record
        QTest::addColumn<QString>("tree");    // of the result record
        QTest::addColumn<QString>("etag");

        // Fills unused body, type and header cells. It is unrelated to NONE, which demands a null
        // message.
        const QByteArray none;
        const QByteArray html = "text/html";
        // Status 0 arms nothing, so this row checks the ordinary path with a user document as
        // root.
        QTest::newRow("the service's own document")
                << "GET" << 0 << none << none << none << none
                << true << 200 << "" << "element:user" << "";
        QTest::newRow("500 with error document")
                << "GET" << 500 << QByteArray("<error><message>ServerBusy</message></error>") << none
                << none << none << false << 500 << "ServerBusy" << "" << "";
        // The page leaves its tags open and cannot be read as XML, so the error record has a null
        // message. In the next row the document is readable and merely lacks a message element.
        QTest::newRow("503 html page")
                << "GET" << 503 << QByteArray("<html><body><p>Service Unavailable") << html
                << none << none << false << 503 << NONE << "" << "";
        QTest::newRow("404 document without message")
                << "GET" << 404 << QByteArray("<error><code>7</code></error>") << none
                << none << none << false << 404 << "" << "" << "";
        QTest::newRow("400 empty body")
                << "GET" << 400 << none << none << none << none << false << 400 << "" << "" << "";
        QTest::newRow("401 error document")
                << "GET" << 401 << QByteArray("<error><message>InvalidToken</message></error>") << none
                << none << none << false << 401 << "InvalidToken" << "" << "";
        // Qt's network manager reacts to a challenge by looking for credentials and may repeat the
        // request. The error must still carry the 401 and its document, and the log must show one
        // request.
        QTest::newRow("401 with a challenge")
                << "GET" << 401 << QByteArray("<error><message>InvalidToken</message></error>") << none
                << QByteArray("WWW-Authenticate") << QByteArray("OAuth realm=\"service\"")
                << false << 401 << "InvalidToken" << "" << "";
        QTest::newRow("401 with a Basic challenge")
                << "POST" << 401 << none << none
                << QByteArray("WWW-Authenticate") << QByteArray("Basic realm=\"service\"")
                << false << 401 << "" << "" << "";
        QTest::newRow("412 to a POST")
                << "POST" << 412 << QByteArray("<error><message>PreconditionFailed</message></error>")
                << none << none << none << false << 412 << "PreconditionFailed" << "" << "";
        // An error root makes the call fail even under HTTP 200, and the error record then has 200
        // as its code.
        QTest::newRow("200 with error root")
                << "GET" << 200 << QByteArray("<error><message>LockedOut</message></error>") << none
                << none << none << false << 200 << "LockedOut" << "" << "";
        // The root is named error but belongs to a namespace, so it counts as ordinary data and
        // the call succeeds.
        QTest::newRow("200 error root in a namespace")
                << "GET" << 200 << QByteArray("<error xmlns=\"urn:other\"><message>x</message></error>")
                << none << none << none << true << 200 << "" << "element:error" << "";
        // An unreadable body under 200 fails with the message "Invalid XML", unlike the 503 page
        // above, whose message is null.
        QTest::newRow("200 unreadable")
                << "GET" << 200 << QByteArray("<html><body>") << html << none << none
                << false << 200 << "Invalid XML" << "" << "";
        QTest::newRow("200 two roots")
                << "POST" << 200 << QByteArray("<a/><b/>") << none << none << none
                << false << 200 << "Invalid XML" << "" << "";
        // An empty body is a success and yields a text node without characters, hence "text:" and
        // not "none".
        QTest::newRow("200 empty") << "GET" << 200 << none << none << none << none
                                   << true << 200 << "" << "text:" << "";
        QTest::newRow("204 empty") << "POST" << 204 << none << none << none << none
                                   << true << 204 << "" << "text:" << "";
        // Text that is not markup becomes a text node with the outer white space removed: " ok \n"
        // gives "ok".
        QTest::newRow("200 plain text") << "GET" << 200 << QByteArray(" ok \n") << QByteArray("text/plain")
                                        << none << none << true << 200 << "" << "text:ok" << "";
        // A 302 counts as a success with an empty text. Had the redirect been followed, the status
        // would not be 302 and the log would hold a second request.
        QTest::newRow("redirect not followed")
                << "GET" << 302 << none << none << QByteArray("Location")
                << QByteArray("/users/homeowner@example.com/locations")
                << true << 302 << "" << "text:" << "";
        // The header name matches in any letter case, and the quotes remain part of the stored
        // tag.
        QTest::newRow("etag in lower case")
                << "GET" << 200 << QByteArray("<config/>") << none << QByteArray("etag")
                << QByteArray("\"42\"") << true << 200 << "" << "element:config" << "\"42\"";
        QTest::newRow("weak ETAG in capitals")
                << "POST" << 200 << QByteArray("<config/>") << none << QByteArray("ETAG")
                << QByteArray("W/\"a-1\"") << true << 200 << "" << "element:config" << "W/\"a-1\"";
        // The tag is kept on a failed call as well.
        QTest::newRow("etag on an error")
                << "POST" << 412 << QByteArray("<error><message>PreconditionFailed</message></error>")
                << none << QByteArray("ETag") << QByteArray("\"9\"")
                << false << 412 << "PreconditionFailed" << "" << "\"9\"";
    }

    // Runs one row: arms the answer if the row has a status, posts the call, then checks the
    // fields common to both outcomes before those of the expected one.
    void answers()
    {
        QFETCH(QString, method);
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QByteArray, contentType);
        QFETCH(QByteArray, headerName);
        QFETCH(QByteArray, headerValue);
        QFETCH(bool, succeeds);
        QFETCH(int, httpStatus);
        QFETCH(QString, message);
        QFETCH(QString, tree);
        QFETCH(QString, etag);

        if (status) {
            QList<QPair<QByteArray, QByteArray>> headers;
            if (!headerName.isEmpty())
                headers.append({ headerName, headerValue });
            // Armed for a single request with this method and path, which are the ones userCall
            // uses below.
            QVERIFY(m_standin.failNext(method, USER_PATH, 1, status, body, contentType, headers));
        }
        const MySolvaneCallPtr call = userCall(method);
        Outcome outcome(call);
        m_session->post(call);
        QVERIFY(outcome.wait());

        QCOMPARE(call->HTTPStatus(), httpStatus);
        QCOMPARE(call->etag(), etag);
        QVERIFY(call->timestamp().isValid());
        QCOMPARE(call->success(), succeeds);
        const MySolvaneEvent event = outcome.event();
        QCOMPARE(event.source(), call.get());
        if (succeeds) {
            QCOMPARE(outcome.complete.size(), 1);
            // A complete event carries no call, so a listener gets to it through source(); an
            // error event carries the call itself.
            QVERIFY(!event.call());
            QVERIFY(!call->error());
            QCOMPARE(treeShape(call->data()), tree);
            // The result record must have the same time as the call, not one taken separately.
            QCOMPARE(call->data()->responseTimestamp(), call->timestamp());
        } else {
            QCOMPARE(outcome.error.size(), 1);
            QCOMPARE(event.call(), call);
            QVERIFY(!call->data());
            QVERIFY(call->error());
            // With a response the error code is the HTTP status; failuresWithoutAnswer covers the
            // other numbering.
            QCOMPARE(call->error()->code(), httpStatus);
            // QCOMPARE treats a null and an empty QString as equal, so a row with "" accepts
            // either and only NONE insists on null.
            if (message == NONE)
                QVERIFY(call->error()->message().isNull());
            else
                QCOMPARE(call->error()->message(), message);
        }
        // Sent once, signed: no redirect followed, no credential retry.
        const QList<StandinRequest> log = m_standin.requests();
        QCOMPARE(log.size(), 1);
        QVERIFY(log.first().authorized);
    }

    // Failures without a response carry the HTTP client's own error number.
    void failuresWithoutAnswer_data()
    {
        QTest::addColumn<QString>("kind");
        // Values of QNetworkReply::NetworkError, 1 for a refused and 2 for a closed connection, so
        // they cannot be mistaken for HTTP statuses, which start at 100.
        QTest::addColumn<int>("code");
        QTest::newRow("refused connection") << "refused" << int(QNetworkReply::ConnectionRefusedError);
        QTest::newRow("dropped connection") << "dropped" << int(QNetworkReply::RemoteHostClosedError);
    }

    void failuresWithoutAnswer()
    {
        QFETCH(QString, kind);
        QFETCH(int, code);
        QString url = m_standin.url(USER_PATH);
        if (kind == u"refused") {
            // A loopback port that was free a moment ago has no listener.
            QTcpServer probe;
            QVERIFY(probe.listen(QHostAddress::LocalHost));
            // The system picked the port, because listen() was given none. It has to be read
            // before close(), after which serverPort() returns 0.
            url = QStringLiteral("https://127.0.0.1:%1/users/x").arg(probe.serverPort());
            probe.close();
        } else {
            QVERIFY(m_standin.dropNext(QStringLiteral("GET"), USER_PATH, 1));
        }
        // No method is given, while the drop above is armed for GET; the case depends on GET being
        // the default of create.
        const MySolvaneCallPtr call = MySolvaneCall::create(url);
        Outcome outcome(call);
        m_session->post(call);
        QVERIFY(outcome.wait());
        QCOMPARE(outcome.error.size(), 1);
        QCOMPARE(outcome.event().call(), call);
        // Status 0 together with an invalid timestamp is how a call shows that no response
        // arrived.
        QCOMPARE(call->HTTPStatus(), 0);
        QVERIFY(!call->success());
        QVERIFY(call->error());
        QCOMPARE(call->error()->code(), code);
        QVERIFY(call->error()->message().isNull());
        QVERIFY(!call->timestamp().isValid());
    }

    // Two Date headers arrive joined as one value: the second on the wire
    // counts, whatever its time, and an unreadable one leaves no time.
    void dateHeaders_data()
    {
        QTest::addColumn<QByteArray>("first");
        QTest::addColumn<QByteArray>("second");
        QTest::addColumn<QDateTime>("expected");
        // Whole seconds, because an HTTP date has no smaller unit and a fraction would be lost on
        // the way, breaking the comparison.
        const QDateTime early(QDate(2024, 3, 1), QTime(8, 0, 0), Qt::UTC);
        const QDateTime late = early.addSecs(3600);
        QTest::newRow("second later")
                << StandinProcess::httpDate(early) << StandinProcess::httpDate(late) << late;
        // Shows that position decides and not the larger value: 09:00 is sent first and 08:00
        // second, and 08:00 is expected.
        QTest::newRow("second earlier")
                << StandinProcess::httpDate(late) << StandinProcess::httpDate(early) << early;
        // The readable first date is not used as a fallback; the call ends up without a time.
        QTest::newRow("second unreadable")
                << StandinProcess::httpDate(early) << QByteArray("soon") << QDateTime();
    }

    void dateHeaders()
    {
        QFETCH(QByteArray, first);
        QFETCH(QByteArray, second);
        QFETCH(QDateTime, expected);
        // Nothing in this test turns the doubled header off again; the reset in init does that
        // before the next row.
        QVERIFY(m_standin.setTwoDateHeaders(true, first, second));
        const MySolvaneCallPtr call = userCall();
        Outcome outcome(call);
        m_session->post(call);
        QVERIFY(outcome.wait());
        QCOMPARE(outcome.complete.size(), 1);
        // Validity is compared for every row, and the time itself only where one is expected.
        QCOMPARE(call->timestamp().isValid(), expected.isValid());
        if (expected.isValid())
            QCOMPARE(call->timestamp(), expected);
        QCOMPARE(call->data()->responseTimestamp(), call->timestamp());
    }

    // An ETag sent twice arrives joined; the later one counts.
    void repeatedEtag()
    {
        // The first tag has a comma inside its quotes. The joined value is "1, 2", W/"3", so
        // cutting at the first comma would leave 2", W/"3" instead of the second tag.
        QVERIFY(m_standin.failNext(QStringLiteral("GET"), USER_PATH, 1, 200, "<config/>", {},
                                   { { "ETag", "\"1, 2\"" }, { "etag", "W/\"3\"" } }));
        const MySolvaneCallPtr call = userCall();
        Outcome outcome(call);
        m_session->post(call);
        QVERIFY(outcome.wait());
        QCOMPARE(call->etag(), "W/\"3\"");
    }

    void formBodyIsSentEncoded()
    {
        const QString data = QStringLiteral("<config><name>a &amp; b+c=d \u00e9</name></config>");
        const MySolvaneCallPtr call = MySolvaneCall::create(
                m_standin.url(USER_PATH), QStringLiteral("POST"), { { QStringLiteral("data"), data } });
        QVERIFY(m_standin.failNext(QStringLiteral("POST"), USER_PATH, 1, 200, "<ok/>"));
        Outcome outcome(call);
        m_session->post(call);
        QVERIFY(outcome.wait());
        const QList<StandinRequest> log = m_standin.requests();
        QCOMPARE(log.size(), 1);
        QVERIFY2(log.first().authorized, qPrintable(log.first().authError));
        QCOMPARE(log.first().form.value(QStringLiteral("data")), data);
        // The decoded field alone would not settle the encoding, since a space can be sent as + or
        // as %20. This compares the exact bytes with what urlEncode gives.
        QCOMPARE(log.first().body, "data=" + MySolvaneSession::urlEncode(data).toUtf8());
        // A prefix is enough, so a charset parameter after the type is accepted.
        QVERIFY(log.first().header("content-type").startsWith("application/x-www-form-urlencoded"));
    }
};

QTEST_GUILESS_MAIN(TestMySolvaneCallDelegate)
#include "tst_mysolvanecalldelegate.moc"
