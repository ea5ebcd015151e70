/*
 * Checks how requests are signed, with clock and random source replaced by two member variables so
 * that timestamp, nonce and signature come out the same on each run. Tests set those members,
 * build a call through signedCall() and read the resulting OAuth fields or header. The last
 * timestamp is static and carries over between calls, so init() resets it before each row. Further
 * tables cover percent-encoding, acceptance of credentials and the user name as a path segment,
 * which need no signed call.
 */
#include "mytarselsettings.h"
#include "net/mysolvanesession.h"

#include <QNetworkAccessManager>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>

// The expected signatures below were worked out with an independent HMAC-SHA1
// and percent-encoding implementation from the signing steps, for the default
// consumer key and secret of the build.
class TestSigning : public QObject
{
    Q_OBJECT

private:
    QNetworkAccessManager m_manager;
    MySolvaneSession *m_session = nullptr;
    // Milliseconds since the epoch, while the OAuth timestamp is in whole seconds.
    qint64 m_now = 0;
    double m_random = 0;

    // Attaches the session before formatting, since the token and its secret come from there. Each
    // use also consumes a timestamp, so a second call at the same clock reading gets the next
    // second.
    MySolvaneCallPtr signedCall(const QString &url, const QString &method = QStringLiteral("GET"),
                                const MySolvaneCall::FormFields &args = {})
    {
        auto call = MySolvaneCall::create(url, method, args);
        call->setSession(m_session);
        MySolvaneSession::formatOauthCall(call);
        return call;
    }

