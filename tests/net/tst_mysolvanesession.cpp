#include "delegates/mysolvanecalldelegate.h"
#include "net/mysolvanesession.h"
#include "standinprocess.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

namespace {

const QString USER = QStringLiteral("homeowner@example.com");
const QString PASSWORD = QStringLiteral("Tarsel-2024!");
const QString SIGN_IN = QStringLiteral("/users/authenticated");
// Marks a failed call that has no error record.
const QString NO_RECORD = QStringLiteral("(no record)");

// Records the session's three outcome signals from construction on, so it has to exist before the
// action under test. Signals emitted inside the call itself are then caught as well.
struct SessionSpies
{
    explicit SessionSpies(MySolvaneSession *session)
        : connected(session, &MySolvaneEventSource::connected),
          error(session, &MySolvaneEventSource::error),
          sessionError(session, &MySolvaneEventSource::sessionError)
    {
    }

    // Summing the three lets a test demand exactly one outcome: a total of 1 beside one error
    // rules out an additional connected or sessionError.
    int total() const { return int(connected.size() + error.size() + sessionError.size()); }
    MySolvaneCallPtr errorCall() const
    {
        // The call travels inside the event, the first argument of the last error signal. With no
        // error recorded the pointer is null, which callers check before using it.
        return error.isEmpty() ? MySolvaneCallPtr()
                               : error.last().first().value<MySolvaneEvent>().call();
    }

    QSignalSpy connected;
    QSignalSpy error;
    QSignalSpy sessionError;
};

} // namespace

// Sign-in, session refresh and sign-out against the stand-in, with the events
// the session raises and what the stand-in saw of each request.
class TestMySolvaneSession : public QObject
{
    Q_OBJECT

    StandinProcess m_standin;
    QNetworkAccessManager m_manager;
    // Created in initTestCase() and shared by the tests, so a token left by one would be visible
    // to the next without init().
    MySolvaneSession *m_session = nullptr;

    // Waits until the session raised something, or the time is up.
    static bool waitForOutcome(const SessionSpies &spies, int before)
    {
        // The argument before is the number of outcomes already counted: 0 waits for the first, 1
        // for the second on the same spies. An outcome already raised during the call ends the
        // wait at once. The limit is ten seconds.
        return QTest::qWaitFor([&] { return spies.total() > before; }, 10000);
    }

