/*
 * Drives a chain of asynchronous steps from the signals of two singletons, the session and the
 * model. The session's connected signal starts the model's load, and the model's complete signal
 * then moves a local step variable on, which tells what has just finished and what comes next. The
 * handlers capture locals of main() by reference, which holds because main() stays in app.exec()
 * while they run. The exit code is 0 when the name read back equals the one written, 1 after a
 * reported failure or a mismatch, and 2 for a wrong command line.
 */
#include "data/model.h"
#include "data/tqvsystemdata.h"
#include "errors/mysolvaneerrordata.h"
#include "net/mysolvanesession.h"

#include <QCoreApplication>
#include <QTextStream>
#include <QTimer>

// Until the screens exist, the application runs the service road from the
// command line: sign in, load the user's documents, rename the first zone,
// write the configuration back and read it again.
//   mytarsel-cli [--apiURL URL] [--location ID] [--system ID] USER PASSWORD
namespace {

// Cuts the option and the value after it out of the list, so that positional arguments remain:
// "--location 7 USER PASSWORD" gives "7" and leaves the last two. An option that is absent or
// stands last gives a null string and leaves the list as it was.
QString takeOption(QStringList &args, const QString &name)
{
    const qsizetype at = args.indexOf(name);
    if (at < 0 || at + 1 >= args.size())
        return QString();
    const QString value = args.at(at + 1);
    args.remove(at, 2);
    return value;
}

QString describe(const MySolvaneEvent &event)
{
    const MySolvaneCallPtr call = event.call();
    if (!call)
        return QStringLiteral("no request");
    QString text = call->method() + u' ' + call->url() + QStringLiteral(" status ")
            + QString::number(call->HTTPStatus());
    if (call->error())
        text += QStringLiteral(", code %1, message \"%2\"")
                        .arg(call->error()->code())
                        .arg(call->error()->message());
    return text;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    Model::launchApiUrl = takeOption(args, QStringLiteral("--apiURL"));
    Model::launchLocation = takeOption(args, QStringLiteral("--location"));
    Model::launchSystem = takeOption(args, QStringLiteral("--system"));
    // Whatever takeOption() left in the list counts here: a repeated option with its value beside
    // the two names makes four entries and ends in the usage text.
    if (args.size() != 2) {
        QTextStream(stderr) << "usage: mytarsel-cli [--apiURL URL] [--location ID] [--system ID] USER PASSWORD\n";
        return 2;
    }
    Model::init();

    QTextStream out(stdout);
    MySolvaneSession *session = MySolvaneSession::instance();
    Model *model = Model::instance();
    enum class Step { Loading, WaitingForRead, Writing, Reloading } step = Step::Loading;
    const QString newName = QStringLiteral("Living Room");

    QObject::connect(session, &MySolvaneSession::connected, &app, [&] {
        out << "signed in as " << session->oauthToken() << " at " << MySolvaneSession::apiURL
            << Qt::endl;
        Model::initData();
    });
    QObject::connect(session, &MySolvaneSession::error, &app, [&](const MySolvaneEvent &event) {
        out << "sign-in failed: " << describe(event) << Qt::endl;
        app.exit(1);
    });
    QObject::connect(session, &MySolvaneSession::sessionError, &app, [&] {
        out << "sign-in refused: empty or unusable user name or password" << Qt::endl;
        app.exit(1);
    });

    QObject::connect(model, &Model::locationError, &app, [&] {
        out << "no location of this user has a system" << Qt::endl;
        app.exit(1);
    });
    QObject::connect(model, &Model::error, &app, [&](const MySolvaneEvent &event) {
        out << "failed: " << describe(event) << Qt::endl;
        app.exit(1);
    });

    // The old name is read before it is overwritten. The change flag and the step are set before
    // syncData(), so that the completion it leads to is taken for the write's.
    auto write = [&] {
        const QString oldName = Model::systemData->getZoneName(1);
        Model::systemData->setZoneName(1, newName);
        Model::setSystemHasChanges(true);
        out << "zone 1 renamed from \"" << oldName << "\" to \"" << newName << "\"; writing"
            << (Model::lastSyncCall && !Model::lastSyncCall->etag().isEmpty()
                        ? QStringLiteral(" with If-Match ") + Model::lastSyncCall->etag()
                        : QStringLiteral(" without If-Match"))
            << Qt::endl;
        step = Step::Writing;
        Model::syncData();
    };

    QObject::connect(model, &Model::complete, &app, [&] {
        switch (step) {
        case Step::Loading: {
            out << "loaded " << Model::locationCount() << " location(s); location \""
                << Model::locationName(Model::locationIndex()) << "\", system \""
                << Model::systemName(Model::locationIndex(), Model::systemIndex()) << "\", mode "
                << Model::systemData->mode() << ", zone 1 \"" << Model::systemData->getZoneName(1)
                << "\"" << Qt::endl;
            // The write carries the ETag of the configuration read, which
            // may still be under way.
            step = Step::WaitingForRead;
            auto *poll = new QTimer(&app);
            int waited = 0;
            // poll and waited are copied because they are locals of the enclosing handler and gone
            // by the first tick; mutable lets the copy keep counting. At 50 ms a tick the limit of
            // 5000 is reached on tick 100, and the write then goes ahead even if no read has been
            // recorded.
            QObject::connect(poll, &QTimer::timeout, &app, [&, poll, waited]() mutable {
                waited += 50;
                if (Model::lastSyncCall || waited >= 5000) {
                    poll->deleteLater();
                    write();
                }
            });
            poll->start(50);
            break;
        }
        case Step::WaitingForRead:
            break; // a retried indoor-unit status load completing
        case Step::Writing:
            out << "written; the service's ETag is now " << Model::lastSyncCall->etag()
                << "; reloading" << Qt::endl;
            step = Step::Reloading;
            // The same call as for the write, but with no new edit made or flagged since.
            Model::syncData();
            break;
        case Step::Reloading:
            out << "reloaded: zone 1 is \"" << Model::systemData->getZoneName(1) << "\"" << Qt::endl;
            app.exit(Model::systemData->getZoneName(1) == newName ? 0 : 1);
            break;
        }
    });

    // Comes after the connections above, so that no outcome can be raised before its handler
    // exists.
    session->initDesktopSession(args.at(0), args.at(1));
    return app.exec();
}
