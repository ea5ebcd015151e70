#include "net/mysolvanesession.h"

#include <QCoreApplication>
#include <QTextStream>

// Until the screens exist, the application signs in from the command line:
//   mytarsel --apiURL https://127.0.0.1:PORT USER PASSWORD
int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    const qsizetype api = args.indexOf(QStringLiteral("--apiURL"));
    if (api >= 0 && api + 1 < args.size()) {
        MySolvaneSession::apiURL = args.at(api + 1);
        args.remove(api, 2);
    }
    if (args.size() != 2) {
        QTextStream(stderr) << "usage: mytarsel [--apiURL URL] USER PASSWORD\n";
        return 2;
    }
    QTextStream out(stdout);
    MySolvaneSession *session = MySolvaneSession::instance();
    QObject::connect(session, &MySolvaneSession::connected, &app, [&] {
        out << "signed in as " << session->oauthToken() << Qt::endl;
        app.exit(0);
    });
    QObject::connect(session, &MySolvaneSession::error, &app, [&](const MySolvaneEvent &event) {
        const MySolvaneCallPtr call = event.call();
        out << "sign-in failed: status " << call->HTTPStatus();
        if (call->error())
            out << ", code " << call->error()->code() << ", message \"" << call->error()->message() << '"';
        out << Qt::endl;
        app.exit(1);
    });
    QObject::connect(session, &MySolvaneSession::sessionError, &app, [&] {
        out << "sign-in refused: empty or unusable user name or password" << Qt::endl;
        app.exit(1);
    });
    session->initDesktopSession(args.at(0), args.at(1));
    return app.exec();
}