    // Uses spies of its own, so it works whatever the caller has counted. Spies the caller set up
    // earlier on the same session still record this sign-in too. An error outcome ends the wait
    // early and returns false.
    bool signIn(const QString &user = USER, const QString &password = PASSWORD)
    {
        SessionSpies spies(m_session);
        m_session->initDesktopSession(user, password);
        return waitForOutcome(spies, 0) && spies.connected.size() == 1;
    }

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY2(m_standin.start(), qPrintable(m_standin.errorString()));
        // The address is asked for after start() has succeeded, and set before any request is
        // made.
        MySolvaneSession::apiURL = m_standin.baseUrl();
        m_session = new MySolvaneSession(&m_manager, this);
    }

    // Qt Test calls this before each test function and again for each data row. The reset empties
    // the request log, which is why tests can expect exact request counts, and drops the tokens
    // handed out before. The user name and password kept by the session are not cleared here.
    void init()
    {
        QVERIFY(m_standin.reset());
        m_session->setOauthTokenSecret(QString());
    }

    void signInRefreshSignOut_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("userPath"); // as on the wire
        QTest::newRow("ordinary") << USER << PASSWORD << "/users/homeowner@example.com";
        // Markup and blanks reach the service unchanged as element text.
        QTest::newRow("markup, blanks and quotes")
                << "jo o'brien+tarsel@example.com" << QStringLiteral("p<&]ss w\u00f6rd")
                << "/users/jo%20o'brien+tarsel@example.com";
    }

    // One pass through a session's whole life. The same spies stay in place throughout, so the
    // expected totals grow: 1 after sign-in, 2 after the refresh, and still 2 after sign-out.
    void signInRefreshSignOut()
    {
        QFETCH(QString, user);
        QFETCH(QString, password);
        QFETCH(QString, userPath);
        SessionSpies spies(m_session);

        m_session->initDesktopSession(user, password);
        QVERIFY(waitForOutcome(spies, 0));
        QCOMPARE(spies.connected.size(), 1);
        QVERIFY(m_session->isSignedIn());
        QCOMPARE(m_session->oauthToken(), user);
        QCOMPARE(m_session->userPassword(), password);
        QList<StandinRequest> signIns = m_standin.requests(QStringLiteral("POST"), SIGN_IN);
        QCOMPARE(signIns.size(), 1);
        // No token exists yet, so the sign-in is signed with the consumer secret alone; the
        // refresh and the DELETE further down must report "token".
        QCOMPARE(signIns.first().signingKey, "consumer");
        QCOMPARE(signIns.first().user, user);
        // Compact, no declaration, name before password.
        const QString document = signIns.first().form.value(QStringLiteral("data"));
        QVERIFY2(document.startsWith(u"<credentials><username>")
                         && document.endsWith(u"</password></credentials>"),
                 qPrintable(document));
        // Parsing the document again undoes its escaping, so the comparison is with the text as
        // typed, including markup and blanks.
        const TQVData credentials(document);
        QCOMPARE(credentials.root().firstChildElement().tagName(), "username");
        QCOMPARE(credentials.root().firstChildElement(QStringLiteral("username")).text(), user);
        QCOMPARE(credentials.root().firstChildElement(QStringLiteral("password")).text(), password);
        const QString token = m_session->oauthTokenSecret();

        m_session->refreshSession();
        // The sign-in already counted as one outcome, so the wait is for a second.
        QVERIFY(waitForOutcome(spies, 1));
        QCOMPARE(spies.connected.size(), 2);
        // A refresh confirms the existing token and does not replace it.
        QCOMPARE(m_session->oauthTokenSecret(), token);
        const QList<StandinRequest> refreshes = m_standin.requests(QStringLiteral("GET"), userPath);
        QCOMPARE(refreshes.size(), 1);
        QCOMPARE(refreshes.first().signingKey, "token");
        QCOMPARE(refreshes.first().status, 200);

        // Signed out at once; the DELETE left signed with the access token.
        m_session->logout();
        // Checked without running the event loop: the session counts as signed out before the
        // server has answered. The user name remains, as the next line shows.
        QVERIFY(!m_session->isSignedIn());
        QCOMPARE(m_session->oauthToken(), user);
        const QString deletePath = "/users/authenticated/" + userPath.mid(7);
        QTRY_COMPARE(m_standin.requests(QStringLiteral("DELETE"), deletePath).size(), 1);
        const StandinRequest deletion = m_standin.requests(QStringLiteral("DELETE"), deletePath).first();
        QCOMPARE(deletion.signingKey, "token");
        QCOMPARE(deletion.status, 204);
        QTest::qWait(50); // the answer arrives and is reported to nobody
        QCOMPARE(spies.total(), 2);

        // The next sign-in is signed with the empty token secret again.
        QVERIFY(signIn(user, password));
        signIns = m_standin.requests(QStringLiteral("POST"), SIGN_IN);
        QCOMPARE(signIns.size(), 2);
        QCOMPARE(signIns.last().signingKey, "consumer");
        // The second sign-in must bring a fresh token rather than revive the one that was signed
        // out.
        QVERIFY(m_session->oauthTokenSecret() != token);
    }

    void signInFailures_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("misbehaviour"); // "", "drop" or "fail <status> <body>"
        QTest::addColumn<int>("httpStatus");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("message");
        QTest::newRow("wrong password") << USER << "Tarsel-2023!" << "" << 401 << 401 << "InvalidCredentials";
        QTest::newRow("unknown user") << "nobody@example.com" << PASSWORD << "" << 401 << 401 << "InvalidCredentials";
        QTest::newRow("markup in the name")
                << "a<&]>b@example.com" << PASSWORD << "" << 401 << 401 << "InvalidCredentials";
        // The HTTP status is 200 here, yet the sign-in has to fail: the refusal is in the body,
        // and the record takes 200 as its code.
        QTest::newRow("locked out") << "locked@example.com" << PASSWORD << "" << 200 << 200 << "LockedOut";
        // A successful status without a usable token is a failure too, but the service reported no
        // error, so the call carries no record. The blank token in the next row is treated like a
        // missing one.
        QTest::newRow("no access token")
                << USER << PASSWORD << "fail 200 <user><username>x</username></user>" << 200 << 0 << NO_RECORD;
        QTest::newRow("empty access token")
                << USER << PASSWORD << "fail 200 <user><accessToken> </accessToken></user>" << 200 << 0 << NO_RECORD;
        QTest::newRow("server error")
                << USER << PASSWORD << "fail 503 <error><message>Maintenance</message></error>" << 503 << 503
                << "Maintenance";
        // No HTTP answer means status 0. The record then holds the network error number as its
        // code, with an empty message.
        QTest::newRow("connection dropped")
                << USER << PASSWORD << "drop" << 0 << int(QNetworkReply::RemoteHostClosedError) << QString();
    }

    void signInFailures()
    {
        QFETCH(QString, user);
        QFETCH(QString, password);
        QFETCH(QString, misbehaviour);
        QFETCH(int, httpStatus);
        QFETCH(int, code);
        QFETCH(QString, message);
        if (misbehaviour == u"drop") {
            QVERIFY(m_standin.dropNext(QStringLiteral("POST"), SIGN_IN, 1));
        } else if (misbehaviour.startsWith(u"fail ")) {
            // Splits "fail 503 <body>" at the blanks: part 1 is the status, and the parts from 2
            // on are joined again, so a blank within the body, as in the empty token row,
            // survives.
            const QStringList parts = misbehaviour.split(u' ');
            QVERIFY(m_standin.failNext(QStringLiteral("POST"), SIGN_IN, 1, parts.at(1).toInt(),
                                       parts.mid(2).join(u' ').toUtf8()));
        }
        SessionSpies spies(m_session);
        m_session->initDesktopSession(user, password);
        QVERIFY(waitForOutcome(spies, 0));
        QCOMPARE(spies.error.size(), 1);
        QCOMPARE(spies.total(), 1);
        QVERIFY(!m_session->isSignedIn());
        // Whatever the answer, the credentials went out as typed (the HTTP
        // client sends a dropped request again by itself).
        const QList<StandinRequest> sent = m_standin.requests(QStringLiteral("POST"), SIGN_IN);
        QVERIFY(!sent.isEmpty());
        const TQVData credentials(sent.first().form.value(QStringLiteral("data")));
        QCOMPARE(credentials.root().firstChildElement(QStringLiteral("username")).text(), user);
        QCOMPARE(credentials.root().firstChildElement(QStringLiteral("password")).text(), password);
        const MySolvaneCallPtr call = spies.errorCall();
        QVERIFY(call);
        QCOMPARE(call->url(), m_standin.url(SIGN_IN));
        QCOMPARE(call->HTTPStatus(), httpStatus);
        // NO_RECORD and an empty message are different expectations: the first wants no error
        // record, the second a record whose message is empty, as after a dropped connection.
        if (message == NO_RECORD) {
            QVERIFY(!call->error());
        } else {
            QVERIFY(call->error());
            QCOMPARE(call->error()->code(), code);
            QCOMPARE(call->error()->message(), message);
        }
    }

    // Refused before anything is sent; the kept name and password stay.
    void unusableCredentials_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("password");
        QTest::newRow("empty name") << "" << PASSWORD;
        QTest::newRow("empty password") << USER << "";
        QTest::newRow("both empty") << "" << "";
        QTest::newRow("quote in name") << "a\"b@example.com" << PASSWORD;
        // The name stands unencoded in the Authorization header's quoted value.
        QTest::newRow("backslash in name") << "domain\\homeowner" << PASSWORD;
        QTest::newRow("percent sign in name") << "100%homeowner@example.com" << PASSWORD;
        QTest::newRow("line feed in name") << "a\nb@example.com" << PASSWORD;
        QTest::newRow("NUL in password") << USER << QString(QStringLiteral("pass") + QChar(0) + QStringLiteral("word"));
    }

    // Signs in properly first, so that there is a name, password and token that a refused attempt
    // could damage, then compares all three with their earlier values.
    void unusableCredentials()
    {
        QFETCH(QString, user);
        QFETCH(QString, password);
        QVERIFY(signIn());
        // Clears the log of the sign-in just made; any request found at the end must then come
        // from the refused attempt.
        QVERIFY(m_standin.clearRequests());
        const QString token = m_session->oauthTokenSecret();

        SessionSpies spies(m_session);
        m_session->initDesktopSession(user, password);
        // Read straight after the call with no wait, so the refusal has to be raised before
        // initDesktopSession() returns.
        QCOMPARE(spies.sessionError.size(), 1);
        QCOMPARE(spies.total(), 1);
        // The manager is the parent of its replies, so an empty list means no request is under
        // way.
        QVERIFY(m_manager.findChildren<QNetworkReply *>().isEmpty());
        QCOMPARE(m_session->oauthToken(), USER);
        QCOMPARE(m_session->userPassword(), PASSWORD);
        QCOMPARE(m_session->oauthTokenSecret(), token);
        // Lets the event loop run, so that a delayed second signal or a request would show up in
        // the last two checks.
        QTest::qWait(50);
        QCOMPARE(spies.total(), 1);
        QVERIFY(m_standin.requests().isEmpty());
    }

    // Only a refusal ends the session; after a server error or a lost
    // connection the token is kept, and a later refresh succeeds.
    void refreshFailures_data()
    {
        QTest::addColumn<QString>("misbehaviour"); // "revoke", "drop" or a status
        QTest::addColumn<int>("httpStatus");
        QTest::addColumn<bool>("keepsToken");
        QTest::newRow("token revoked") << "revoke" << 401 << false;
        QTest::newRow("401") << "401" << 401 << false;
        QTest::newRow("403") << "403" << 403 << false;
        QTest::newRow("500") << "500" << 500 << true;
        QTest::newRow("503") << "503" << 503 << true;
        QTest::newRow("connection dropped") << "drop" << 0 << true;
    }

    void refreshFailures()
    {
        QFETCH(QString, misbehaviour);
        QFETCH(int, httpStatus);
        QFETCH(bool, keepsToken);
        QVERIFY(signIn());
        const QString token = m_session->oauthTokenSecret();
        const QString path = QStringLiteral("/users/") + USER;
        if (misbehaviour == u"revoke")
            QVERIFY(m_standin.reset());
        else if (misbehaviour == u"drop")
            QVERIFY(m_standin.dropNext(QStringLiteral("GET"), path, 1));
        else
            QVERIFY(m_standin.failNext(QStringLiteral("GET"), path, 1, misbehaviour.toInt(),
                                       "<error><message>No</message></error>"));

        SessionSpies spies(m_session);
        // Captures the token secret as an error listener sees it. After a refusal it must already
        // be empty when the signal is emitted, not just once the refresh is over. The starting
        // text matches neither expected value, so a listener that was not called fails the
        // comparison.
        QString secretSeenByListener = QStringLiteral("(not called)");
        connect(m_session, &MySolvaneEventSource::error, this,
                [&] { secretSeenByListener = m_session->oauthTokenSecret(); },
                Qt::SingleShotConnection);
        m_session->refreshSession();
        QVERIFY(waitForOutcome(spies, 0));
        QCOMPARE(spies.error.size(), 1);
        QCOMPARE(spies.total(), 1);
        const MySolvaneCallPtr call = spies.errorCall();
        QVERIFY(call);
        QCOMPARE(call->url(), m_standin.url(path));
        QCOMPARE(call->HTTPStatus(), httpStatus);
        QCOMPARE(secretSeenByListener, keepsToken ? token : QString());
        QCOMPARE(m_session->oauthTokenSecret(), keepsToken ? token : QString());

        if (keepsToken) {
            m_session->refreshSession();
            QVERIFY(waitForOutcome(spies, 1));
            QCOMPARE(spies.connected.size(), 1);
        }
    }

    // An answer held back across a sign-out and the next sign-in belongs to
    // the ended session: it reaches nobody and leaves the new token alone.
    void lateAnswerOfAnEndedSession_data()
    {
        QTest::addColumn<QString>("request");
        QTest::addColumn<int>("status");
        QTest::newRow("refresh refused") << "refresh" << 401;
        QTest::newRow("refresh answered") << "refresh" << 200;
        QTest::newRow("sign-in failed") << "sign-in" << 503;
        QTest::newRow("sign-in answered") << "sign-in" << 200;
    }

    void lateAnswerOfAnEndedSession()
    {
        QFETCH(QString, request);
        QFETCH(int, status);
        const bool refresh = request == u"refresh";
        const QString method = refresh ? QStringLiteral("GET") : QStringLiteral("POST");
        const QString path = refresh ? QStringLiteral("/users/") + USER : SIGN_IN;
        if (refresh)
            QVERIFY(signIn());
        // Applies to the next matching request and no further. In the sign-in rows the first POST
        // is held for 500 ms, while the second, from signIn() below, is answered at once and
        // overtakes it.
        QVERIFY(m_standin.delayNext(method, path, 1, 500));
        if (status != 200)
            QVERIFY(m_standin.failNext(method, path, 1, status));
        if (refresh)
            m_session->refreshSession();
        else
            m_session->initDesktopSession(USER, PASSWORD);
        // Called before the event loop has run again, so the request is still unanswered when its
        // session ends.
        m_session->logout();

        // Set up after the sign-out, so they count the new sign-in and anything the old request
        // should not have raised.
        SessionSpies spies(m_session);
        QVERIFY(signIn());
        const QString token = m_session->oauthTokenSecret();
        QVERIFY(!token.isEmpty());
        // Delegates are children of the session while calls are pending. Waiting until none is
        // left makes sure the late answer has come in; without it the checks below could pass
        // simply because they ran too early.
        QTRY_VERIFY(m_session->findChildren<MySolvaneCallDelegate *>().isEmpty());
        const QList<StandinRequest> late = m_standin.requests(method, path);
        // Confirms that the held request really was answered late and with the intended status, so
        // the silence checked next means something.
        QCOMPARE(late.first().status, status);
        QCOMPARE(late.first().delayMs, 500);

        QCOMPARE(spies.connected.size(), 1);
        QCOMPARE(spies.total(), 1);
        QCOMPARE(m_session->oauthTokenSecret(), token);
    }

    // The application's own session signs in and the program ends: nothing
    // may be left to complain once the application object is gone.
    void sharedSessionEndsCleanly()
    {
        // What happens after the application object is destroyed can't be observed from inside the
        // running test, so this program is started again as a child. Fatal warnings turn a Qt
        // warning during shutdown into a crash, which the exit status then shows.
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_FATAL_WARNINGS"), QStringLiteral("1"));
        child.setProcessEnvironment(environment);
        child.start(QCoreApplication::applicationFilePath(),
                    { QStringLiteral("--sign-in-and-quit"), m_standin.baseUrl() });
        QVERIFY(child.waitForFinished(20000));
        const QByteArray output = child.readAllStandardError();
        QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0,
                 output.constData());
        // Qt's own logging categories have names starting with "qt.", so this also catches
        // messages that were printed without ending the process.
        QVERIFY2(!output.contains("qt."), output.constData());
    }
};

// With --sign-in-and-quit URL: signs in with the shared session and ends.
static int signInAndQuit(int argc, char *argv[])
{
    // Lives on this function's stack, so it is destroyed on return, while the shared session is
    // not deleted here. That order is what the parent test examines.
    QCoreApplication app(argc, argv);
    MySolvaneSession::apiURL = QString::fromLocal8Bit(argv[2]);
    MySolvaneSession *session = MySolvaneSession::instance();
    // The exit code carries the result to the parent: 0 for a sign-in, 1 for an error.
    QObject::connect(session, &MySolvaneEventSource::connected, &app, [] { QCoreApplication::exit(0); });
    QObject::connect(session, &MySolvaneEventSource::error, &app, [] { QCoreApplication::exit(1); });
    session->initDesktopSession(USER, PASSWORD);
    return app.exec();
}

int main(int argc, char *argv[])
{
    // Decided before Qt Test sees the arguments, as qExec() would reject the unknown option. This
    // is why the file has its own main() in place of the usual Qt Test macro.
    if (argc == 3 && qstrcmp(argv[1], "--sign-in-and-quit") == 0)
        return signInAndQuit(argc, argv);
    QCoreApplication app(argc, argv);
    TestMySolvaneSession test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_mysolvanesession.moc"