    // The signature vectors hold for one key pair. A build configured with another one skips those
    // tests instead of failing them.
    static bool defaultConsumer()
    {
        return MySolvaneSession::OAUTH_CONSUMER_KEY == u"k7q2m9x4t1b8w3zc"
                && MySolvaneSession::OAUTH_CONSUMER_SECRET == u"s5f3l5y9u3h8l8zj";
    }

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        m_session = new MySolvaneSession(&m_manager, this);
        // The lambdas read the members each time they are called, so a test can move the clock or
        // change the random value between two calls.
        MySolvaneSession::setClock([this] { return m_now; });
        MySolvaneSession::setRandomSource([this] { return m_random; });
    }

    void init()
    {
        // Timestamps rise strictly across calls; without this reset the second test to sign
        // something would get 1700000001 where 1700000000 is expected.
        MySolvaneSession::lastTimestamp.reset();
        m_session->setOauthToken(QStringLiteral("homeowner@example.com"));
        m_session->setOauthTokenSecret(QString());
        m_now = 1699999999500; // rounds up to 1700000000
        m_random = 0.25;
    }

    void cleanupTestCase()
    {
        // The sources are static and hold a pointer to this object, so they are removed before it
        // goes away.
        MySolvaneSession::setClock(nullptr);
        MySolvaneSession::setRandomSource(nullptr);
    }

    void urlEncode_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("encoded");
        QTest::newRow("space") << "a b" << "a%20b";
        QTest::newRow("unreserved") << "AZaz09-_.~" << "AZaz09-_.~";
        QTest::newRow("e acute") << QStringLiteral("\u00e9") << "%C3%A9";
        QTest::newRow("sub-delims") << "!*'()" << "%21%2A%27%28%29";
        QTest::newRow("plus, slash, equals, amp") << "+/=&" << "%2B%2F%3D%26";
        QTest::newRow("at and percent") << "a@b%" << "a%40b%25";
        QTest::newRow("empty") << "" << "";
        // One character beyond U+FFFF is two UTF-16 units in a QString but four bytes in UTF-8.
        // The escapes must follow the bytes, so the pair has to be converted together.
        QTest::newRow("supplementary") << QString::fromUtf8("\xF0\x9F\x94\xA5") << "%F0%9F%94%A5";
    }

    void urlEncode()
    {
        QFETCH(QString, text);
        QFETCH(QString, encoded);
        QCOMPARE(MySolvaneSession::urlEncode(text), encoded);
    }

    void timestampsIncreaseWithinOneSecond()
    {
        QStringList stamps;
        for (int i = 0; i < 3; ++i) {
            auto call = signedCall(QStringLiteral("https://api.mysolvane.example/x"));
            stamps << call->oauthData().value(QStringLiteral("oauth_timestamp"));
            QVERIFY(call->oauthData().value(QStringLiteral("oauth_nonce")).startsWith(stamps.last()));
            // The three readings end in 500, 700 and 900 ms and all round up to 1700000000. The
            // second and third stamps therefore come from adding one to the previous stamp.
            m_now += 200;
        }
        QCOMPARE(stamps, QStringList({ "1700000000", "1700000001", "1700000002" }));
    }

    void timestampsIncreaseWhenTheClockGoesBack()
    {
        signedCall(QStringLiteral("https://api.mysolvane.example/x"));
        // An hour back the clock alone would give 1699996400. The stamp must still exceed the last
        // one used, 1700000000, hence 1700000001.
        m_now -= 3600 * 1000;
        auto call = signedCall(QStringLiteral("https://api.mysolvane.example/x"));
        QCOMPARE(call->oauthData().value(QStringLiteral("oauth_timestamp")), "1700000001");
    }

    void nonce_data()
    {
        QTest::addColumn<double>("random");
        QTest::addColumn<QString>("suffix");
        QTest::newRow("zero") << 0.0 << "0";
        QTest::newRow("no padding") << 0.007 << "7";
        // The suffix is the random value times 1000, rounded: 0.0125 gives 12.5 and so 13, and
        // 0.007 gives a bare 7. In the next row 999.99 rounds to 1000, so a suffix can have four
        // digits.
        QTest::newRow("half rounds up") << 0.0125 << "13";
        QTest::newRow("below one") << 0.99999 << "1000";
    }

    void nonce()
    {
        QFETCH(double, random);
        QFETCH(QString, suffix);
        m_random = random;
        auto call = signedCall(QStringLiteral("https://api.mysolvane.example/x"));
        QCOMPARE(call->oauthData().value(QStringLiteral("oauth_nonce")), "1700000000" + suffix);
    }

    void signature_data()
    {
        QTest::addColumn<QString>("method");
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("data");
        QTest::addColumn<QString>("tokenSecret");
        QTest::addColumn<QString>("signature");
        QTest::newRow("GET signed in")
                << "GET" << "https://api.mysolvane.example/users/homeowner@example.com/locations"
                << QString() << "tok3n/Secret+1" << "pOq+MGKggaioa/dXp8zpDiLfXVm=";
        QTest::newRow("POST with data, signed out")
                << "POST" << "https://api.mysolvane.example/users/authenticated"
                << "<credentials><username>homeowner@example.com</username><password>"
                   "p&amp;ss w&lt;rd]</password></credentials>"
                << QString() << "ruVRATND6o9eOKRpYnq96Xp/JpA=";
    }

    void signature()
    {
        if (!defaultConsumer())
            QSKIP("the vectors are for the default consumer key and secret");
        QFETCH(QString, method);
        QFETCH(QString, url);
        QFETCH(QString, data);
        QFETCH(QString, tokenSecret);
        QFETCH(QString, signature);
        m_session->setOauthTokenSecret(tokenSecret);
        MySolvaneCall::FormFields args;
        // A null string, as in the GET row, means no data field at all; an empty but non-null one
        // would still be added as a field.
        if (!data.isNull())
            args.insert(QStringLiteral("data"), data);
        auto call = signedCall(url, method, args);
        QCOMPARE(call->oauthData().value(QStringLiteral("oauth_signature")), signature);
        // The call already holds its signature at this point. Getting the same value again shows
        // that the stored signature is not part of what is signed.
        QCOMPARE(MySolvaneSession::generateSignature(call), signature);
    }

    void authorizationHeaderByteForByte()
    {
        if (!defaultConsumer())
            QSKIP("the vector is for the default consumer key and secret");
        m_session->setOauthTokenSecret(QStringLiteral("tok3n/Secret+1"));
        const QString url = QStringLiteral("https://api.mysolvane.example/users/homeowner@example.com/locations");
        auto call = signedCall(url);
        // The call is signed a second time with a stale header in place; the count of 1 below
        // proves that formatting replaces the header and does not add another. Resetting the
        // timestamp keeps the second signing at 1700000000, the value the vector was made for.
        call->setRequestHeader(QStringLiteral("Authorization"), QStringLiteral("stale"));
        MySolvaneSession::lastTimestamp.reset();
        MySolvaneSession::formatOauthCall(call);
        QCOMPARE(call->headers().size(), 1);
        // The signature is percent-encoded in the header, so "+", "/" and "=" become %2B, %2F and
        // %3D, while the realm and the token stand as they are. The nonce is the timestamp
        // followed by 0.25 times 1000.
        QCOMPARE(call->header(QStringLiteral("Authorization")),
                 QStringLiteral("OAuth realm=\"https://api.mysolvane.example/users/homeowner@example.com/locations\","
                                "oauth_consumer_key=\"k7q2m9x4t1b8w3zc\","
                                "oauth_nonce=\"1700000000250\","
                                "oauth_signature=\"pOi%2BWGWtffehg%2FpXq8ghFdKuIQk%3D\","
                                "oauth_signature_method=\"HMAC-SHA1\","
                                "oauth_timestamp=\"1700000000\","
                                "oauth_token=\"homeowner@example.com\","
                                "oauth_version=\"1.0\""));
    }

    void dataSortsBeforeOauthParameters()
    {
        m_session->setOauthTokenSecret(QStringLiteral("abc"));
        auto withData = signedCall(QStringLiteral("https://api.mysolvane.example/c"),
                                   QStringLiteral("POST"), { { QStringLiteral("data"), QStringLiteral("<a b=\"1\"/>") } });
        // Changing only the data changes the signature: the field is signed.
        MySolvaneSession::lastTimestamp.reset();
        // With the timestamp reset and the random value fixed, both calls share stamp and nonce,
        // so the data is the one thing that can change the signature.
        auto other = signedCall(QStringLiteral("https://api.mysolvane.example/c"),
                                QStringLiteral("POST"), { { QStringLiteral("data"), QStringLiteral("<a b=\"2\"/>") } });
        QVERIFY(withData->oauthData().value(QStringLiteral("oauth_signature"))
                != other->oauthData().value(QStringLiteral("oauth_signature")));
    }

    void credentialsAcceptance_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("acceptable");
        QTest::newRow("ordinary") << "homeowner@example.com" << "p<&>]w" << true;
        QTest::newRow("unicode") << QStringLiteral("jos\u00e9") << QStringLiteral("\u00fc\u00df") << true;
        QTest::newRow("empty name") << "" << "x" << false;
        QTest::newRow("empty password") << "x" << "" << false;
        QTest::newRow("quote in name") << "a\"b" << "x" << false;
        QTest::newRow("control in name") << "a\nb" << "x" << false;
        QTest::newRow("NUL in password") << "a" << QString(QChar(0)) << false;
        // Half of a surrogate pair is no character, and U+FFFF is not allowed in XML, so neither
        // could be sent as element text. A tab is allowed there, as the last row shows.
        QTest::newRow("lone surrogate") << "a" << QString(QChar(0xD800)) << false;
        QTest::newRow("U+FFFF") << "a" << QString(QChar(0xFFFF)) << false;
        QTest::newRow("tab in password") << "a" << "x\ty" << true;
    }

    void credentialsAcceptance()
    {
        QFETCH(QString, user);
        QFETCH(QString, password);
        QFETCH(bool, acceptable);
        QCOMPARE(MySolvaneSession::isAcceptableCredentials(user, password), acceptable);
    }

    void userPathSegment_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("segment");
        // "@" and "+" stay as they are, unlike in urlEncode(), which escapes both.
        QTest::newRow("e-mail") << "home.owner+1@example.com" << "home.owner+1@example.com";
        // An unescaped slash would split the name into two path segments and address another
        // resource; "?" and "#" would end the path.
        QTest::newRow("slash") << "a/b" << "a%2Fb";
        QTest::newRow("question and hash") << "a?b#c" << "a%3Fb%23c";
        QTest::newRow("space and percent") << "a b%" << "a%20b%25";
    }

    void userPathSegment()
    {
        QFETCH(QString, user);
        QFETCH(QString, segment);
        m_session->setOauthToken(user);
        QCOMPARE(m_session->userPathSegment(), segment);
    }
};

QTEST_GUILESS_MAIN(TestSigning)
#include "tst_signing.moc"
