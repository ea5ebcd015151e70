/*
 * Reads the command line, loads the fixtures, certificate and private key, then runs one HTTPS
 * server on the loopback address until the event loop ends. Each start-up problem ends main() with
 * a message on stderr and exit status 1, before the address line is printed. The server gets its
 * TLS setup before it listens and its base address after, because port 0 leaves the real port
 * unknown until then. The printed line thus tells a parent process both that the server is ready
 * and where it is.
 */
#include "fixtureset.h"
#include "mytarselsettings.h"
#include "standinserver.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QSocketNotifier>
#include <QSslCertificate>
#include <QSslKey>

#include <cstdio>
#include <unistd.h>

// mytarsel-standin [--port N] [--fixtures DIR|FILE] [--cert PEM] [--key PEM]
//                  [--consumer-key K] [--consumer-secret S]
//                  [--timestamp-window SECONDS] [--exit-with-stdin] [--base URL]
// Prints "https://127.0.0.1:PORT" as its first line, then serves. --base names
// the address clients use when they reach it through a proxy: the base of the
// signatures it checks and of the links it serves (by default its own).
int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("mytarsel-standin"));

    QCommandLineParser parser;
    parser.setApplicationDescription(
            QStringLiteral("Stand-in for the thermostat maker's cloud service, on 127.0.0.1 over HTTPS."));
    parser.addHelpOption();
    const QCommandLineOption port(QStringLiteral("port"),
                                  QStringLiteral("Port to listen on (0: any free port)."),
                                  QStringLiteral("N"), QStringLiteral("0"));
    // The default comes from a build macro that must expand to a string literal, since
    // QStringLiteral takes nothing else; the certificate and key defaults work the same way.
    const QCommandLineOption fixtures(QStringLiteral("fixtures"),
                                      QStringLiteral("Fixture folder (with standin.json) or manifest file."),
                                      QStringLiteral("path"),
                                      QStringLiteral(MYTARSEL_STANDIN_DEFAULT_FIXTURES));
    const QCommandLineOption cert(QStringLiteral("cert"), QStringLiteral("TLS certificate (PEM)."),
                                  QStringLiteral("file"),
                                  QStringLiteral(MYTARSEL_STANDIN_DEFAULT_CERT));
    const QCommandLineOption key(QStringLiteral("key"), QStringLiteral("TLS private key (PEM)."),
                                 QStringLiteral("file"),
                                 QStringLiteral(MYTARSEL_STANDIN_DEFAULT_KEY));
    // With the defaults for key and secret, a client that signs with the MyTarselSettings
    // constants is accepted without either option.
    const QCommandLineOption consumerKey(QStringLiteral("consumer-key"),
                                         QStringLiteral("OAuth consumer key expected."),
                                         QStringLiteral("key"),
                                         QString::fromUtf8(MyTarselSettings::OAuthConsumerKey));
    const QCommandLineOption consumerSecret(QStringLiteral("consumer-secret"),
                                            QStringLiteral("OAuth consumer secret expected."),
                                            QStringLiteral("secret"),
                                            QString::fromUtf8(MyTarselSettings::OAuthConsumerSecret));
    const QCommandLineOption window(
            QStringLiteral("timestamp-window"),
            QStringLiteral("Seconds a time stamp may lag the newest one of its token."),
            QStringLiteral("seconds"), QStringLiteral("60"));
    const QCommandLineOption exitWithStdin(QStringLiteral("exit-with-stdin"),
                                           QStringLiteral("Quit when standard input closes."));
    const QCommandLineOption publicBase(QStringLiteral("base"),
                                        QStringLiteral("Address clients use, through a proxy."),
                                        QStringLiteral("url"));
    parser.addOptions({ port, fixtures, cert, key, consumerKey, consumerSecret, window, exitWithStdin,
                        publicBase });
    // process() ends the program itself on --help or an unknown option, but it does not check
    // values, so the numbers are checked below.
    parser.process(app);

    auto fail = [](const QString &message) {
        std::fprintf(stderr, "mytarsel-standin: %s\n", qPrintable(message));
        return 1;
    };

    bool portOk = false;
    // Parsed as a wider type so that the range check sees the real number: 65536 cast straight to
    // quint16 would become 0 and mean any free port.
    const uint portNumber = parser.value(port).toUInt(&portOk);
    bool windowOk = false;
    const qint64 windowSeconds = parser.value(window).toLongLong(&windowOk);
    if (!portOk || portNumber > 65535)
        return fail(QStringLiteral("--port needs a number from 0 to 65535"));
    // Zero is allowed and accepts only time stamps at least as new as the newest accepted one of
    // the same token.
    if (!windowOk || windowSeconds < 0)
        return fail(QStringLiteral("--timestamp-window needs a number of seconds"));

    FixtureSet fixtureSet;
    QString reason;
    if (!fixtureSet.load(parser.value(fixtures), &reason))
        return fail(reason);

    // fromPath() gives an empty list both for a missing file and for one without a certificate.
    // When the file holds several, the first is the one served.
    const QList<QSslCertificate> certificates = QSslCertificate::fromPath(parser.value(cert));
    if (certificates.isEmpty())
        return fail(QStringLiteral("no certificate in %1").arg(parser.value(cert)));
    QFile keyFile(parser.value(key));
    if (!keyFile.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("cannot read %1").arg(parser.value(key)));
    const QByteArray keyPem = keyFile.readAll();
    // QSslKey has to be told the algorithm and is null when the PEM text does not fit it, so RSA
    // is tried first and then EC on the same bytes.
    QSslKey privateKey(keyPem, QSsl::Rsa);
    if (privateKey.isNull())
        privateKey = QSslKey(keyPem, QSsl::Ec);
    if (privateKey.isNull())
        return fail(QStringLiteral("no private key in %1").arg(parser.value(key)));

    StandinServer::Options options;
    options.consumerKey = parser.value(consumerKey);
    options.consumerSecret = parser.value(consumerSecret);
    options.timestampWindow = windowSeconds;
    StandinServer server(fixtureSet, options);
    // Must come before listen(), which decides from this setup whether connections use TLS.
    server.sslSetup(certificates.first(), privateKey);
    // Returns the port really bound, or 0 on failure, so a request for port 0 cannot be mistaken
    // for an error.
    const quint16 listening = server.listen(QHostAddress::LocalHost, quint16(portNumber));
    if (listening == 0)
        return fail(QStringLiteral("cannot listen on 127.0.0.1:%1").arg(portNumber));
    const QString base = QStringLiteral("https://127.0.0.1:%1").arg(listening);
    server.setBaseUrl(parser.isSet(publicBase) ? parser.value(publicBase) : base);

    std::fprintf(stdout, "%s\n", qPrintable(base));
    // Output to a pipe is buffered in blocks, so without the flush a waiting parent would not see
    // the line while the event loop runs.
    std::fflush(stdout);

    // Started by a test: when the test process goes away, so does the stand-in.
    QSocketNotifier *stdinWatch = nullptr;
    if (parser.isSet(exitWithStdin)) {
        stdinWatch = new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, &app);
        QObject::connect(stdinWatch, &QSocketNotifier::activated, &app, [stdinWatch] {
            char buffer[256];
            // Input is read and thrown away, since unread bytes would activate the notifier again
            // and again. Zero means end of file and a negative result a read error; both end the
            // program.
            if (::read(STDIN_FILENO, buffer, sizeof buffer) <= 0) {
                // A closed input stays readable, so the notifier would keep firing until the loop
                // has ended.
                stdinWatch->setEnabled(false);
                QCoreApplication::quit();
            }
        });
    }
    return app.exec();
}
